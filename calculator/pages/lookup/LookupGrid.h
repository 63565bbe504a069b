#pragma once
// The result grid shared by the three look-up pages: a read-only table whose header row holds
// the column titles, filled from the lines a TDivisionList found.
#include <QStringList>

#include <functional>
#include <vector>

class QTableWidget;
class QWidget;
class TDivisionList;

// A grid of the given columns with one empty row, rows 20 pixels high, whole-row selection,
// columns the user may drag wider, a vertical scroll bar only.
QTableWidget* MakeLookupGrid(QWidget* page, const QString& name, int columns);

// Puts the titles into the header row.
void SetGridTitles(QTableWidget* grid, const QStringList& titles);

// Empties the grid to one empty row.
void ClearGrid(QTableWidget* grid);

// One row per line the table's last search found (one empty row when none was, or when there is
// no table); cell (c, r) gets field c of the r-th line found, for the fields the first line has
// and the grid shows; a line with fewer fields leaves its cell empty.
void FillGrid(QTableWidget* grid, const TDivisionList* table);

// Runs `fit` when a mouse button is released over the grid or its header (after dragging a
// column border).
void OnGridMouseUp(QTableWidget* grid, std::function<void()> fit);

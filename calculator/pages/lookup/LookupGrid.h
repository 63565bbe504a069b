#pragma once
// The result grid shared by the three look-up pages: a read-only table view whose header row
// holds the column titles, showing the lines a TDivisionList found. The cells are read from the
// table when the view asks for them, so a search that finds 100,000 lines costs no more than one
// that finds ten.
#include <QStringList>

#include <functional>
#include <memory>

class QTableView;
class QWidget;
class TDivisionList;

// A grid of the given columns with one empty row, rows 20 pixels high, whole-row selection,
// columns the user may drag wider, a vertical scroll bar only.
QTableView* MakeLookupGrid(QWidget* page, const QString& name, int columns);

// Puts the titles into the header row.
void SetGridTitles(QTableView* grid, const QStringList& titles);

// Empties the grid to one empty row.
void ClearGrid(QTableView* grid);

// One row per line the table's last search found (one empty row when none was, or when there is
// no table); cell (c, r) shows field c of the r-th line found, for the fields the first line has
// and the grid shows; a line with fewer fields leaves its cell empty. The grid shares the table
// until it is filled again, so what it shows stays when the page lets the table go. Rows that
// were there before stay (with their selection), rows are added or taken away at the end.
void FillGrid(QTableView* grid, std::shared_ptr<const TDivisionList> table);

// Runs `fit` when a mouse button is released over the grid or its header (after dragging a
// column border).
void OnGridMouseUp(QTableView* grid, std::function<void()> fit);

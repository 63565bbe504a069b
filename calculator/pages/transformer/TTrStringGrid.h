#pragma once
// The windings grid of the transformer page: a string grid addressed as the page addresses it,
// column c and row r with row 0 the titles (the header) and column 0 the fixed winding numbers.
// Cells are not edited in place: a cell about to be selected, by a click or the arrow keys, is
// offered to the page first, which may refuse it; the fixed column is never selected.
#include <QTableWidget>

#include <functional>

class TTrStringGrid final : public QTableWidget {
public:
    TTrStringGrid(int columns, int rows, int rowHeight, QWidget* parent);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    QModelIndex CellIndex(int column, int row) const;
    // A fixed size that shows the columns' widths, the scroll bar and every row.
    void FitToColumns();

    // Asked before a cell is selected; false refuses it and the selection stays.
    std::function<bool(int column, int row)> selectCell;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool MaySelect(const QModelIndex& index) const;
    int rowHeight_;
};

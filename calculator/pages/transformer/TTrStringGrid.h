#pragma once
// The windings grid of the transformer page: a string grid addressed as the page addresses it,
// column c and row r with row 0 the titles (the header) and column 0 the fixed winding numbers.
// Cells are not edited in place: a cell about to be selected, by a click or the arrow keys, is
// offered to the page first, which may refuse it; the fixed column is never selected. A cell is
// typed into through the grid's cell editor, which the page opens on the cells it lets be edited.
#include <QTableWidget>

#include <functional>

class QLineEdit;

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

    // The cell editor: a frameless field laid over the cell it edits, a child of the grid's parent
    // and a part of the grid, not a stop of the Tab chain. Tab, Shift+Tab and Enter end its
    // editing and step on to the next (previous) cell of cellEditable, selected as a click selects
    // it; beyond the first or last such cell Tab goes on to the controls around the grid.
    QLineEdit* Editor() const { return editor_; }
    std::function<bool(int column, int row)> cellEditable;
    // Lays the editor over a cell with the cell's text (not a change of the editor), shows it and
    // gives it the focus.
    void OpenEditor(int column, int row);
    // Hides the editor; it then stands on no cell.
    void CloseEditor();
    // The cell the editor was last opened on; -1: none.
    int EditColumn() const { return editColumn_; }
    int EditRow() const { return editRow_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MaySelect(const QModelIndex& index) const;
    // On to the next (step 1) or previous (-1) editable cell; false when there is none that way.
    bool StepEditor(int step);

    int rowHeight_;
    QLineEdit* editor_;
    int editColumn_ = -1, editRow_ = -1;
};

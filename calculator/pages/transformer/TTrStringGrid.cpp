#include "TTrStringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

TTrStringGrid::TTrStringGrid(int columns, int rows, int rowHeight, QWidget* parent)
    : QTableWidget(rows - 1, columns, parent), rowHeight_(rowHeight)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* titles = horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setMinimumSectionSize(10);
    // The titles are long for their columns: a smaller font (each whole title is its hint).
    QFont titleFont = titles->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 0.75);
    titles->setFont(titleFont);
    for (int c = 0; c < columns; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        for (int r = 0; r < rowCount(); ++r) {
            auto* item = new QTableWidgetItem;
            item->setFlags(c == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0)
                item->setBackground(palette().color(QPalette::Button));
            setItem(r, c, item);
        }
    }
    // Start on the first cell of the first editable column, so that focus alone selects nothing.
    selectionModel()->setCurrentIndex(model()->index(0, 1), QItemSelectionModel::NoUpdate);
}

QString TTrStringGrid::Cell(int column, int row) const
{
    return row == 0 ? horizontalHeaderItem(column)->text() : item(row - 1, column)->text();
}

void TTrStringGrid::SetCell(int column, int row, const QString& text)
{
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        horizontalHeaderItem(column)->setToolTip(text.trimmed());
    } else {
        item(row - 1, column)->setText(text);
    }
}

QModelIndex TTrStringGrid::CellIndex(int column, int row) const { return model()->index(row - 1, column); }

void TTrStringGrid::FitToColumns()
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    setFixedSize(width, 2 * frameWidth() + horizontalHeader()->sizeHint().height() + rowCount() * rowHeight_);
}

void TTrStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !MaySelect(index)) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TTrStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging does not carry the selection to other cells.
    if (event->buttons() == Qt::NoButton)
        QTableWidget::mouseMoveEvent(event);
}

QModelIndex TTrStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    if (target.isValid() && target != currentIndex() && !MaySelect(target))
        return currentIndex();
    return target;
}

bool TTrStringGrid::MaySelect(const QModelIndex& index) const
{
    if (index.column() == 0)
        return false;
    return !selectCell || selectCell(index.column(), index.row() + 1);
}

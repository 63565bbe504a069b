#include "LookupGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "ProFun/TDivisionList.h"
#include "shell/Routing.h"

namespace {
class MouseUpFilter final : public QObject {
public:
    MouseUpFilter(QObject* parent, std::function<void()> fit) : QObject(parent), fit_(std::move(fit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            RunGuarded(fit_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fit_;
};

QTableWidgetItem* CellItem(QTableWidget* grid, int row, int column)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}
} // namespace

QTableWidget* MakeLookupGrid(QWidget* page, const QString& name, int columns)
{
    auto* grid = new QTableWidget(1, columns, page);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->verticalScrollBar()->setTracking(true);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(20);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(4);
    header->setFixedHeight(20);   // the title row is as high as the others
    // The titles are laid out for the column widths of the original narrow form font; a
    // slightly narrower header font keeps "  Обозначение" whole in its 85 pixels.
    QFont titleFont = header->font();
    titleFont.setStretch(90);
    header->setFont(titleFont);
    SetGridTitles(grid, QStringList(columns, QString()));
    return grid;
}

void SetGridTitles(QTableWidget* grid, const QStringList& titles)
{
    for (int c = 0; c < titles.size() && c < grid->columnCount(); ++c) {
        auto* title = new QTableWidgetItem(titles[c]);   // the leading blanks indent the title
        title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setHorizontalHeaderItem(c, title);
    }
}

void ClearGrid(QTableWidget* grid)
{
    grid->setRowCount(1);
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem* item = grid->item(0, c))
            item->setText(QString());
}

void FillGrid(QTableWidget* grid, const TDivisionList* table)
{
    const int found = table ? table->FoundCount() : 0;
    if (found == 0) {
        ClearGrid(grid);
        return;
    }
    const int columns = std::min(table->FieldCount(), grid->columnCount());
    // The rows already there are written over rather than dropped and made anew; the cells are
    // written with the model's signals held back and announced once at the end.
    grid->setRowCount(found);
    QAbstractItemModel* model = grid->model();
    {
        const QSignalBlocker quiet(model);
        for (int r = 0; r < found; ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                QString cell;
                if (c < columns)
                    table->GetField(r, c, cell, 0);
                if (QTableWidgetItem* item = grid->item(r, c))
                    item->setText(cell);
                else if (!cell.isEmpty())
                    CellItem(grid, r, c)->setText(cell);
            }
        }
    }
    emit model->dataChanged(model->index(0, 0), model->index(found - 1, grid->columnCount() - 1));
}

void OnGridMouseUp(QTableWidget* grid, std::function<void()> fit)
{
    auto* filter = new MouseUpFilter(grid, std::move(fit));
    grid->viewport()->installEventFilter(filter);
    grid->horizontalHeader()->viewport()->installEventFilter(filter);
}

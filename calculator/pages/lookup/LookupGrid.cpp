#include "LookupGrid.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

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

// The found lines of a table as rows: nothing is copied, a cell is split out of its line when
// the view paints it.
class FoundLinesModel final : public QAbstractTableModel {
public:
    FoundLinesModel(int columns, QObject* parent) : QAbstractTableModel(parent), titles_(columns) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : std::max(found_, 1); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        QString cell;
        if (table_ && index.row() < found_ && index.column() < fields_)
            table_->GetField(index.row(), index.column(), cell, 0);
        return cell;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
        if (section < 0 || section >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return titles_[section]; // the leading blanks indent the title
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    void SetTitles(const QStringList& titles)
    {
        const int n = std::min(static_cast<int>(titles.size()), columnCount());
        for (int c = 0; c < n; ++c)
            titles_[c] = titles[c];
        if (n > 0)
            emit headerDataChanged(Qt::Horizontal, 0, n - 1);
    }

    void Show(std::shared_ptr<const TDivisionList> table)
    {
        const int found = table ? table->FoundCount() : 0;
        const int fields = table ? std::min(table->FieldCount(), columnCount()) : 0;
        const int before = rowCount();
        const int after = std::max(found, 1);
        // Rows are added or taken away at the end only, as a grid of items would, so the rows
        // still there keep their selection and the view keeps its scroll position.
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            Take(std::move(table), found, fields);
            endInsertRows();
        } else if (after < before) {
            beginRemoveRows({}, after, before - 1);
            Take(std::move(table), found, fields);
            endRemoveRows();
        } else {
            Take(std::move(table), found, fields);
        }
        emit dataChanged(index(0, 0), index(after - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    }

private:
    void Take(std::shared_ptr<const TDivisionList> table, int found, int fields)
    {
        table_ = found > 0 ? std::move(table) : nullptr;
        found_ = found;
        fields_ = fields;
    }

    std::vector<QString> titles_;
    std::shared_ptr<const TDivisionList> table_; // nullptr while nothing is shown
    int found_ = 0;
    int fields_ = 0;
};

FoundLinesModel* ModelOf(QTableView* grid) { return static_cast<FoundLinesModel*>(grid->model()); }
} // namespace

QTableView* MakeLookupGrid(QWidget* page, const QString& name, int columns)
{
    auto* grid = new QTableView(page);
    grid->setModel(new FoundLinesModel(columns, grid));
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false); // the arrow keys move in the grid, Tab goes on to the page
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
    header->setFixedHeight(20); // the title row is as high as the others
    // The titles are laid out for the column widths of the original narrow form font; a
    // slightly narrower header font keeps "  Обозначение" whole in its 85 pixels.
    QFont titleFont = header->font();
    titleFont.setStretch(90);
    header->setFont(titleFont);
    return grid;
}

void SetGridTitles(QTableView* grid, const QStringList& titles) { ModelOf(grid)->SetTitles(titles); }

void ClearGrid(QTableView* grid) { ModelOf(grid)->Show(nullptr); }

void FillGrid(QTableView* grid, std::shared_ptr<const TDivisionList> table) { ModelOf(grid)->Show(std::move(table)); }

void OnGridMouseUp(QTableView* grid, std::function<void()> fit)
{
    auto* filter = new MouseUpFilter(grid, std::move(fit));
    grid->viewport()->installEventFilter(filter);
    grid->horizontalHeader()->viewport()->installEventFilter(filter);
}

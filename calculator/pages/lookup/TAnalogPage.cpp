#include "TAnalogPage.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "ProFun/TDivisionList.h"
#include "shell/PageKit.h"
#include "shell/Routing.h"
#include "LookupGrid.h"
#include "LookupTable.h"

TAnalogPage::TAnalogPage(const QString& pageName, const QString& prefix, const QString& fileName, QWidget* parent)
    : TCalcPage(pageName, parent), fileName_(fileName)
{
    Grid = MakeLookupGrid(this, prefix + QStringLiteral("StringGrid"), 2);
    Grid->setGeometry(15, 15, 313, 232);
    Grid->setColumnWidth(0, 155);
    Grid->setColumnWidth(1, 155);

    SearchGroup = MakeGroup(this, prefix + QStringLiteral("GroupBox1"), QStringLiteral("Поиск"));
    SearchGroup->setGeometry(345, 15, 230, 120);
    Edit = new QLineEdit(SearchGroup);
    Edit->setObjectName(prefix + QStringLiteral("Edit"));
    Edit->setAccessibleName(QStringLiteral("Поиск"));

    CountGroup = MakeGroup(SearchGroup, prefix + QStringLiteral("GroupBox2"), QStringLiteral("Найдено записей"));
    Counter = new QLabel(QStringLiteral("0"), CountGroup);
    Counter->setObjectName(prefix + QStringLiteral("Label1"));
    Counter->setAlignment(Qt::AlignCenter);
    auto* counter = new QVBoxLayout(CountGroup);
    counter->addWidget(Counter);

    auto* box = new QVBoxLayout(SearchGroup);
    box->setContentsMargins(12, 8, 12, 10);
    box->setSpacing(10);
    box->addWidget(Edit);
    box->addWidget(CountGroup);

    ConnectEdit(Edit, EditKind::Search, [this] { Search(); });
    OnGridMouseUp(Grid, [this] { FitLookupColumns(); });
}

TAnalogPage::~TAnalogPage() = default;

void TAnalogPage::Open()
{
    SetGridTitles(Grid, {QStringLiteral("             Зарубежный"), QStringLiteral("          Отечественные")});
    table_.reset();
    table_ = OpenLookupTable(fileName_);
}

void TAnalogPage::Close() { table_.reset(); }

std::vector<PageLine> TAnalogPage::ResultLines() const { return {{CountGroup->title(), Counter->text(), true}}; }

void TAnalogPage::Search()
{
    // Without a table (its file failed to open) nothing is found.
    if (table_)
        table_->Search(Edit->text(), TDivisionList::WholeLine, 0);
    Counter->setText(QString::number(table_ ? table_->FoundCount() : 0));
    FillGrid(Grid, table_);
}

void TAnalogPage::FitLookupColumns()
{
    constexpr int kMinLastColumn = 20; // the last column never vanishes, however wide the first
    Grid->setColumnWidth(1, std::max(Grid->width() - Grid->columnWidth(0), kMinLastColumn));
}

TAnalogTrPage::TAnalogTrPage(QWidget* parent)
    : TAnalogPage(QStringLiteral("TS28"), QStringLiteral("AnalogTr"), QStringLiteral("Baase\\Tranzistor.db"), parent)
{
}

TAnalogMkPage::TAnalogMkPage(QWidget* parent)
    : TAnalogPage(QStringLiteral("TS30"), QStringLiteral("AnalogMk"), QStringLiteral("Baase\\Mikrosxem.db"), parent)
{
}

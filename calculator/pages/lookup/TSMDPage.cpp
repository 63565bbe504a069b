#include "TSMDPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "ProFun/TDivisionList.h"
#include "shell/PageKit.h"
#include "shell/Routing.h"
#include "LookupGrid.h"
#include "LookupTable.h"

namespace {
constexpr int kColumnWidths[] = {85, 115, 138, 40, 65, 260};
const QStringList& Titles()
{
    static const QStringList titles = {
        QStringLiteral("  Обозначение"),
        QStringLiteral("      Наименование"),
        QStringLiteral("          Производитель"),
        QStringLiteral("  Тип"),
        QStringLiteral("    Корпус"),
        QStringLiteral("               Дополнительная информация"),
    };
    return titles;
}
// A last column never narrower than this, whatever the others were dragged to.
constexpr int kMinLastColumn = 20;
} // namespace

TSMDPage::TSMDPage(QWidget* parent) : TCalcPage(QStringLiteral("TS27"), parent)
{
    SMDStringGrid1 = MakeLookupGrid(this, QStringLiteral("SMDStringGrid1"), 6);
    SMDStringGrid1->setGeometry(5, 10, 710, 232);

    SMDGroupBox1 = MakeGroup(this, QStringLiteral("SMDGroupBox1"), QStringLiteral("Поиск"));
    SMDGroupBox1->setGeometry(5, 250, 710, 130);

    SMDEdit1 = new QLineEdit(SMDGroupBox1);
    SMDEdit1->setObjectName(QStringLiteral("SMDEdit1"));
    SMDEdit1->setAccessibleName(QStringLiteral("Поиск"));
    SMDCheckBox1 = new QCheckBox(QStringLiteral("Частичное совпадение"), SMDGroupBox1);
    SMDCheckBox1->setObjectName(QStringLiteral("SMDCheckBox1"));

    const RadioGroup kinds =
        MakeRadioGroup(SMDGroupBox1, QStringLiteral("SMDRadioGroup1"), QStringLiteral("Тип поиска"),
                       {QStringLiteral("Обозначение"), QStringLiteral("Наименование"), QStringLiteral("Производитель"),
                        QStringLiteral("Тип"), QStringLiteral("Корпус"), QStringLiteral("По всему")},
                       ItemNames(QStringLiteral("SMDRadioGroup1"), 6),
                       {.margins = {10, 6, 10, 6}, .spacing = 2, .rows = 3, .horizontalSpacing = 16});
    SMDRadioGroup1 = kinds.box;
    SMDRadioButtons = kinds.buttons;

    SMDGroupBox2 = MakeGroup(SMDGroupBox1, QStringLiteral("SMDGroupBox2"), QStringLiteral("Найдено записей"));
    SMDLabel1 = new QLabel(QStringLiteral("0"), SMDGroupBox2);
    SMDLabel1->setObjectName(QStringLiteral("SMDLabel1"));
    SMDLabel1->setAlignment(Qt::AlignCenter);
    auto* counter = new QVBoxLayout(SMDGroupBox2);
    counter->addWidget(SMDLabel1);

    // The search box with its check box at left, the search kinds, the counter at right.
    auto* box = new QHBoxLayout(SMDGroupBox1);
    box->setContentsMargins(12, 8, 12, 10);
    box->setSpacing(16);
    auto* edit = new QVBoxLayout;
    edit->addStretch(1);
    edit->addWidget(SMDEdit1);
    edit->addSpacing(6);
    edit->addWidget(SMDCheckBox1);
    edit->addStretch(1);
    SMDEdit1->setFixedWidth(200);
    box->addLayout(edit);
    box->addWidget(SMDRadioGroup1);
    box->addStretch(1);
    SMDGroupBox2->setFixedWidth(150);
    box->addWidget(SMDGroupBox2, 0, Qt::AlignVCenter);

    ConnectEdit(SMDEdit1, EditKind::Search, [this] { SearchSMD(); });
    ConnectToggle(SMDCheckBox1, [this] { SearchSMD(); });
    ConnectRadioGroup(SMDRadioButtons, [this] { SearchSMD(); });
    OnGridMouseUp(SMDStringGrid1, [this] { FitLookupColumns(); });
}

TSMDPage::~TSMDPage() = default;

void TSMDPage::OpenSMD()
{
    table_.reset();
    table_ = OpenLookupTable(QString::fromLatin1(kFileName));
    for (int c = 0; c < 6; ++c)
        SMDStringGrid1->setColumnWidth(c, kColumnWidths[c]);
    SetGridTitles(SMDStringGrid1, Titles());
}

void TSMDPage::CloseSMD() { table_.reset(); }

std::vector<PageLine> TSMDPage::ResultLines() const { return {{SMDGroupBox2->title(), SMDLabel1->text(), true}}; }

void TSMDPage::SearchSMD()
{
    const int kind = SMDRadioButtons->checkedId();
    std::uint8_t mode = TDivisionList::WholeLine;
    if (kind > 4) {
        SMDCheckBox1->setEnabled(false);
    } else {
        SMDCheckBox1->setEnabled(true);
        mode = SMDCheckBox1->isChecked() ? TDivisionList::FieldContains : TDivisionList::FieldEquals;
    }
    // Without a table (its file failed to open) nothing is found.
    if (table_)
        table_->Search(SMDEdit1->text(), mode, kind);
    SMDLabel1->setText(QString::number(table_ ? table_->FoundCount() : 0));
    FillGrid(SMDStringGrid1, table_);
}

void TSMDPage::FitLookupColumns()
{
    int others = 0;
    for (int c = 0; c < 5; ++c)
        others += SMDStringGrid1->columnWidth(c);
    SMDStringGrid1->setColumnWidth(5, std::max(SMDStringGrid1->width() - others - 7, kMinLastColumn));
}

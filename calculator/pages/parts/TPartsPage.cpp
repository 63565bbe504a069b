#include "TPartsPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ProFun/Errors.h"
#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Units.h"
#include "shell/Routing.h"

using parts::Quantity;
using parts::Series;

namespace {

// Each quantity with its button and the unit ladder of its parts.
struct KindRow {
    Quantity kind;
    char letter;
    const char16_t* text;
    const char* name;
};
constexpr KindRow kKinds[] = {
    {Quantity::Resistance, 'r', u"Сопротивление", "PartsKindR"},
    {Quantity::Capacitance, 'c', u"Ёмкость", "PartsKindC"},
    {Quantity::Inductance, 'l', u"Индуктивность", "PartsKindL"},
};
constexpr int kStartUnit = 1; // Ом, нФ, мкГн

const KindRow& RowOf(Quantity kind)
{
    for (const KindRow& row : kKinds)
        if (row.kind == kind)
            return row;
    return kKinds[0];
}

template <class Member>
QStringList Column(Member member)
{
    QStringList out;
    for (const KindRow& row : kKinds)
        out << QString::fromUtf16(row.*member);
    return out;
}

QStringList KindNames()
{
    QStringList out;
    for (const KindRow& row : kKinds)
        out << QString::fromLatin1(row.name);
    return out;
}

enum : int { Value };
constexpr FieldRow kValueFields[] = {
    {"PartsValue", u"Значение", "PartsUnit", 'r', kStartUnit},
};
enum : int { Vin, Vout, Load, Total };
constexpr FieldRow kDividerFields[] = {
    {"PartsVin", u"Входное напряжение Uвх, В"},
    {"PartsVout", u"Выходное напряжение Uвых, В"},
    {"PartsLoad", u"Нагрузка Rн (пусто: без нагрузки)", "PartsLoadUnit", 'R', 1},
    {"PartsTotal", u"Сумма R1 + R2, около", "PartsTotalUnit", 'R', 1},
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
const QString kNotPositive = QStringLiteral("Нужно число больше нуля");

// A field's value in base units when it is a finite positive number; NaN otherwise, and then a
// field that holds anything but 0 (an emptied field shows it: nothing given) is marked with the
// reason the results that need it stay empty.
double ReadMarked(FieldGroup& fields, int i)
{
    double value = kNone;
    try {
        value = fields.Read(i);
    } catch (const ECalcError&) {
    }
    const bool usable = std::isfinite(value) && value > 0;
    const bool given = value != 0 && !fields.Edit(i)->text().trimmed().isEmpty();
    fields.Mark(i, usable || !given ? QString() : kNotPositive);
    return usable ? value : kNone;
}

// Rule texts come with a point; the page shows the user's separator.
QString Shown(const std::string& text) { return QString::fromStdString(text).replace(u'.', DecimalSeparator()); }

QLabel* Caption(QWidget* parent, const char16_t* text) { return new QLabel(QString::fromUtf16(text), parent); }

void Clear(const std::vector<ResultRow>& rows)
{
    for (const ResultRow& row : rows) {
        row.value->clear();
        if (row.error)
            row.error->clear();
    }
}

} // namespace

TPartsPage::TPartsPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TSParts"), parent), valueFields_(this, kValueFields),
      dividerFields_(this, kDividerFields), PartsValue(valueFields_.Edit(Value)), PartsUnit(valueFields_.Box(Value)),
      PartsSeries(new QComboBox(this)), PartsNearest(MakeLabel(this, QStringLiteral("PartsNearest"))),
      PartsDown(MakeLabel(this, QStringLiteral("PartsDown"))), PartsUp(MakeLabel(this, QStringLiteral("PartsUp"))),
      PartsNearestErr(MakeLabel(this, QStringLiteral("PartsNearestErr"))),
      PartsDownErr(MakeLabel(this, QStringLiteral("PartsDownErr"))),
      PartsUpErr(MakeLabel(this, QStringLiteral("PartsUpErr"))),
      PartsLegend(
          MakeLabel(this, QStringLiteral("PartsLegend"), QStringLiteral("«+» — последовательно, «∥» — параллельно"))),
      PartsExclude(new QLineEdit(this)), PartsGrid(new QTableWidget(0, 3, this)), PartsVin(dividerFields_.Edit(Vin)),
      PartsVout(dividerFields_.Edit(Vout)), PartsLoad(dividerFields_.Edit(Load)),
      PartsLoadUnit(dividerFields_.Box(Load)), PartsTotal(dividerFields_.Edit(Total)),
      PartsTotalUnit(dividerFields_.Box(Total)), PartsR1(MakeLabel(this, QStringLiteral("PartsR1"))),
      PartsR2(MakeLabel(this, QStringLiteral("PartsR2"))), PartsVreal(MakeLabel(this, QStringLiteral("PartsVreal"))),
      PartsRatioErr(MakeLabel(this, QStringLiteral("PartsRatioErr"))),
      PartsSum(MakeLabel(this, QStringLiteral("PartsSum"))),
      PartsCurrent(MakeLabel(this, QStringLiteral("PartsCurrent"))),
      PartsTol1(MakeLabel(this, QStringLiteral("PartsTol1"))), PartsTol5(MakeLabel(this, QStringLiteral("PartsTol5")))
{
    const RadioStyle row{.margins = {0, 0, 0, 0}, .rows = 1};
    const RadioGroup kinds =
        MakeRadioGroup(this, QStringLiteral("PartsKind"), {}, Column(&KindRow::text), KindNames(), row);
    PartsKind = kinds.box;
    kindGroup_ = kinds.buttons;
    PartsKindR = static_cast<QRadioButton*>(kindGroup_->button(0));
    PartsKindC = static_cast<QRadioButton*>(kindGroup_->button(1));
    PartsKindL = static_cast<QRadioButton*>(kindGroup_->button(2));
    const RadioGroup counts =
        MakeRadioGroup(this, QStringLiteral("PartsCount"), {}, {QStringLiteral("2 детали"), QStringLiteral("3 детали")},
                       {QStringLiteral("PartsCount2"), QStringLiteral("PartsCount3")}, row);
    PartsCount = counts.box;
    countGroup_ = counts.buttons;
    PartsCount2 = static_cast<QRadioButton*>(countGroup_->button(0));
    PartsCount3 = static_cast<QRadioButton*>(countGroup_->button(1));
    for (QGroupBox* group : {PartsKind, PartsCount}) {
        // The two radio groups are rows of their group's box, without a frame of their own.
        group->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
        static_cast<QBoxLayout*>(group->layout())->addStretch(1);
    }

    // Every field starts empty but the divider's total, 10 kΩ.
    for (QLineEdit* edit : {PartsValue, PartsVin, PartsVout, PartsLoad})
        edit->clear();
    PartsTotal->setText(QStringLiteral("10"));
    PartsExclude->setObjectName(QStringLiteral("PartsExclude"));
    PartsExclude->setPlaceholderText(QStringLiteral("например: 4,7; 2,4 нФ"));
    PartsSeries->setObjectName(QStringLiteral("PartsSeries"));
    for (Series series : parts::kAllSeries)
        PartsSeries->addItem(QString::fromLatin1(parts::SeriesName(series)));
    PartsSeries->setCurrentIndex(static_cast<int>(Series::E24));

    PartsGrid->setObjectName(QStringLiteral("PartsGrid"));
    PartsGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Схема"), QStringLiteral("Значение"), QStringLiteral("Погрешность")});
    PartsGrid->verticalHeader()->hide();
    PartsGrid->verticalHeader()->setDefaultSectionSize(PartsGrid->fontMetrics().height() + 6);
    PartsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PartsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PartsGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    PartsGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    PartsGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    PartsGrid->setMinimumHeight(120);
    PartsGrid->setMinimumWidth(200);

    // Left: the nearest value above the combinations; right: the divider.
    auto* content = new QWidget(this);
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(8);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);

    auto* nearest = MakeGroup(content, QStringLiteral("PartsNearestGroup"), QStringLiteral("Ближайший номинал"));
    auto* nearestLayout = new QVBoxLayout(nearest);
    nearestLayout->addWidget(PartsKind);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(valueFields_.Caption(Value));
    PartsValue->setMinimumWidth(80);
    valueRow->addWidget(PartsValue, 1);
    valueRow->addWidget(PartsUnit);
    auto* seriesCaption = new QLabel(QStringLiteral("Ряд"), content);
    seriesCaption->setBuddy(PartsSeries);
    PartsSeries->setAccessibleName(seriesCaption->text());
    valueRow->addSpacing(12);
    valueRow->addWidget(seriesCaption);
    valueRow->addWidget(PartsSeries);
    nearestLayout->addLayout(valueRow);
    nearestRows_ = {
        {Caption(content, u"Ближайший"), PartsNearest, PartsNearestErr},
        {Caption(content, u"Не больше"), PartsDown, PartsDownErr},
        {Caption(content, u"Не меньше"), PartsUp, PartsUpErr},
    };
    QGridLayout* nearestGrid =
        ResultGrid(nearestRows_, {.horizontalSpacing = 8, .valueWidth = 110, .selectable = true});
    for (const ResultRow& result : nearestRows_) {
        result.error->setMinimumWidth(70);
        result.error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    nearestLayout->addLayout(nearestGrid);
    left->addWidget(nearest);

    auto* combination = MakeGroup(content, QStringLiteral("PartsCombinationGroup"), QStringLiteral("Комбинация"));
    auto* combinationLayout = new QVBoxLayout(combination);
    combinationLayout->addWidget(PartsCount);
    auto* excludeRow = new QHBoxLayout;
    auto* excludeCaption = new QLabel(QStringLiteral("Нет в наличии (через «;»)"), content);
    excludeCaption->setBuddy(PartsExclude);
    PartsExclude->setAccessibleName(excludeCaption->text());
    excludeRow->addWidget(excludeCaption);
    excludeRow->addWidget(PartsExclude, 1);
    combinationLayout->addLayout(excludeRow);
    combinationLayout->addWidget(PartsGrid, 1);
    combinationLayout->addWidget(PartsLegend);
    left->addWidget(combination, 1);

    auto* divider = MakeGroup(content, QStringLiteral("PartsDividerGroup"), QStringLiteral("Делитель напряжения"));
    auto* dividerLayout = new QVBoxLayout(divider);
    ColumnGrid fieldColumn(ColumnStyle{.editWidth = 0, .gap = 0, .stretch = false});
    dividerFields_.AddTo(fieldColumn);
    dividerLayout->addLayout(fieldColumn.Finish());
    dividerLayout->addSpacing(8);
    dividerRows_ = {
        {Caption(content, u"R1 (верхний)"), PartsR1},   {Caption(content, u"R2 (нижний)"), PartsR2},
        {Caption(content, u"Сумма R1 + R2"), PartsSum}, {Caption(content, u"Ток делителя"), PartsCurrent},
        {Caption(content, u"Выход"), PartsVreal},       {Caption(content, u"Погрешность"), PartsRatioErr},
        {Caption(content, u"Допуск 1 %"), PartsTol1},   {Caption(content, u"Допуск 5 %"), PartsTol5},
    };
    dividerLayout->addLayout(ResultGrid(dividerRows_, {.selectable = true}));
    dividerLayout->addStretch(1);
    columns->addWidget(divider, 2);

    // The page area scrolls the page when the tab rows leave it too little height.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(content);

    valueFields_.Connect([this] { CalcParts(); });
    dividerFields_.Connect([this] { CalcDivider(); });
    ConnectEdit(PartsExclude, EditKind::Search, [this] { CalcParts(); });
    ConnectRadioGroup(kindGroup_, [this] { KindChanged(); });
    ConnectRadioGroup(countGroup_, [this] { CalcParts(); });
    ConnectUnitBox(PartsSeries, [this] {
        CalcParts();
        CalcDivider();
    });
    CalcDivider();
}

TPartsPage::~TPartsPage() { CancelSearch(); }

std::vector<PageLine> TPartsPage::ResultLines() const
{
    std::vector<PageLine> lines;
    for (const auto* rows : {&nearestRows_, &dividerRows_})
        for (const ResultRow& row : *rows)
            if (!row.value->text().isEmpty())
                lines.push_back({row.caption->text(),
                                 row.error ? row.value->text() + QStringLiteral(" (") + row.error->text() + u')'
                                           : row.value->text(),
                                 true});
    if (PartsGrid->rowCount() > 0)
        lines.push_back({PartsLegend->text(), QString(), false});
    return lines;
}

Quantity TPartsPage::Kind() const
{
    const int id = kindGroup_->checkedId();
    return id >= 0 && id < static_cast<int>(std::size(kKinds)) ? kKinds[id].kind : Quantity::Resistance;
}

Series TPartsPage::SeriesPicked() const
{
    return parts::kAllSeries.at(static_cast<std::size_t>(std::clamp(PartsSeries->currentIndex(), 0, 6)));
}

void TPartsPage::FillUnits(int index)
{
    const char letter = RowOf(Kind()).letter;
    valueFields_.SetLetter(Value, letter);
    const QSignalBlocker blocker(PartsUnit);
    FillCombo(PartsUnit, UnitItems(letter), LookupUnit(letter, index).hint, index);
}

void TPartsPage::KindChanged()
{
    // The digits stay; they now mean the new quantity in its usual unit.
    FillUnits(kStartUnit);
    CalcParts();
}

void TPartsPage::Take(char letter, double value)
{
    const Quantity kind = letter == 'C'   ? Quantity::Capacitance
                          : letter == 'L' ? Quantity::Inductance
                                          : Quantity::Resistance;
    {
        const QSignalBlocker blocker(kindGroup_);
        kindGroup_->button(static_cast<int>(&RowOf(kind) - kKinds))->setChecked(true);
    }
    const auto units = UnitTable(RowOf(kind).letter);
    const bool known = std::isfinite(value) && value > 0;
    int index = kStartUnit;
    if (known) {
        // The unit that puts the number in [1; 1000), held at the ends of the list.
        index = 0;
        for (int i = 0; i < static_cast<int>(units.size()); ++i)
            if (value >= units[i].factor * (1 - 1e-12))
                index = i;
    }
    FillUnits(index);
    {
        const QSignalBlocker blocker(PartsValue);
        PartsValue->setText(
            known ? FloatToText(static_cast<double>(static_cast<long double>(value) / units[index].factor))
                  : QString());
    }
    CalcParts();
}

std::vector<double> TPartsPage::ReadExcluded()
{
    // A bare number means that number in each unit the grid may write it in; with its unit it is
    // that one value.
    const auto units = UnitTable(RowOf(Kind()).letter);
    std::vector<double> values;
    QString bad;
    for (QString entry : PartsExclude->text().split(u';')) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        double factor = 0; // 0: every unit
        for (const UnitRow& unit : units) {
            const QString item = QString::fromUtf16(unit.item);
            if (entry.endsWith(item) && item.size() < entry.size()) {
                const QString number = entry.left(entry.size() - item.size()).trimmed();
                if (!number.isEmpty() && (number.back().isDigit() || number.back() == u',' || number.back() == u'.')) {
                    factor = unit.factor;
                    entry = number;
                    break;
                }
            }
        }
        // Either separator reads: the list itself is split at ";".
        entry.replace(u',', DecimalSeparator()).replace(u'.', DecimalSeparator());
        double number = kNone;
        try {
            number = static_cast<double>(TextToFloat(entry));
        } catch (const ECalcError&) {
        }
        if (!std::isfinite(number) || !(number > 0)) {
            bad = kNotPositive + QStringLiteral(", можно с единицей: 2,4 нФ");
            continue;
        }
        if (factor > 0)
            values.push_back(number * factor);
        else
            for (const UnitRow& unit : units)
                values.push_back(number * unit.factor);
    }
    MarkField(PartsExclude, bad);
    return values;
}

void TPartsPage::CalcParts()
{
    const Quantity kind = Kind();
    const Series series = SeriesPicked();
    const double x = ReadMarked(valueFields_, Value);
    std::vector<double> excluded = ReadExcluded();
    const parts::Neighbours n = parts::NeighboursInStock(x, series, excluded);
    if (!n.nearest.Valid()) {
        CancelSearch();
        Clear(nearestRows_);
        ShowCombinations({}, x);
        return;
    }
    const parts::StdValue values[] = {n.nearest, n.down, n.up};
    for (int i = 0; i < 3; ++i) {
        nearestRows_[i].value->setText(Shown(parts::ValueText(values[i], kind, '.')));
        nearestRows_[i].error->setText(values[i].Valid() ? PercentErrorText(values[i].Value(), x) : QString());
    }
    const int count = PartsCount3->isChecked() ? 3 : 2;
    if (count == 3 && series >= Series::E48) {
        StartSearch(x, series, std::move(excluded));
        return;
    }
    CancelSearch();
    ShowCombinations(parts::BestCombinations(x, series, count, excluded, parts::StockRange(kind)), x);
}

void TPartsPage::CancelSearch()
{
    if (stop_)
        stop_->store(true);
    stop_.reset();
    ++generation_;
    searching_ = false;
}

void TPartsPage::StartSearch(double target, Series series, std::vector<double> excluded)
{
    CancelSearch();
    // No answer of an earlier value stays in view while this one is sought.
    ShowCombinations({}, target);
    searching_ = true;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const int generation = generation_;
    const parts::Range stock = parts::StockRange(Kind());
    using Result = std::vector<parts::Combination>;
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, generation, target] {
        watcher->deleteLater();
        if (generation != generation_)
            return;
        searching_ = false;
        RunGuarded([&] { ShowCombinations(watcher->result(), target); });
    });
    watcher->setFuture(QtConcurrent::run([target, series, stock, excluded = std::move(excluded), stop = stop_] {
        return parts::BestCombinations(target, series, 3, excluded, stock, 20, stop.get());
    }));
}

void TPartsPage::ShowCombinations(const std::vector<parts::Combination>& rows, double target)
{
    const Quantity kind = Kind();
    PartsGrid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const parts::Combination& c = rows[r];
        const QString cells[] = {Shown(parts::SchemaText(c, kind, '.')),
                                 Shown(parts::FourDigitsText(c.value, kind, '.')), PercentErrorText(c.value, target)};
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            PartsGrid->setItem(r, col, item);
        }
    }
}

void TPartsPage::CalcDivider()
{
    const double vin = ReadMarked(dividerFields_, Vin);
    double vout = ReadMarked(dividerFields_, Vout);
    const double total = ReadMarked(dividerFields_, Total);
    if (vout >= vin) {
        dividerFields_.Mark(Vout, QStringLiteral("Uвых должно быть меньше Uвх"));
        vout = kNone;
    }
    // An empty load or 0 means none; anything else must be a positive number.
    double load = 0;
    const QString loadText = PartsLoad->text().trimmed();
    bool zero = loadText.isEmpty();
    try {
        zero = zero || ReadNumberText(loadText) == 0;
    } catch (const ECalcError&) {
    }
    if (zero)
        dividerFields_.Mark(Load, {});
    else
        load = ReadMarked(dividerFields_, Load);
    const auto pair = parts::BestDivider(vin, vout, load, total, SeriesPicked());
    if (!pair) {
        Clear(dividerRows_);
        return;
    }
    const double r1 = pair->r1.Value(), r2 = pair->r2.Value();
    if (load > 0 && load < 10 * r2)
        dividerFields_.Mark(Load, QStringLiteral("Нагрузка меньше 10·R2: выход заметно зависит от неё"));
    PartsR1->setText(Shown(parts::ValueText(pair->r1, Quantity::Resistance, '.')));
    PartsR2->setText(Shown(parts::ValueText(pair->r2, Quantity::Resistance, '.')));
    PartsSum->setText(Shown(parts::FourDigitsText(r1 + r2, Quantity::Resistance, '.')));
    PartsCurrent->setText(
        Shown(parts::FourDigitsText(parts::DividerCurrent(vin, r1, r2, load), Quantity::Current, '.')));
    PartsVreal->setText(Shown(parts::FourDigitsText(vin * pair->ratio, Quantity::Voltage, '.')));
    PartsRatioErr->setText(PercentErrorText(pair->ratio, vout / vin));
    QLabel* const tolerances[] = {PartsTol1, PartsTol5};
    const double percents[] = {0.01, 0.05};
    for (int i = 0; i < 2; ++i) {
        const parts::Range range = parts::DividerWorstCase(vin, r1, r2, load, percents[i]);
        tolerances[i]->setText(Shown(parts::RangeText(range.low, range.high, Quantity::Voltage, '.')));
    }
}

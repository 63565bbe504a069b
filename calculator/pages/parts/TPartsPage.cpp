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

struct PartsUnitRow {
    const char16_t* item;
    double factor;
};
constexpr PartsUnitRow kResistance[] = {{u"мОм", 1e-3}, {u"Ом", 1}, {u"кОм", 1e3}, {u"МОм", 1e6}, {u"ГОм", 1e9}};
constexpr PartsUnitRow kCapacitance[] = {{u"пФ", 1e-12}, {u"нФ", 1e-9}, {u"мкФ", 1e-6}};
constexpr PartsUnitRow kInductance[] = {{u"нГн", 1e-9}, {u"мкГн", 1e-6}, {u"мГн", 1e-3}, {u"Гн", 1}};
constexpr int kStartUnit = 1; // Ом, нФ, мкГн

std::span<const PartsUnitRow> UnitsOf(Quantity kind)
{
    switch (kind) {
    case Quantity::Capacitance: return kCapacitance;
    case Quantity::Inductance: return kInductance;
    default: return kResistance;
    }
}

QStringList ItemsOf(Quantity kind)
{
    QStringList items;
    for (const PartsUnitRow& row : UnitsOf(kind))
        items << QString::fromUtf16(row.item);
    return items;
}

// The divider's resistor boxes: the resistance table's first three factors, correctly spelt.
const QStringList kOhmItems = {QStringLiteral("Ом"), QStringLiteral("кОм"), QStringLiteral("МОм")};
const QStringList kResistanceItems = ItemsOf(Quantity::Resistance);

enum : int { Value };
constexpr FieldRow kValueFields[] = {
    {"PartsValue", u"Значение", "PartsUnit", 0, kStartUnit, &kResistanceItems},
};
enum : int { Vin, Vout, Load, Total };
constexpr FieldRow kDividerFields[] = {
    {"PartsVin", u"Входное напряжение Uвх, В"},
    {"PartsVout", u"Выходное напряжение Uвых, В"},
    {"PartsLoad", u"Нагрузка Rн (пусто: без нагрузки)", "PartsLoadUnit", 'R', 1, &kOhmItems},
    {"PartsTotal", u"Сумма R1 + R2, около", "PartsTotalUnit", 'R', 1, &kOhmItems},
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A field's number times a factor when it is finite and positive; NaN otherwise (empty, not a
// number, 0 or below): the results that depend on it stay empty, no error box.
double ReadPositive(const QString& text, double factor)
{
    try {
        const long double value = TextToFloat(text) * static_cast<long double>(factor);
        // Checked before narrowing: a typed 1E400 stays out of the double's range.
        return value > 0 && value <= std::numeric_limits<double>::max() ? static_cast<double>(value) : kNone;
    } catch (const ECalcError&) {
        return kNone;
    }
}

// Rule texts come with a point; the page shows the user's separator.
QString Shown(const std::string& text) { return QString::fromStdString(text).replace(u'.', DecimalSeparator()); }

QRadioButton* MakeRadio(QGroupBox* group, const QString& name, const QString& text)
{
    auto* radio = new QRadioButton(text, group);
    radio->setObjectName(name);
    return radio;
}

void Clear(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        label->clear();
}

} // namespace

TPartsPage::TPartsPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TSParts"), parent), valueFields_(this, kValueFields),
      dividerFields_(this, kDividerFields), PartsKind(MakeGroup(this, QStringLiteral("PartsKind"), {})),
      PartsKindR(MakeRadio(PartsKind, QStringLiteral("PartsKindR"), QStringLiteral("Сопротивление"))),
      PartsKindC(MakeRadio(PartsKind, QStringLiteral("PartsKindC"), QStringLiteral("Ёмкость"))),
      PartsKindL(MakeRadio(PartsKind, QStringLiteral("PartsKindL"), QStringLiteral("Индуктивность"))),
      PartsValue(valueFields_.Edit(Value)), PartsUnit(valueFields_.Box(Value)), PartsSeries(new QComboBox(this)),
      PartsNearest(MakeLabel(this, QStringLiteral("PartsNearest"))),
      PartsDown(MakeLabel(this, QStringLiteral("PartsDown"))), PartsUp(MakeLabel(this, QStringLiteral("PartsUp"))),
      PartsNearestErr(MakeLabel(this, QStringLiteral("PartsNearestErr"))),
      PartsDownErr(MakeLabel(this, QStringLiteral("PartsDownErr"))),
      PartsUpErr(MakeLabel(this, QStringLiteral("PartsUpErr"))),
      PartsCount(MakeGroup(this, QStringLiteral("PartsCount"), {})),
      PartsCount2(MakeRadio(PartsCount, QStringLiteral("PartsCount2"), QStringLiteral("2 детали"))),
      PartsCount3(MakeRadio(PartsCount, QStringLiteral("PartsCount3"), QStringLiteral("3 детали"))),
      PartsExclude(new QLineEdit(this)), PartsGrid(new QTableWidget(0, 3, this)), PartsVin(dividerFields_.Edit(Vin)),
      PartsVout(dividerFields_.Edit(Vout)), PartsLoad(dividerFields_.Edit(Load)),
      PartsLoadUnit(dividerFields_.Box(Load)), PartsTotal(dividerFields_.Edit(Total)),
      PartsTotalUnit(dividerFields_.Box(Total)), PartsR1(MakeLabel(this, QStringLiteral("PartsR1"))),
      PartsR2(MakeLabel(this, QStringLiteral("PartsR2"))), PartsVreal(MakeLabel(this, QStringLiteral("PartsVreal"))),
      PartsRatioErr(MakeLabel(this, QStringLiteral("PartsRatioErr"))),
      PartsTol1(MakeLabel(this, QStringLiteral("PartsTol1"))), PartsTol5(MakeLabel(this, QStringLiteral("PartsTol5"))),
      kindGroup_(new QButtonGroup(this)), countGroup_(new QButtonGroup(this))
{
    // Every field starts empty but the divider's total, 10 kΩ.
    for (QLineEdit* edit : {PartsValue, PartsVin, PartsVout, PartsLoad})
        edit->clear();
    PartsTotal->setText(QStringLiteral("10"));
    // The unit table's hints keep the older pages' spellings; these boxes need none.
    for (QComboBox* box : {PartsUnit, PartsLoadUnit, PartsTotalUnit})
        box->setToolTip({});
    PartsExclude->setObjectName(QStringLiteral("PartsExclude"));
    PartsExclude->setPlaceholderText(QStringLiteral("например: 4,7; 10"));
    PartsSeries->setObjectName(QStringLiteral("PartsSeries"));
    for (Series series : parts::kAllSeries)
        PartsSeries->addItem(QString::fromLatin1(parts::SeriesName(series)));
    PartsSeries->setCurrentIndex(static_cast<int>(Series::E24));
    PartsKindR->setChecked(true);
    PartsCount2->setChecked(true);
    kindGroup_->addButton(PartsKindR);
    kindGroup_->addButton(PartsKindC);
    kindGroup_->addButton(PartsKindL);
    countGroup_->addButton(PartsCount2);
    countGroup_->addButton(PartsCount3);

    PartsGrid->setObjectName(QStringLiteral("PartsGrid"));
    PartsGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Схема"), QStringLiteral("Значение"), QStringLiteral("Ошибка")});
    PartsGrid->verticalHeader()->hide();
    PartsGrid->verticalHeader()->setDefaultSectionSize(PartsGrid->fontMetrics().height() + 6);
    PartsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PartsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PartsGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    PartsGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    PartsGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    PartsGrid->setMinimumHeight(140);
    PartsGrid->setMinimumWidth(200);

    // Left: the nearest value above the combinations; right: the divider.
    auto* content = new QWidget(this);
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(8);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);

    auto* nearest = MakeGroup(content, QStringLiteral("PartsNearestGroup"), QStringLiteral("Ближайший номинал"));
    auto* nearestGrid = new QGridLayout(nearest);
    nearestGrid->setHorizontalSpacing(8);
    auto* kindRow = new QHBoxLayout(PartsKind);
    kindRow->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* radio : {PartsKindR, PartsKindC, PartsKindL})
        kindRow->addWidget(radio);
    kindRow->addStretch(1);
    nearestGrid->addWidget(PartsKind, 0, 0, 1, 4);
    nearestGrid->addWidget(valueFields_.Caption(Value), 1, 0);
    auto* valueRow = new QHBoxLayout;
    PartsValue->setMinimumWidth(80);
    valueRow->addWidget(PartsValue, 1);
    valueRow->addWidget(PartsUnit);
    auto* seriesCaption = new QLabel(QStringLiteral("Ряд"), content);
    seriesCaption->setBuddy(PartsSeries);
    PartsSeries->setAccessibleName(seriesCaption->text());
    valueRow->addSpacing(12);
    valueRow->addWidget(seriesCaption);
    valueRow->addWidget(PartsSeries);
    nearestGrid->addLayout(valueRow, 1, 1, 1, 3);
    const std::pair<const char16_t*, std::pair<QLabel*, QLabel*>> results[] = {
        {u"Ближайший", {PartsNearest, PartsNearestErr}},
        {u"Не больше", {PartsDown, PartsDownErr}},
        {u"Не меньше", {PartsUp, PartsUpErr}},
    };
    int row = 2;
    for (const auto& [caption, labels] : results) {
        nearestGrid->addWidget(new QLabel(QString::fromUtf16(caption), content), row, 0);
        nearestGrid->addWidget(labels.first, row, 1);
        nearestGrid->addWidget(labels.second, row, 2);
        labels.first->setMinimumWidth(110);
        labels.second->setMinimumWidth(70);
        ++row;
    }
    nearestGrid->setColumnStretch(3, 1);
    left->addWidget(nearest);

    auto* combination = MakeGroup(content, QStringLiteral("PartsCombinationGroup"), QStringLiteral("Комбинация"));
    auto* combinationLayout = new QVBoxLayout(combination);
    auto* countRow = new QHBoxLayout(PartsCount);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addWidget(PartsCount2);
    countRow->addWidget(PartsCount3);
    countRow->addStretch(1);
    // The two radio groups are rows of their group's box, without a frame of their own.
    for (QGroupBox* group : {PartsKind, PartsCount})
        group->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    combinationLayout->addWidget(PartsCount);
    auto* excludeRow = new QHBoxLayout;
    auto* excludeCaption = new QLabel(QStringLiteral("Нет в наличии (через «;»)"), content);
    excludeCaption->setBuddy(PartsExclude);
    PartsExclude->setAccessibleName(excludeCaption->text());
    excludeRow->addWidget(excludeCaption);
    excludeRow->addWidget(PartsExclude, 1);
    combinationLayout->addLayout(excludeRow);
    combinationLayout->addWidget(PartsGrid, 1);
    left->addWidget(combination, 1);

    auto* divider = MakeGroup(content, QStringLiteral("PartsDividerGroup"), QStringLiteral("Делитель напряжения"));
    auto* dividerGrid = new QGridLayout(divider);
    dividerGrid->setVerticalSpacing(3);
    row = 0;
    for (int i = 0; i < dividerFields_.Size(); ++i) {
        dividerGrid->addWidget(dividerFields_.Caption(i), row++, 0, 1, 2);
        if (QComboBox* box = dividerFields_.Box(i)) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(dividerFields_.Edit(i), 1);
            pair->addWidget(box);
            dividerGrid->addLayout(pair, row++, 0, 1, 2);
        } else {
            dividerGrid->addWidget(dividerFields_.Edit(i), row++, 0, 1, 2);
        }
    }
    dividerGrid->setRowMinimumHeight(row++, 10);
    const std::pair<const char16_t*, QLabel*> dividerResults[] = {
        {u"R1 (верхний)", PartsR1}, {u"R2 (нижний)", PartsR2},  {u"Выход", PartsVreal},
        {u"Ошибка", PartsRatioErr}, {u"Детали 1 %", PartsTol1}, {u"Детали 5 %", PartsTol5},
    };
    for (const auto& [caption, label] : dividerResults) {
        dividerGrid->addWidget(new QLabel(QString::fromUtf16(caption), content), row, 0);
        dividerGrid->addWidget(label, row++, 1);
    }
    dividerGrid->setColumnStretch(1, 1);
    dividerGrid->setRowStretch(row, 1);
    columns->addWidget(divider, 2);

    for (QLabel* label : {PartsNearest, PartsDown, PartsUp, PartsNearestErr, PartsDownErr, PartsUpErr, PartsR1, PartsR2,
                          PartsVreal, PartsRatioErr, PartsTol1, PartsTol5})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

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

Quantity TPartsPage::Kind() const
{
    if (PartsKindC->isChecked())
        return Quantity::Capacitance;
    if (PartsKindL->isChecked())
        return Quantity::Inductance;
    return Quantity::Resistance;
}

Series TPartsPage::SeriesPicked() const
{
    return parts::kAllSeries.at(static_cast<std::size_t>(std::clamp(PartsSeries->currentIndex(), 0, 6)));
}

double TPartsPage::UnitFactor() const
{
    const auto units = UnitsOf(Kind());
    const int index = PartsUnit->currentIndex();
    return index >= 0 && index < static_cast<int>(units.size()) ? units[index].factor : kNone;
}

void TPartsPage::FillUnits(int index)
{
    const QSignalBlocker blocker(PartsUnit);
    PartsUnit->clear();
    PartsUnit->addItems(ItemsOf(Kind()));
    PartsUnit->setCurrentIndex(index);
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
        (kind == Quantity::Capacitance  ? PartsKindC
         : kind == Quantity::Inductance ? PartsKindL
                                        : PartsKindR)
            ->setChecked(true);
    }
    const auto units = UnitsOf(kind);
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
    std::vector<double> values;
    bool bad = false;
    const double factor = UnitFactor();
    for (QString entry : PartsExclude->text().split(u';')) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        // Either separator reads: the list itself is split at ";".
        entry.replace(u',', DecimalSeparator()).replace(u'.', DecimalSeparator());
        const double value = ReadPositive(entry, factor);
        if (std::isnan(value))
            bad = true;
        else
            values.push_back(value);
    }
    QPalette palette = PartsExclude->palette();
    palette.setColor(QPalette::Base, bad ? QColor(255, 0, 0) : WindowColor());
    PartsExclude->setPalette(palette);
    return values;
}

void TPartsPage::CalcParts()
{
    const Quantity kind = Kind();
    const Series series = SeriesPicked();
    const double x = ReadPositive(PartsValue->text(), UnitFactor());
    std::vector<double> excluded = ReadExcluded();
    const parts::Neighbours n = parts::FindNeighbours(x, series);
    if (!n.nearest.Valid()) {
        CancelSearch();
        Clear({PartsNearest, PartsDown, PartsUp, PartsNearestErr, PartsDownErr, PartsUpErr});
        ShowCombinations({}, x);
        return;
    }
    const std::pair<QLabel*, QLabel*> labels[] = {
        {PartsNearest, PartsNearestErr}, {PartsDown, PartsDownErr}, {PartsUp, PartsUpErr}};
    const parts::StdValue values[] = {n.nearest, n.down, n.up};
    for (int i = 0; i < 3; ++i) {
        labels[i].first->setText(Shown(parts::ValueText(values[i], kind, '.')));
        labels[i].second->setText(PercentErrorText(values[i].Value(), x));
    }
    const int count = PartsCount3->isChecked() ? 3 : 2;
    if (count == 3 && series >= Series::E48) {
        StartSearch(x, series, std::move(excluded));
        return;
    }
    CancelSearch();
    ShowCombinations(parts::BestCombinations(x, series, count, excluded), x);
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
    using Result = std::vector<parts::Combination>;
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, generation, target] {
        watcher->deleteLater();
        if (generation != generation_)
            return;
        searching_ = false;
        RunGuarded([&] { ShowCombinations(watcher->result(), target); });
    });
    watcher->setFuture(QtConcurrent::run([target, series, excluded = std::move(excluded), stop = stop_] {
        return parts::BestCombinations(target, series, 3, excluded, 20, stop.get());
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
    const double vin = ReadPositive(PartsVin->text(), 1);
    const double vout = ReadPositive(PartsVout->text(), 1);
    const double total = ReadPositive(PartsTotal->text(), LookupUnit('R', PartsTotalUnit->currentIndex()).factor);
    // An empty load or 0 means none; anything else must be a positive number.
    double load = 0;
    const QString loadText = PartsLoad->text();
    if (!loadText.trimmed().isEmpty()) {
        try {
            if (TextToFloat(loadText) != 0)
                load = ReadPositive(loadText, LookupUnit('R', PartsLoadUnit->currentIndex()).factor);
        } catch (const ECalcError&) {
            load = kNone;
        }
    }
    const auto pair = parts::BestDivider(vin, vout, load, total, SeriesPicked());
    if (!pair) {
        Clear({PartsR1, PartsR2, PartsVreal, PartsRatioErr, PartsTol1, PartsTol5});
        return;
    }
    PartsR1->setText(Shown(parts::ValueText(pair->r1, Quantity::Resistance, '.')));
    PartsR2->setText(Shown(parts::ValueText(pair->r2, Quantity::Resistance, '.')));
    PartsVreal->setText(Shown(parts::FourDigitsText(vin * pair->ratio, Quantity::Voltage, '.')));
    PartsRatioErr->setText(PercentErrorText(pair->ratio, vout / vin));
    QLabel* const tolerances[] = {PartsTol1, PartsTol5};
    const double percents[] = {0.01, 0.05};
    for (int i = 0; i < 2; ++i) {
        const parts::Range range = parts::DividerWorstCase(vin, pair->r1.Value(), pair->r2.Value(), load, percents[i]);
        tolerances[i]->setText(Shown(parts::RangeText(range.low, range.high, Quantity::Voltage, '.')));
    }
}

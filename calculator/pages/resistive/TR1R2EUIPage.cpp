#include "TR1R2EUIPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/OrderedSteps.h"
#include "ProFun/Pictures.h"
#include "divider_formulas.h"

namespace {
enum : int { E, R1, R2, U }; // fields_, in the order of the steps
enum : int { I, Rn };        // load_
constexpr FieldRow kFields[] = {
    {"R1R2EUIE", u"E", "R1R2EUIECB", 'U', 1, u"Вольт"},
    {"R1R2EUIR1", u"R1", "R1R2EUIR1CB", 'R', 0},
    {"R1R2EUIR2", u"R2", "R1R2EUIR2CB", 'R', 0},
    {"R1R2EUIU", u"U", "R1R2EUIUCB", 'U', 1, u"Вольт"},
};
constexpr FieldRow kLoad[] = {
    {"R1R2EUII", u"I", "R1R2EUIICB", 'I', 2},
    {"R1R2EUIRn", u"Rн", "R1R2EUIRnCB", 'R', 0},
};
const char16_t* const kModes[] = {u"Току нагрузки I", u"Сопротивлению нагрузки Rн", u"Без нагрузки или Rн >> R2"};
const char16_t* const kFigureCaptions[] = {
    u"Рассеиваемая мощность R1 (Ват)",
    u"Рассеиваемая мощность R2 (Ват)",
    u"Входная мощность W (Ват)",
    u"Выходная мощность Wн (Ват)",
    u"КПД (%)",
    u"Входное сопротивление (Ом)",
    u"Входной ток (Ампер)",
};
const QString kUnknown = QStringLiteral("??");

// The field groups' columns: the style's spacing, narrower edits, smaller gaps.
constexpr ColumnStyle kColumn{.editWidth = 100, .gap = 8, .kitSpacing = false};
} // namespace

TR1R2EUIPage::TR1R2EUIPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS22"), parent), fields_(this, kFields), load_(this, kLoad), R1R2EUIE(fields_.Edit(E)),
      R1R2EUIR1(fields_.Edit(R1)), R1R2EUIR2(fields_.Edit(R2)), R1R2EUIU(fields_.Edit(U)), R1R2EUII(load_.Edit(I)),
      R1R2EUIRn(load_.Edit(Rn)), R1R2EUIECB(fields_.Box(E)), R1R2EUIR1CB(fields_.Box(R1)), R1R2EUIR2CB(fields_.Box(R2)),
      R1R2EUIUCB(fields_.Box(U)), R1R2EUIICB(load_.Box(I)), R1R2EUIRnCB(load_.Box(Rn)),
      R1R2EUIGB3(MakeGroup(this, "R1R2EUIGB3", QStringLiteral("Входные параметры"))),
      R1R2EUIGB2(MakeGroup(this, "R1R2EUIGB2", QStringLiteral("Выходные параметры"))),
      R1R2EUIGB1(MakeGroup(this, "R1R2EUIGB1", QStringLiteral("Дополнительные сведения"))),
      R1R2EUIL1(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL1"), kUnknown)),
      R1R2EUIL2(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL2"), kUnknown)),
      R1R2EUIL3(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL3"), kUnknown)),
      R1R2EUIL4(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL4"), kUnknown)),
      R1R2EUIL5(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL5"), kUnknown)),
      R1R2EUIL6(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL6"), kUnknown)),
      R1R2EUIL7(MakeLabel(R1R2EUIGB1, QStringLiteral("R1R2EUIL7"), kUnknown)),
      R1R2EUIButton(MakeClearButton(this, QStringLiteral("R1R2EUIButton"))),
      R1R2EUIImage1(MakeLabel(this, QStringLiteral("R1R2EUIImage1"))), figures_{R1R2EUIL1, R1R2EUIL2, R1R2EUIL3,
                                                                                R1R2EUIL4, R1R2EUIL5, R1R2EUIL6,
                                                                                R1R2EUIL7}
{
    R1R2EUIRn->setReadOnly(true);
    LoadPicture(R1R2EUIImage1, QStringLiteral("R1R2EUIImage1"), QSize(240, 200));
    QStringList modes;
    for (const char16_t* mode : kModes)
        modes << QString::fromUtf16(mode);
    const RadioGroup mode = MakeRadioGroup(this, QStringLiteral("R1R2EUIRG1"), QStringLiteral("Расчет по"), modes, {},
                                           {.rows = 1, .horizontalSpacing = 16});
    R1R2EUIRG1 = mode.box;
    mode_ = mode.buttons;

    ColumnGrid inputs(new QGridLayout(R1R2EUIGB3), kColumn);
    fields_.AddTo(inputs, E, U);
    inputs.Finish();
    ColumnGrid outputs(new QGridLayout(R1R2EUIGB2), kColumn);
    fields_.AddTo(outputs, U);
    load_.AddTo(outputs);
    outputs.Finish();
    // Room for a long result such as a load current of 0,000290721649484536 A, shown whole.
    const int longResult = R1R2EUIU->fontMetrics().horizontalAdvance(QStringLiteral("0,000290721649484536")) + 14;
    for (const FieldGroup* group : {&fields_, &load_})
        for (int i = 0; i < group->Size(); ++i) {
            group->Edit(i)->setMinimumWidth(longResult);
            if (group->Box(i))
                group->Box(i)->setMinimumWidth(64);
        }

    std::array<ResultRow, 7> figures{};
    for (int k = 0; k < 7; ++k)
        figures[k] = {new QLabel(QString::fromUtf16(kFigureCaptions[k]), R1R2EUIGB1), figures_[k]};
    R1R2EUIGB1->setLayout(
        ResultGrid(figures, {.horizontalSpacing = 16, .valueWidth = 130, .selectable = true, .steady = true}));

    // The mode in one row on top; the two field groups (wide enough for long results) and the
    // clear button below it; then the picture and the figures.
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(R1R2EUIGB3, 0, Qt::AlignTop);
    top->addWidget(R1R2EUIGB2, 0, Qt::AlignTop);
    top->addWidget(R1R2EUIButton, 0, Qt::AlignBottom);
    top->addStretch(1);
    auto* picture = new QVBoxLayout;
    picture->addWidget(R1R2EUIImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    picture->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addLayout(picture);
    bottom->addWidget(R1R2EUIGB1, 1, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 16, 10, 10);
    layout->setSpacing(12);
    layout->addWidget(R1R2EUIRG1);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addStretch(1);

    fields_.Connect([this] { CalcR1R2EUI(); });
    load_.Connect([this] { CalcR1R2EUI(); });
    ConnectRadioGroup(mode_, [this] { R1R2EUIModeChanged(); });
    ConnectClick(R1R2EUIButton, [this] { ClearR1R2EUI(); });
}

void TR1R2EUIPage::CalcR1R2EUI()
{
    State& s = state_;
    s.R1 = fields_.Read(R1);
    s.R2 = fields_.Read(R2);
    s.E = fields_.Read(E);
    s.U = fields_.Read(U);
    s.Rn = load_.Read(Rn);
    s.I = load_.Read(I);
    const auto load = static_cast<DividerLoad>(mode_->checkedId());

    // The value a step computes beside its own in a mode with a load: Rн from I, or I from Rн.
    // It is stored and written before the step's own value.
    const auto showSideValue = [&] {
        if (load == DividerLoad::Current) {
            load_.Put(Rn, s.Rn, LoadResistance(s.U, s.I));
        } else if (load == DividerLoad::Resistance) {
            load_.Put(I, s.I, LoadCurrent(s.U, s.Rn));
        }
    };
    // The load value each step requires besides its three quantities.
    const auto loadGiven = [&] {
        return load == DividerLoad::Current ? s.I > 0 : load == DividerLoad::Resistance ? s.Rn > 0 : true;
    };

    // A step's own value, stored; then the side value; then the step's value written.
    const auto solve = [&](int field, double& slot, XFloat value) {
        slot = ToDouble(value);
        showSideValue();
        fields_.Show(field, slot);
    };

    const OrderedStep stepE{[&] { return s.E == 0; },
                            [&] {
                                return AllPositive({s.R1, s.R2, s.U}) && loadGiven();
                            },
                            [&] { solve(E, s.E, DividerE(load, s.R1, s.R2, s.U, s.I, s.Rn)); }};
    const OrderedStep stepR1{[&] { return s.R1 == 0; },
                             [&] {
                                 return AllPositive({s.R2, s.E, s.U}) && loadGiven() && s.E > s.U;
                             },
                             [&] { solve(R1, s.R1, DividerR1(load, s.E, s.R2, s.U, s.I, s.Rn)); }};
    const OrderedStep stepR2{[&] { return s.R2 == 0; },
                             [&] {
                                 return AllPositive({s.R1, s.E, s.U}) && loadGiven() && s.E > s.U;
                             },
                             [&] { solve(R2, s.R2, DividerR2(load, s.E, s.R1, s.U, s.I, s.Rn)); }};
    const OrderedStep stepU{[&] { return s.U == 0; },
                            [&] {
                                return AllPositive({s.R1, s.E, s.R2}) && loadGiven();
                            },
                            [&] { solve(U, s.U, DividerU(load, s.E, s.R1, s.R2, s.I, s.Rn)); }};
    // The load from the other four: I, stored even when it is not positive, then Rн = U / I.
    // Never taken without a load.
    const OrderedStep stepLoad{[&] { return load != DividerLoad::None && (s.I == 0 || s.Rn == 0); },
                               [&] {
                                   if (load == DividerLoad::None)
                                       return true;
                                   if (!(AllPositive({s.R1, s.R2, s.E, s.U}) && s.E > s.U))
                                       return false;
                                   s.I = ToDouble(DividerLoadCurrent(s.E, s.R1, s.R2, s.U));
                                   return s.I > 0;
                               },
                               [&] {
                                   if (load == DividerLoad::None)
                                       return;
                                   load_.Put(Rn, s.Rn, LoadResistance(s.U, s.I));
                                   load_.Show(I, s.I);
                               }};
    const bool completed = RunOrderedSteps(s.target, {stepE, stepR1, stepR2, stepU, stepLoad});
    if (completed)
        ShowFigures();
}

void TR1R2EUIPage::ShowFigures()
{
    const State& s = state_;
    const DividerFigures f = DividerFiguresOf(s.E, s.R1, s.R2, s.U, s.I);
    const XFloat values[] = {f.P1, f.P2, f.Pin, f.Pout, f.Efficiency, f.Rin, f.Iin};
    for (int k = 0; k < 7; ++k)
        figures_[k]->setText(FloatToText(ToDouble(values[k])));
}

void TR1R2EUIPage::R1R2EUIModeChanged()
{
    if (state_.suppress)
        return;
    ResetR1R2EUI();
    switch (static_cast<DividerLoad>(mode_->checkedId())) {
    case DividerLoad::Current:
        R1R2EUII->setReadOnly(false);
        R1R2EUIRn->setReadOnly(true);
        break;
    case DividerLoad::Resistance:
        R1R2EUII->setReadOnly(true);
        R1R2EUIRn->setReadOnly(false);
        break;
    case DividerLoad::None:
        for (QWidget* w : std::initializer_list<QWidget*>{R1R2EUIRn, R1R2EUII, R1R2EUIRnCB, R1R2EUIICB})
            w->setEnabled(false);
        break;
    }
}

void TR1R2EUIPage::ResetR1R2EUI()
{
    state_.target = 0;
    fields_.Clear();
    load_.Clear();
    load_.ClearField(Rn, true);
    for (QLabel* label : figures_)
        label->setText(kUnknown);
    for (QWidget* w : std::initializer_list<QWidget*>{R1R2EUII, R1R2EUIICB, R1R2EUIRn, R1R2EUIRnCB})
        w->setEnabled(true);
}

void TR1R2EUIPage::ClearR1R2EUI()
{
    {
        QScopedValueRollback<bool> suppress(state_.suppress, true);
        mode_->button(0)->setChecked(true);
    }
    ResetR1R2EUI();
}

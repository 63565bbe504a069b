#include "TL2Page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "coils_formulas.h"

namespace {
enum : int { W, Dn, Dv, J, Result };
constexpr FieldRow kFields[] = {
    {"L2W", u" "},
    {"L2Dn", u"Наружный диаметр Dн (мм)"},
    {"L2Dv", u"Внутренний диаметр Dв (мм)"},
    {"L2J", u"Длина намотки J (мм)"},
};
constexpr FieldRow kResult[] = {{"L2L", u" "}};
constexpr const char16_t* kTurns = u"Колличество витков W (штук)";
constexpr const char16_t* kInductance = u"Индуктивность L (мкГн)";
constexpr int kPictureLeft = 40;
constexpr int kPictureTopFind = 141;
constexpr int kPictureTopExact = 75;
// The captions of the exact form and of no mode at all.
constexpr TL2Page::Caption kExactCaptions[] = {{W, u"Число витков W (Штук)"},
                                               {Dn, u"Число витков в один ряд (Штук)"},
                                               {Dv, u"Диаметр провода Dп (мм)"},
                                               {J, u"Внутренний диаметр Dв (мм)"},
                                               {Result, kInductance}};
constexpr TL2Page::Caption kNoModeCaptions[] = {{W, u" "},
                                                {Dn, u"Наружный диаметр Dн (мм)"},
                                                {Dv, u"Внутренний диаметр Dв (мм)"},
                                                {J, u"Длинна намотки J (мм)"},
                                                {Result, u" "}};
// The drawings are shown at twice their named size, so that their letters can be read.
constexpr int kPictureScale = 2;

QRadioButton* Item(const RadioGroup& group, int id) { return static_cast<QRadioButton*>(group.buttons->button(id)); }
} // namespace

TL2Page::TL2Page(QWidget* parent)
    : TCalcPage(QStringLiteral("TS8"), parent), fields_(this, kFields), result_(this, kResult),
      find_(MakeRadioGroup(this, QStringLiteral("L2GB"), QStringLiteral("Найти"),
                           {QStringLiteral("Индуктивность"), QStringLiteral("Количество витков")},
                           {QStringLiteral("L2RB1"), QStringLiteral("L2RB2")},
                           {.margins = {12, 8, 12, 8}, .checked = -1})),
      L2GB(find_.box), L2RB1(Item(find_, 0)), L2RB2(Item(find_, 1)),
      L2CB1(new QCheckBox(QStringLiteral("Точный расчёт индуктивности"), this)), L2W(fields_.Edit(W)),
      L2Dn(fields_.Edit(Dn)), L2Dv(fields_.Edit(Dv)), L2J(fields_.Edit(J)), L2L(result_.Edit(0)),
      L2Button(MakeClearButton(this, QStringLiteral("L2Button"))), L2Image1(MakeLabel(this, QStringLiteral("L2Image1")))
{
    L2CB1->setObjectName(QStringLiteral("L2CB1"));
    // The result field is yellow and read-only for good.
    result_.Show(0, 0);
    SetInputsEnabled(false);

    // Left: the check box, the "Найти" group below it and the picture, placed by position (the
    // picture moves up into the group's place while the group is hidden). Right: the fields.
    L2CB1->setGeometry(16, 24, 250, 22);
    L2GB->setGeometry(16, 52, 250, 80);
    ShowPicture(QStringLiteral("PIC34"));
    MovePicture(kPictureTopFind);

    ColumnGrid column({.editWidth = 230});
    fields_.AddTo(column);
    result_.AddTo(column);
    column.AddClear(L2Button);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(300, 24, 16, 16);
    layout->addLayout(column.Finish());
    layout->addStretch(1);

    fields_.Connect([this] { CalcL2(); });
    ConnectClick(L2RB1, [this] { FindChanged(true); });
    ConnectClick(L2RB2, [this] { FindChanged(false); });
    ConnectToggle(L2CB1, [this] { ExactChanged(); });
    ConnectClick(L2Button, [this] { ClearL2(); });
}

void TL2Page::PageOpened() { ShowPicture(QStringLiteral("PIC34")); }

void TL2Page::ShowPicture(const QString& name) { LoadPicture(L2Image1, name, NamedPictureSize(name) * kPictureScale); }

void TL2Page::MovePicture(int top)
{
    L2Image1->adjustSize();
    L2Image1->move(kPictureLeft, top);
}

void TL2Page::SetCaptions(std::span<const Caption> captions)
{
    for (const auto& [field, text] : captions) {
        // A field captioned as the inductance is one (the field menu offers standard values).
        FieldGroup& group = field == Result ? result_ : fields_;
        const int i = field == Result ? 0 : field;
        group.SetCaption(i, QString::fromUtf16(text));
        group.SetLetter(i, text == kInductance ? 'L' : 0);
    }
}

void TL2Page::SetInputsEnabled(bool enabled)
{
    for (int i = 0; i < fields_.Size(); ++i)
        fields_.Edit(i)->setEnabled(enabled);
}

// Written directly: each edit's change event runs the page routine, which finds zeros. The kit's
// clear is not used here, since it would also give the disabled inputs the window colour.
void TL2Page::ZeroEdits()
{
    for (QLineEdit* edit : {L2W, L2Dn, L2Dv, L2J, L2L})
        WriteFieldText(edit, QStringLiteral("0"));
}

void TL2Page::FindChanged(bool findL)
{
    State& s = state_;
    s.mode = findL ? 1 : 2;
    SetInputsEnabled(true);
    const Caption captions[] = {{W, findL ? kTurns : kInductance}, {Result, findL ? kInductance : kTurns}};
    SetCaptions(captions);
    ZeroEdits();
    s.W = 0;
    s.L = 0;
    CalcL2();
}

void TL2Page::ExactChanged()
{
    State& s = state_;
    const bool exact = L2CB1->isChecked();
    s.mode = exact ? 3 : 0;
    ShowPicture(exact ? QStringLiteral("PIC35") : QStringLiteral("PIC34"));
    MovePicture(exact ? kPictureTopExact : kPictureTopFind);
    SetInputsEnabled(exact);
    L2GB->setHidden(exact);
    SetCaptions(exact ? std::span(kExactCaptions) : std::span(kNoModeCaptions));
    ZeroEdits();
    if (!exact) {
        // Both radio buttons off: an exclusive group refuses to uncheck its checked button.
        find_.buttons->setExclusive(false);
        for (QRadioButton* button : {L2RB1, L2RB2})
            button->setChecked(false);
        find_.buttons->setExclusive(true);
        s.W = 0;
    }
    s.L = 0;
    CalcL2();
}

void TL2Page::CalcL2()
{
    State& s = state_;
    const double a = fields_.Read(Dn), b = fields_.Read(Dv), c = fields_.Read(J);
    s.a = a;
    s.b = b;
    s.c = c;
    s.t = ToDouble(MultilayerThickness(a, b));
    s.D = ToDouble(MultilayerMeanDiameter(a, b));
    if (a <= 0 || b <= 0 || c <= 0)
        return;
    if (s.D > 0)
        s.k = ToDouble(MultilayerK(c, s.t, s.D));
    switch (s.mode) {
    case 1:
        s.W = fields_.Read(W);
        if (s.W <= 0)
            return;
        result_.Put(0, s.L, MultilayerInductance(s.W, s.D, s.k));
        break;
    case 2:
        s.L = fields_.Read(W);
        if (s.L <= 0)
            return;
        result_.Put(0, s.W, MultilayerTurns(s.L, s.D, s.k));
        break;
    case 3:
        s.W = fields_.Read(W);
        s.n = a;
        s.Dp = b;
        s.Dv = c;
        if (s.W <= 0 || s.n <= 0 || s.Dp <= 0 || s.Dv <= 0)
            return;
        result_.Put(0, s.L, MultilayerExact(s.W, s.n, s.Dp, s.Dv));
        break;
    default: break;
    }
}

void TL2Page::ClearL2()
{
    ZeroEdits();
    state_.W = 0;
    state_.L = 0;
}

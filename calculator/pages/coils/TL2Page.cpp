#include "TL2Page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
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
constexpr const char16_t* kTurns = u"Колличество витков W (штук)";
constexpr const char16_t* kInductance = u"Индуктивность L (мкГн)";
constexpr int kPictureLeft = 40;
constexpr int kPictureTopFind = 141;
constexpr int kPictureTopExact = 75;
// The drawings are shown at twice their named size, so that their letters can be read.
constexpr int kPictureScale = 2;
} // namespace

TL2Page::TL2Page(QWidget* parent)
    : TCalcPage(QStringLiteral("TS8"), parent), fields_(this, kFields),
      result_(MakeNumberField(this, QStringLiteral("L2L"), QStringLiteral(" "))),
      L2GB(new QGroupBox(QStringLiteral("Найти"), this)),
      L2RB1(new QRadioButton(QStringLiteral("Индуктивность"), L2GB)),
      L2RB2(new QRadioButton(QStringLiteral("Количество витков"), L2GB)),
      L2CB1(new QCheckBox(QStringLiteral("Точный расчёт индуктивности"), this)), L2W(fields_.edit(W)),
      L2Dn(fields_.edit(Dn)), L2Dv(fields_.edit(Dv)), L2J(fields_.edit(J)), L2L(result_.edit),
      L2Button(MakeClearButton(this, QStringLiteral("L2Button"))), L2Image1(MakeLabel(this, QStringLiteral("L2Image1")))
{
    L2GB->setObjectName(QStringLiteral("L2GB"));
    L2RB1->setObjectName(QStringLiteral("L2RB1"));
    L2RB2->setObjectName(QStringLiteral("L2RB2"));
    L2CB1->setObjectName(QStringLiteral("L2CB1"));
    // The result field is yellow and read-only for good.
    ShowResult(L2L, 0);
    SetInputsEnabled(false);

    auto* find = new QVBoxLayout(L2GB);
    find->setContentsMargins(12, 8, 12, 8);
    find->addWidget(L2RB1);
    find->addWidget(L2RB2);

    // Left: the check box, the "Найти" group below it and the picture, placed by position (the
    // picture moves up into the group's place while the group is hidden). Right: the fields.
    L2CB1->setGeometry(16, 24, 250, 22);
    L2GB->setGeometry(16, 52, 250, 80);
    ShowPicture(QStringLiteral("PIC34"));
    MovePicture(kPictureTopFind);

    QGridLayout* column = fields_.Column(nullptr, 230);
    int row = column->rowCount() - 1;
    column->setRowStretch(row, 0);
    column->setRowMinimumHeight(row++, 12);
    column->addWidget(result_.caption, row++, 0, 1, 2);
    column->addWidget(L2L, row++, 0);
    column->setRowMinimumHeight(row++, 16);
    column->addWidget(L2Button, row++, 0, Qt::AlignLeft);
    column->setRowStretch(row, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(300, 24, 16, 16);
    layout->addLayout(column);
    layout->addStretch(1);

    for (int i = 0; i < fields_.size(); ++i) {
        QLineEdit* edit = fields_.edit(i);
        ConnectEdit(edit, EditKind::Number, [this, edit] { CalcL2(edit); });
    }
    ConnectClick(L2RB1, [this] { CalcL2(L2RB1); });
    ConnectClick(L2RB2, [this] { CalcL2(L2RB2); });
    ConnectToggle(L2CB1, [this] { CalcL2(L2CB1); });
    ConnectClick(L2Button, [this] { ClearL2(); });
}

void TL2Page::PageOpened() { ShowPicture(QStringLiteral("PIC34")); }

void TL2Page::ShowPicture(const QString& name) { LoadPicture(L2Image1, name, NamedPictureSize(name) * kPictureScale); }

void TL2Page::MovePicture(int top)
{
    L2Image1->adjustSize();
    L2Image1->move(kPictureLeft, top);
}

void TL2Page::SetCaptions(std::initializer_list<std::pair<int, const char16_t*>> captions)
{
    for (const auto& [field, text] : captions) {
        if (field == Result)
            SetCaption(result_, QString::fromUtf16(text));
        else
            SetCaption(fields_.caption(field), fields_.edit(field), QString::fromUtf16(text));
    }
}

void TL2Page::SetInputsEnabled(bool enabled)
{
    for (int i = 0; i < fields_.size(); ++i)
        fields_.edit(i)->setEnabled(enabled);
}

// Written directly: each edit's change event runs the page routine, which finds zeros.
void TL2Page::ZeroEdits()
{
    for (QLineEdit* edit : {L2W, L2Dn, L2Dv, L2J, L2L})
        WriteFieldText(edit, QStringLiteral("0"));
}

void TL2Page::CalcL2(QObject* sender)
{
    State& s = state_;
    if (sender == L2RB1 || sender == L2RB2) {
        const bool findL = sender == L2RB1;
        s.mode = findL ? 1 : 2;
        SetInputsEnabled(true);
        SetCaptions({{W, findL ? kTurns : kInductance}, {Result, findL ? kInductance : kTurns}});
        ZeroEdits();
        s.W = 0;
        s.L = 0;
    } else if (sender == L2CB1) {
        if (L2CB1->isChecked()) {
            s.mode = 3;
            ShowPicture(QStringLiteral("PIC35"));
            MovePicture(kPictureTopExact);
            SetInputsEnabled(true);
            L2GB->hide();
            SetCaptions({{W, u"Число витков W (Штук)"},
                         {Dn, u"Число витков в один ряд (Штук)"},
                         {Dv, u"Диаметр провода Dп (мм)"},
                         {J, u"Внутренний диаметр Dв (мм)"},
                         {Result, kInductance}});
            ZeroEdits();
            s.L = 0;
        } else {
            s.mode = 0;
            ShowPicture(QStringLiteral("PIC34"));
            MovePicture(kPictureTopFind);
            SetInputsEnabled(false);
            L2GB->show();
            SetCaptions({{W, u" "},
                         {Dn, u"Наружный диаметр Dн (мм)"},
                         {Dv, u"Внутренний диаметр Dв (мм)"},
                         {J, u"Длинна намотки J (мм)"},
                         {Result, u" "}});
            ZeroEdits();
            // Both radio buttons off: an exclusive pair refuses to uncheck its checked button.
            for (QRadioButton* button : {L2RB1, L2RB2}) {
                button->setAutoExclusive(false);
                button->setChecked(false);
                button->setAutoExclusive(true);
            }
            s.W = 0;
            s.L = 0;
        }
    }

    // The calculation, on every call.
    const double a = ReadTimes(L2Dn, 1), b = ReadTimes(L2Dv, 1), c = ReadTimes(L2J, 1);
    s.a = a;
    s.b = b;
    s.c = c;
    s.t = ToDouble((XFloat(a) - XFloat(b)) / XFloat(2));
    s.D = ToDouble((XFloat(a) + XFloat(b)) / XFloat(2));
    if (a <= 0 || b <= 0 || c <= 0)
        return;
    if (s.D > 0)
        s.k = ToDouble(MultilayerK(c, s.t, s.D));
    switch (s.mode) {
    case 1:
        s.W = ReadTimes(L2W, 1);
        if (s.W <= 0)
            return;
        s.L = ToDouble(MultilayerInductance(s.W, s.D, s.k));
        WriteFieldText(L2L, FloatToText(s.L));
        break;
    case 2:
        s.L = ReadTimes(L2W, 1);
        if (s.L <= 0)
            return;
        s.W = ToDouble(MultilayerTurns(s.L, s.D, s.k));
        WriteFieldText(L2L, FloatToText(s.W));
        break;
    case 3:
        s.W = ReadTimes(L2W, 1);
        s.n = a;
        s.Dp = b;
        s.Dv = c;
        if (s.W <= 0 || s.n <= 0 || s.Dp <= 0 || s.Dv <= 0)
            return;
        s.L = ToDouble(MultilayerExact(s.W, s.n, s.Dp, s.Dv));
        WriteFieldText(L2L, FloatToText(s.L));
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

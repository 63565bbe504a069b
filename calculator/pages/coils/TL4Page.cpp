#include "TL4Page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Pictures.h"
#include "coils_formulas.h"

namespace {
enum : int { J, D, L };
constexpr FieldRow kFields[] = {
    {"L4J", u"Длина J (мм)"},
    {"L4D", u"Диаметр провода D (мм)"},
    {"L4L", u"Индуктивность L (мкГн)", nullptr, 'L', 0},
};
} // namespace

TL4Page::TL4Page(QWidget* parent)
    : TCalcPage(QStringLiteral("TS10"), parent), fields_(this, kFields), L4J(fields_.Edit(J)), L4D(fields_.Edit(D)),
      L4L(fields_.Edit(L)), L4Button(MakeClearButton(this, QStringLiteral("L4Button"))),
      L4Image1(MakeLabel(this, QStringLiteral("L4Image1")))
{
    LoadPicture(L4Image1, QStringLiteral("L4Image1"), QSize(300, 200));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(L4Image1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(L4Button));
    layout->addStretch(1);

    fields_.Connect([this] { CalcL4(); });
    ConnectClick(L4Button, [this] { ClearL4(); });
}

void TL4Page::CalcL4()
{
    State& s = state_;
    fields_.ReadSolved({&s.J, &s.D, &s.L}, s.target);
    switch (s.target) {
    case 1:
        s.J = SolveWireLength(12, -5, s.D, s.L);
        fields_.Show(J, s.J);
        break;
    case 2: fields_.Put(D, s.D, WireDiameter(s.J, s.L)); break;
    case 3: fields_.Put(L, s.L, WireInductance(s.J, s.D)); break;
    default: break;
    }
}

void TL4Page::ClearL4()
{
    state_.target = 0;
    fields_.Clear();
}

#include "TL5Page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "coils_formulas.h"

namespace {
enum : int { W, AL, L };
constexpr FieldRow kFields[] = {
    {"L5W", u"Число витков W"},
    {"L5Al", u"Справочный параметр AL (нГн / виток^2)"},
    {"L5L", u"Индуктивность L", "L5ComboBox", 'L', 0},
};
} // namespace

TL5Page::TL5Page(QWidget* parent)
    : TCalcPage(QStringLiteral("TS31"), parent), fields_(this, kFields), L5W(fields_.Edit(W)), L5Al(fields_.Edit(AL)),
      L5L(fields_.Edit(L)), L5ComboBox(fields_.Box(L)), L5Button(MakeClearButton(this, QStringLiteral("L5Button"))),
      L5Image1(MakeLabel(this, QStringLiteral("L5Image1")))
{
    LoadPicture(L5Image1, QStringLiteral("L5Image1"), QSize(260, 220));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(L5Image1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(L5Button));
    layout->addStretch(1);

    // A user's pick in the unit box is its change: the box runs the page routine.
    fields_.Connect([this] { CalcL5(); });
    ConnectClick(L5Button, [this] { ClearL5(); });
}

void TL5Page::CalcL5()
{
    State& s = state_;
    fields_.ReadSolved({&s.W, &s.AL, &s.L}, s.target);
    switch (s.target) {
    case 1: fields_.Put(W, s.W, CoreTurns(s.L, s.AL)); break;
    case 2: fields_.Put(AL, s.AL, CoreAL(s.L, s.W)); break;
    case 3: {
        // Worked out directly in the box's unit.
        const double shown = ToDouble(CoreInductance(s.W, s.AL, fields_.Factor(L)));
        s.L = ToDouble(XFloat(shown) * XFloat(fields_.Factor(L)));
        fields_.ShowInUnit(L, shown);
        break;
    }
    default: break;
    }
}

void TL5Page::ClearL5()
{
    state_.target = 0;
    fields_.Clear();
}

#include "TOmPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Pictures.h"
#include "ProFun/Zeros.h"
#include "resistive_formulas.h"

namespace {
enum : int { V, I, R, P };
constexpr FieldRow kFields[] = {
    {"OmV", u"Напряжение V", "OmCBV", 'U', 1, u"Вольт"},
    {"OmI", u"Ток A", "OmCBI", 'I', 2},
    {"OmRn", u"Сопротивление Rн", "OmCBRn", 'R', 0},
    {"OmW", u"Мощность W", "OmCBW", 'W', 1},
};
} // namespace

TOmPage::TOmPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS15"), parent), fields_(this, kFields), OmV(fields_.Edit(V)), OmI(fields_.Edit(I)),
      OmRn(fields_.Edit(R)), OmW(fields_.Edit(P)), OmCBV(fields_.Box(V)), OmCBI(fields_.Box(I)), OmCBRn(fields_.Box(R)),
      OmCBW(fields_.Box(P)), OmButton(MakeClearButton(this, QStringLiteral("OmButton"))),
      OmImage1(MakeLabel(this, QStringLiteral("OmImage1")))
{
    LoadPicture(OmImage1, QStringLiteral("OmImage1"), QSize(400, 250));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(OmImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(OmButton));
    layout->addStretch(1);

    // The edits go through the shared change handler; each box has its own unit routine.
    fields_.Connect([this] { CalcOm(); }, [this](int i) { OmUnitChanged(fields_.Box(i)); });
    ConnectClick(OmButton, [this] { ClearOm(); });
}

void TOmPage::OmUnitChanged(QComboBox* combo)
{
    fields_.StoreFactor(fields_.IndexOfBox(combo));
    if (state_.first != 0)
        CalcOm();
}

void TOmPage::CalcOm()
{
    State& s = state_;
    s.V = fields_.ReadStored(V);
    s.I = fields_.ReadStored(I);
    s.R = fields_.ReadStored(R);
    s.P = fields_.ReadStored(P);
    if (s.first == 0) {
        const std::uint16_t pair = FindTwoZeros({s.V, s.I, s.R, s.P});
        s.first = pair & 0xFF;
        s.second = pair >> 8;
    }
    // Both targets in their order: the first is written before the second is worked out, so
    // it stays written when the second fails.
    switch (s.first * 10 + s.second) {
    case 12:
        fields_.Put(V, s.V, OhmVoltageFromRP(s.R, s.P));
        fields_.Put(I, s.I, OhmCurrentFromRP(s.R, s.P));
        break;
    case 13:
        fields_.Put(V, s.V, OhmVoltageFromIP(s.I, s.P));
        fields_.Put(R, s.R, OhmResistanceFromIP(s.I, s.P));
        break;
    case 14:
        fields_.Put(V, s.V, OhmVoltageFromIR(s.I, s.R));
        fields_.Put(P, s.P, OhmPowerFromIR(s.I, s.R));
        break;
    case 23:
        fields_.Put(I, s.I, OhmCurrentFromVP(s.V, s.P));
        fields_.Put(R, s.R, OhmResistanceFromVP(s.V, s.P));
        break;
    case 24:
        fields_.Put(I, s.I, OhmCurrentFromVR(s.V, s.R));
        fields_.Put(P, s.P, OhmPowerFromVR(s.V, s.R));
        break;
    case 34:
        fields_.Put(R, s.R, OhmResistanceFromVI(s.V, s.I));
        fields_.Put(P, s.P, OhmPowerFromVI(s.V, s.I));
        break;
    default: break;
    }
}

void TOmPage::ClearOm()
{
    state_.first = 0;
    state_.second = 0;
    fields_.Clear(); // also puts the stored factors back to the start units' 1.0
}

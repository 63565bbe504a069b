#include "TCDPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "ProFun/Units.h"
#include "ProFun/Zeros.h"
#include "resistive_formulas.h"

namespace {
enum : int { In, Un, Uv, F, C };
constexpr FieldRow kFields[] = {
    {"CDIn", u"Ток нагрузки Iн", "CDCBIn", 'I', 2},
    {"CDUn", u"Напряжение нагрузки Uн", "CDCBUn", 'U', 1, u"Вольт"},
    {"CDUv", u"Входное напряжение Uв", "CDCBUv", 'U', 1, u"Вольт"},
    {"CDF", u"Частота", "CDCBF", 'F', 0},
    {"CDC", u"Ёмкость С", "CDCBC", 'C', 2},
};
} // namespace

TCDPage::TCDPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS18"), parent), fields_(this, kFields), CDIn(fields_.Edit(In)), CDUn(fields_.Edit(Un)),
      CDUv(fields_.Edit(Uv)), CDF(fields_.Edit(F)), CDC(fields_.Edit(C)), CDCBIn(fields_.Box(In)),
      CDCBUn(fields_.Box(Un)), CDCBUv(fields_.Box(Uv)), CDCBF(fields_.Box(F)), CDCBC(fields_.Box(C)),
      CDButton(MakeClearButton(this, QStringLiteral("CDButton"))), CDImage1(MakeLabel(this, QStringLiteral("CDImage1")))
{
    LoadPicture(CDImage1, QStringLiteral("CDImage1"), QSize(400, 250));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(CDImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(CDButton));
    layout->addStretch(1);

    fields_.Connect([this] { CalcCD(); });
    ConnectClick(CDButton, [this] { ClearCD(); });
}

void TCDPage::CalcCD()
{
    State& s = state_;
    const double lastUn = s.Un, lastUv = s.Uv;
    s.In = fields_.Read(In);
    s.Un = fields_.Read(Un);
    s.Uv = fields_.Read(Uv);
    s.F = fields_.Read(F);
    s.C = fields_.Read(C);
    // A computed voltage takes part in the check with its last computed value: its text read in
    // a unit just picked for it is not a voltage anybody typed.
    if (s.target == 2)
        s.Un = lastUn;
    else if (s.target == 3)
        s.Uv = lastUv;
    // A load voltage not below the input voltage is only marked, before anything else.
    if (s.Un > 0 && s.Uv > 0 && s.Un >= s.Uv) {
        fields_.Paint(Un, FieldRole::Marked);
        return;
    }
    // The mark goes; a computed Un keeps its result colour.
    fields_.Paint(Un, s.target == 2 ? FieldRole::Result : FieldRole::Input);
    if (s.target == 0)
        s.target = FindOnlyZero({s.In, s.Un, s.Uv, s.F, s.C});
    switch (s.target) {
    case 1: fields_.Put(In, s.In, QuenchCurrent(s.Un, s.Uv, s.F, s.C)); break;
    case 2: fields_.Put(Un, s.Un, QuenchLoadVoltage(s.In, s.Uv, s.F, s.C)); break;
    case 3: fields_.Put(Uv, s.Uv, QuenchInputVoltage(s.In, s.Un, s.F, s.C)); break;
    case 4: fields_.Put(F, s.F, QuenchFrequency(s.In, s.Un, s.Uv, s.C)); break;
    case 5: fields_.Put(C, s.C, QuenchCapacitance(s.In, s.Un, s.Uv, s.F)); break;
    default: break;
    }
}

void TCDPage::ClearCD()
{
    state_.target = 0;
    fields_.Clear(); // CDUn back to the window colour too
}

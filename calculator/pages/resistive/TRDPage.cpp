#include "TRDPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Pictures.h"
#include "ProFun/Zeros.h"
#include "resistive_formulas.h"

namespace {
enum : int { Uv, Un, In, Rd };
constexpr FieldRow kFields[] = {
    {"RDUv", u"Входное Uв (Вольт)", "RDCBUv", 'U', 1, u"Вольт"},
    {"RDU", u"Выходное Uн (Вольт)", "RDCBU", 'U', 1, u"Вольт"},
    {"RDI", u"Ток Iн (Ампер)", "RDCBI", 'I', 2},
    {"RDR", u"Сопротивление Rд (Ом)", "RDCBR", 'R', 0},
};
} // namespace

TRDPage::TRDPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS17"), parent), fields_(this, kFields), RDUv(fields_.Edit(Uv)), RDU(fields_.Edit(Un)),
      RDI(fields_.Edit(In)), RDR(fields_.Edit(Rd)), RDCBUv(fields_.Box(Uv)), RDCBU(fields_.Box(Un)),
      RDCBI(fields_.Box(In)), RDCBR(fields_.Box(Rd)), RDButton(MakeClearButton(this, QStringLiteral("RDButton"))),
      RDLabel1(
          MakeLabel(this, QStringLiteral("RDLabel1"), QStringLiteral("Рассеваемая мощность сопротивления Rд (Вт)"))),
      RDLabel2(MakeLabel(this, QStringLiteral("RDLabel2"), QStringLiteral("W = "))),
      RDImage1(MakeLabel(this, QStringLiteral("RDImage1")))
{
    LoadPicture(RDImage1, QStringLiteral("RDImage1"), QSize(400, 250));
    RDLabel2->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The picture with the power below it at left, the four fields in a column at right.
    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(RDImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    left->addSpacing(18);
    left->addWidget(RDLabel1);
    left->addWidget(RDLabel2);
    left->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addLayout(left);
    layout->addLayout(fields_.Column(RDButton));
    layout->addStretch(1);

    fields_.Connect([this] { CalcRD(); });
    ConnectClick(RDButton, [this] { ClearRD(); });
}

void TRDPage::CalcRD()
{
    State& s = state_;
    const double lastUv = s.Uv, lastUn = s.Un;
    s.Uv = fields_.Read(Uv);
    s.Un = fields_.Read(Un);
    s.In = fields_.Read(In);
    s.Rd = fields_.Read(Rd);
    // A computed voltage takes part in the check with its last computed value: its text read in
    // a unit just picked for it is not a voltage anybody typed.
    if (s.target == 1)
        s.Uv = lastUv;
    else if (s.target == 2)
        s.Un = lastUn;
    // An input voltage below the load voltage is only marked, before anything else is decided.
    if (s.Uv < s.Un && s.Uv > 0) {
        fields_.Paint(Uv, FieldRole::Marked);
        return;
    }
    // The mark goes; a computed Uv keeps its result colour.
    fields_.Paint(Uv, s.target == 1 ? FieldRole::Result : FieldRole::Input);
    if (s.target == 0)
        s.target = FindOnlyZero({s.Uv, s.Un, s.In, s.Rd});
    switch (s.target) {
    case 1: fields_.Put(Uv, s.Uv, DropInputVoltage(s.Un, s.In, s.Rd)); break;
    case 2: fields_.Put(Un, s.Un, DropLoadVoltage(s.Uv, s.In, s.Rd)); break;
    case 3: fields_.Put(In, s.In, DropCurrent(s.Uv, s.Un, s.Rd)); break;
    case 4: fields_.Put(Rd, s.Rd, DropResistance(s.Uv, s.Un, s.In)); break;
    default: return;
    }
    RDLabel2->setText(QStringLiteral("W = ") + FloatToText(ToDouble(DropPower(s.In, s.Rd))));
}

void TRDPage::ClearRD()
{
    state_.target = 0;
    fields_.Clear(); // RDUv back to the window colour too
    RDLabel2->setText(QStringLiteral("W = "));
}

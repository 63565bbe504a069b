#include "TLTorPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "ProFun/Zeros.h"
#include "coils_formulas.h"

namespace {
enum : int { W, M, Dn, Dv, H, L };
constexpr FieldRow kFields[] = {
    {"LTorW", u"Количество витков W (штук)"},
    {"LTorM", u"Магнитная проницаемость М"},
    {"LTorDn", u"Наружный диаметр Dн (мм)"},
    {"LTorDv", u"Внутренний диаметр Dв (мм)"},
    {"LTorH", u"Высота H (мм)"},
    {"LTorL", u"Индуктивность L (мкГн)"},
};
} // namespace

TLTorPage::TLTorPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS11"), parent), fields_(this, kFields), LTorW(fields_.Edit(W)), LTorM(fields_.Edit(M)),
      LTorDn(fields_.Edit(Dn)), LTorDv(fields_.Edit(Dv)), LTorH(fields_.Edit(H)), LTorL(fields_.Edit(L)),
      LTorButton(MakeClearButton(this, QStringLiteral("LTorButton"))),
      LTorImage1(MakeLabel(this, QStringLiteral("LTorImage1")))
{
    LoadPicture(LTorImage1, QStringLiteral("LTorImage1"), QSize(300, 260));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(LTorImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(LTorButton));
    layout->addStretch(1);

    fields_.Connect([this] { CalcLTor(); });
    ConnectClick(LTorButton, [this] { ClearLTor(); });
}

void TLTorPage::CalcLTor()
{
    State& s = state_;
    s.W = fields_.Read(W);
    s.M = fields_.Read(M);
    s.Dn = fields_.Read(Dn);
    s.Dv = fields_.Read(Dv);
    s.H = fields_.Read(H);
    s.L = fields_.Read(L);
    s.S = ToDouble(XFloat(s.Dn) + XFloat(s.Dv));
    s.Delta = ToDouble(XFloat(s.Dn) - XFloat(s.Dv));

    // The outer diameter not above the inner one is flagged, not refused.
    if (s.Dn != 0)
        PaintBase(LTorDn, s.Dn <= s.Dv ? kMarkColor : WindowColor());

    if (s.target == 0)
        s.target = FindOnlyZero({s.W, s.M, s.Dn, s.Dv, s.H, s.L});
    const XFloat w = s.W, mu = s.M, dn = s.Dn, dv = s.Dv, h = s.H, l = s.L, sum = s.S, delta = s.Delta;
    switch (s.target) {
    case 1: fields_.Put(W, s.W, RingTurns(l, sum, mu, delta, h)); break;
    case 2: fields_.Put(M, s.M, RingPermeability(l, sum, w, delta, h)); break;
    case 3: fields_.Put(Dn, s.Dn, RingOuter(RingRatio(w, mu, h, l), dv)); break;
    case 4: fields_.Put(Dv, s.Dv, RingInner(RingRatio(w, mu, h, l), dn)); break;
    case 5: fields_.Put(H, s.H, RingHeight(l, sum, w, mu, delta)); break;
    case 6: fields_.Put(L, s.L, RingInductance(w, mu, delta, h, sum)); break;
    default: break;
    }
}

void TLTorPage::ClearLTor()
{
    state_.target = 0;
    fields_.Clear();
}

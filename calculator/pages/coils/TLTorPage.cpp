#include "TLTorPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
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

void PaintBase(QLineEdit* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}
} // namespace

TLTorPage::TLTorPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS11"), parent), fields_(this, kFields), LTorW(fields_.edit(W)), LTorM(fields_.edit(M)),
      LTorDn(fields_.edit(Dn)), LTorDv(fields_.edit(Dv)), LTorH(fields_.edit(H)), LTorL(fields_.edit(L)),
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
        PaintBase(LTorDn, s.Dn <= s.Dv ? QColor(255, 0, 0) : WindowColor());

    if (s.target == 0)
        s.target = FindOnlyZero({s.W, s.M, s.Dn, s.Dv, s.H, s.L});
    const XFloat w = s.W, mu = s.M, dn = s.Dn, dv = s.Dv, h = s.H, l = s.L, sum = s.S, delta = s.Delta;
    switch (s.target) {
    case 1:
        s.W = ToDouble(RingTurns(l, sum, mu, delta, h));
        fields_.Show(W, s.W);
        break;
    case 2:
        s.M = ToDouble(RingPermeability(l, sum, w, delta, h));
        fields_.Show(M, s.M);
        break;
    case 3:
        s.Dn = ToDouble(RingOuter(RingRatio(w, mu, h, l), dv));
        fields_.Show(Dn, s.Dn);
        break;
    case 4:
        s.Dv = ToDouble(RingInner(RingRatio(w, mu, h, l), dn));
        fields_.Show(Dv, s.Dv);
        break;
    case 5:
        s.H = ToDouble(RingHeight(l, sum, w, mu, delta));
        fields_.Show(H, s.H);
        break;
    case 6:
        s.L = ToDouble(RingInductance(w, mu, delta, h, sum));
        fields_.Show(L, s.L);
        break;
    default: break;
    }
}

void TLTorPage::ClearLTor()
{
    state_.target = 0;
    fields_.Clear();
}

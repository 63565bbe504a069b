#include "TL1Page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/Pictures.h"

namespace {
constexpr FieldRow kFields[] = {
    {"LW1", u"Число витков W (штук)"},
    {"LDk1", u"Диаметр каркаса Dк (мм)"},
    {"LDp1", u"Диаметр провода Dп (мм)"},
    {"LJ1", u"Длина намотки J (мм)"},
    {"LL1", u"Индуктивность L (мкГн)", nullptr, 'L', 0},
};
} // namespace

TL1Page::TL1Page(QWidget* parent)
    : TCalcPage(QStringLiteral("TS7"), parent), fields_(this, kFields), LW1(fields_.Edit(SingleLayerCoil::W)),
      LDk1(fields_.Edit(SingleLayerCoil::Dk)), LDp1(fields_.Edit(SingleLayerCoil::Dp)),
      LJ1(fields_.Edit(SingleLayerCoil::J)), LL1(fields_.Edit(SingleLayerCoil::L)),
      LCB1(new QCheckBox(QStringLiteral("Виток к витку"), this)),
      LGB1(MakeGroup(this, QStringLiteral("LGB1"), QStringLiteral("Предельные значения"))),
      LLabel1(MakeLabel(LGB1, QStringLiteral("LLabel1"), SingleLayerCoil::StartRatioText())),
      LLabel2(MakeLabel(LGB1, QStringLiteral("LLabel2"), QStringLiteral("J < W*Dп"))),
      L1Button(MakeClearButton(this, QStringLiteral("L1Button"))),
      L1Image1(MakeLabel(this, QStringLiteral("L1Image1"))),
      coil_(SingleLayerCoil::Variant::Page, fields_, LCB1, LLabel1, LLabel2)
{
    LCB1->setObjectName(QStringLiteral("LCB1"));
    LLabel1->setToolTip(QStringLiteral("В пределах 0.45-2.5 погрешность вычисления составляет 1%"));
    LoadPicture(L1Image1, QStringLiteral("L1Image1"), QSize(260, 300));

    auto* limits = new QVBoxLayout(LGB1);
    limits->setContentsMargins(12, 8, 12, 10);
    limits->addWidget(LLabel1);
    limits->addWidget(LLabel2);

    // The coil drawing with the limits below it at left, the fields in a column at right.
    auto* left = new QVBoxLayout;
    left->setSpacing(16);
    left->addWidget(L1Image1, 0, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(LGB1);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addLayout(fields_.Column({.stretch = false}));
    right->addWidget(LCB1);
    right->addSpacing(4);
    right->addWidget(L1Button, 0, Qt::AlignLeft);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->addStretch(1);

    fields_.Connect([this] { CalcL1(); });
    ConnectToggle(LCB1, [this] { CalcL1(); });
    ConnectClick(L1Button, [this] { ClearL1(); });
}

#include "TLCFPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Pictures.h"

namespace {
enum : int { C, L, F };
constexpr FieldRow kFields[] = {
    {"LCFC", u"Ёмкость С", "LCFCBC", 'C', 0},
    {"LCFL", u"Индуктивность L", "LCFCBL", 'L', 0},
    {"LCFF", u"Частота F", "LCFCBF", 'F', 2},
};
} // namespace

TLCFPage::TLCFPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS1"), parent), fields_(this, kFields), LCFC(fields_.Edit(C)), LCFL(fields_.Edit(L)),
      LCFF(fields_.Edit(F)), LCFCBC(fields_.Box(C)), LCFCBL(fields_.Box(L)), LCFCBF(fields_.Box(F)),
      LCFButton(MakeClearButton(this, QStringLiteral("LCFButton"))),
      LCFImage1(MakeLabel(this, QStringLiteral("LCFImage1")))
{
    LoadPicture(LCFImage1, QStringLiteral("LCFImage1"), QSize(400, 250));

    // The picture at left, the three fields with their units in a column at right.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(LCFImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(LCFButton));
    layout->addStretch(1);

    fields_.Connect([this] { CalcLCF(); });
    ConnectClick(LCFButton, [this] { ClearLCF(); });
}

void TLCFPage::CalcLCF() { CalcLcGroup(fields_, state_); }

void TLCFPage::ClearLCF() { ClearLcGroup(fields_, state_); }

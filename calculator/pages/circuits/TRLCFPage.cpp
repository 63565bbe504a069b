#include "TRLCFPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "ProFun/Units.h"
#include "ProFun/Zeros.h"
#include "circuits_formulas.h"

namespace {
enum : int { L, F, X };
constexpr FieldRow kCoil[] = {
    {"RLCFLL", u"Индуктивность катушки L", "RLCFLCBL", 'L', 0},
    {"RLCFLF", u"Частота F", "RLCFLCBF", 'F', 2},
    {"RLCFLRxl", u"Реактивное сопротивление Rxl", "RLCFLCBRxl", 'R', 0},
};
enum : int { R, Z };
constexpr FieldRow kExtra[] = {
    {"RLCFLR", u"Активное сопротивление катушки R", "RLCFLCBR", 'R', 0},
    {"RLCFLRRxl", u"Полное сопротивление катушки", "RLCFLCBRRxl", 'R', 0},
};
enum : int { C };
constexpr FieldRow kCapacitor[] = {
    {"RLCFCC", u"Ёмкость C", "RLCFCCBC", 'C', 2},
    {"RLCFCF", u"Частота F", "RLCFCCBF", 'F', 2},
    {"RLCFCRxc", u"Реактивное сопротивление Rxc", "RLCFCCBRxc", 'R', 0},
};

// A group in one row: its fields with the clear button below them, then the extra fields (if
// any), then its picture.
void LayOutGroup(QGroupBox* group, QLayout* fields, QWidget* extra, QLabel* picture)
{
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(20);
    layout->addLayout(fields);
    if (extra)
        layout->addWidget(extra, 0, Qt::AlignTop);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addStretch(1);
}
} // namespace

TRLCFPage::TRLCFPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS23"), parent),
      RLCFLGB(MakeGroup(this, QStringLiteral("RLCFLGB"), QStringLiteral("L"))),
      RLCFCGB(MakeGroup(this, QStringLiteral("RLCFCGB"), QStringLiteral("C"))),
      RLCFLGB1(MakeGroup(RLCFLGB, QStringLiteral("RLCFLGB1"), QStringLiteral("Дополнительно"))), coil_(RLCFLGB, kCoil),
      extra_(RLCFLGB1, kExtra), capacitor_(RLCFCGB, kCapacitor), RLCFLL(coil_.Edit(L)), RLCFLF(coil_.Edit(F)),
      RLCFLRxl(coil_.Edit(X)), RLCFLR(extra_.Edit(R)), RLCFLRRxl(extra_.Edit(Z)), RLCFLCBL(coil_.Box(L)),
      RLCFLCBF(coil_.Box(F)), RLCFLCBRxl(coil_.Box(X)), RLCFLCBR(extra_.Box(R)), RLCFLCBRRxl(extra_.Box(Z)),
      RLCFLButton(MakeClearButton(RLCFLGB, QStringLiteral("RLCFLButton"))),
      RLCFLImage(MakeLabel(RLCFLGB, QStringLiteral("RLCFLImage"))), RLCFCC(capacitor_.Edit(C)),
      RLCFCF(capacitor_.Edit(F)), RLCFCRxc(capacitor_.Edit(X)), RLCFCCBC(capacitor_.Box(C)),
      RLCFCCBF(capacitor_.Box(F)), RLCFCCBRxc(capacitor_.Box(X)),
      RLCFCButton(MakeClearButton(RLCFCGB, QStringLiteral("RLCFCButton"))),
      RLCFCImage(MakeLabel(RLCFCGB, QStringLiteral("RLCFCImage")))
{
    // The impedance is an output only: it starts read-only.
    RLCFLRRxl->setReadOnly(true);
    LoadPicture(RLCFLImage, QStringLiteral("RLCFLImage"), QSize(120, 100));
    LoadPicture(RLCFCImage, QStringLiteral("RLCFCImage"), QSize(120, 100));

    auto* extra = new QVBoxLayout(RLCFLGB1);
    extra->setContentsMargins(10, 8, 10, 8);
    extra->addLayout(extra_.Column(nullptr, 150));
    LayOutGroup(RLCFLGB, coil_.Column(RLCFLButton, 150), RLCFLGB1, RLCFLImage);
    LayOutGroup(RLCFCGB, capacitor_.Column(RLCFCButton, 150), nullptr, RLCFCImage);

    // The coil's group above the capacitor's.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(RLCFLGB);
    layout->addWidget(RLCFCGB);
    layout->addStretch(1);

    coil_.Connect([this] { CalcRLCFL(); });
    extra_.Connect([this] { CalcRLCFL(); });
    capacitor_.Connect([this] { CalcRLCFC(); });
    ConnectClick(RLCFLButton, [this] { ClearRLCFL(); });
    ConnectClick(RLCFCButton, [this] { ClearRLCFC(); });
}

void TRLCFPage::CalcRLCFL()
{
    State& s = state_;
    s.L = coil_.Read(L);
    s.F = coil_.Read(F);
    s.X = coil_.Read(X);
    s.R = extra_.Read(R);
    extra_.StoreFactor(Z); // the impedance's text is never read, only its unit
    if (s.coilTarget == 0)
        s.coilTarget = FindOnlyZero({s.L, s.F, s.X});
    switch (s.coilTarget) {
    case 1: coil_.Put(L, s.L, CoilFromReactance(s.X, s.F)); break;
    case 2: coil_.Put(F, s.F, CoilFromReactance(s.X, s.L)); break;
    case 3: coil_.Put(X, s.X, CoilReactance(s.L, s.F)); break;
    default: return;
    }
    extra_.Show(Z, ToDouble(CoilImpedance(s.R, s.X)));
}

void TRLCFPage::CalcRLCFC()
{
    State& s = state_;
    capacitor_.ReadSolved({&s.C, &s.Fc, &s.Xc}, s.capacitorTarget);
    switch (s.capacitorTarget) {
    case 1: capacitor_.Put(C, s.C, CapacitorRelation(s.Fc, s.Xc)); break;
    case 2: capacitor_.Put(F, s.Fc, CapacitorRelation(s.C, s.Xc)); break;
    case 3: capacitor_.Put(X, s.Xc, CapacitorRelation(s.Fc, s.C)); break;
    default: break;
    }
}

void TRLCFPage::ClearRLCFL()
{
    state_.coilTarget = 0;
    // Like every cleared field, the impedance is left editable until the next result is written.
    coil_.Clear();
    extra_.Clear();
}

void TRLCFPage::ClearRLCFC()
{
    state_.capacitorTarget = 0;
    capacitor_.Clear();
}

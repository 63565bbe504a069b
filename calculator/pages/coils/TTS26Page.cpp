#include "TTS26Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/Pictures.h"
#include "ProFun/Zeros.h"
#include "coils_formulas.h"

namespace {
enum : int { C, L, F };
constexpr FieldRow kCircuit[] = {
    {"TS26C", u"Ёмкость C", "TS26CCB", 'C', 0},
    {"TS26L", u"Индуктивность L", "TS26LCB", 'L', 0},
    {"TS26F", u"Частота F", "TS26FCB", 'F', 2},
};

enum : int { WaveF, WaveT, WaveJ, WaveJ4 };
constexpr FieldRow kWave[] = {
    {"TS26EditF", u"Частота F", "TS26CBF", 'F', 2},
    {"TS26EditT", u"Период T", "TS26CBT", 'T', 1},
    {"TS26EditJ", u"Длина волны", "TS26CBJ", 'J', 2},
    {"TS26EditJ4", u"Длина четверть волны", "TS26CBJ4", 'J', 2},
};

constexpr FieldRow kCoil[] = {
    {"TS26W", u"Число витков W (штук)"}, {"TS26Dk", u"Диаметр каркаса Dк (мм)"}, {"TS26Dp", u"Диаметр провода Dп (мм)"},
    {"TS26J", u"Длина намотки J (мм)"},  {"TS26Ll", u"Индуктивность L (мкГн)"},
};

constexpr int kEditWidth = 112;

// A number field that is never shown, its caption label neither.
QLineEdit* MakeHiddenField(QWidget* page, const QString& name, const QString& caption)
{
    const LabeledField field = MakeNumberField(page, name, caption);
    field.edit->hide();
    field.caption->hide();
    return field.edit;
}

// A group's picture above its fields.
QVBoxLayout* GroupLayout(QGroupBox* group, QLabel* picture)
{
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addWidget(picture, 0, Qt::AlignHCenter | Qt::AlignTop);
    return layout;
}
} // namespace

TTS26Page::TTS26Page(QWidget* parent)
    : TCalcPage(QStringLiteral("TS26"), parent), lc_(this, kCircuit), wave_(this, kWave), coilFields_(this, kCoil),
      TS26GB1(MakeGroup(this, QStringLiteral("TS26GB1"), QStringLiteral("Колебательный контур"))),
      TS26GB2(MakeGroup(this, QStringLiteral("TS26GB2"), QStringLiteral("Характеристики волны"))),
      TS26GB3(MakeGroup(this, QStringLiteral("TS26GB3"), QStringLiteral("Катушка (индуктивность L)"))),
      TS26C(lc_.Edit(C)), TS26L(lc_.Edit(L)), TS26F(lc_.Edit(F)), TS26CCB(lc_.Box(C)), TS26LCB(lc_.Box(L)),
      TS26FCB(lc_.Box(F)), TS26Button1(MakeClearButton(this, QStringLiteral("TS26Button1"))),
      TS26Image1(MakeLabel(this, QStringLiteral("TS26Image1"))), TS26EditF(wave_.Edit(WaveF)),
      TS26EditT(wave_.Edit(WaveT)), TS26EditJ(wave_.Edit(WaveJ)), TS26EditJ4(wave_.Edit(WaveJ4)),
      TS26CBF(wave_.Box(WaveF)), TS26CBT(wave_.Box(WaveT)), TS26CBJ(wave_.Box(WaveJ)), TS26CBJ4(wave_.Box(WaveJ4)),
      TS26Button2(MakeClearButton(this, QStringLiteral("TS26Button2"))),
      TS26Image2(MakeLabel(this, QStringLiteral("TS26Image2"))), TS26W(coilFields_.Edit(SingleLayerCoil::W)),
      TS26Dk(coilFields_.Edit(SingleLayerCoil::Dk)), TS26Dp(coilFields_.Edit(SingleLayerCoil::Dp)),
      TS26J(coilFields_.Edit(SingleLayerCoil::J)), TS26Ll(coilFields_.Edit(SingleLayerCoil::L)),
      TS26Step(MakeHiddenField(this, QStringLiteral("TS26Step"), QStringLiteral("Шаг L (мм)"))),
      TS26ChB1(new QCheckBox(QStringLiteral("Виток к витку"), this)),
      TS26GB31(MakeGroup(this, QStringLiteral("TS26GB31"), QStringLiteral("Предельные значения"))),
      TS26Label1(MakeLabel(TS26GB31, QStringLiteral("TS26Label1"), SingleLayerCoil::StartRatioText())),
      TS26Label2(MakeLabel(TS26GB31, QStringLiteral("TS26Label2"), QStringLiteral("J < W*Dп"))),
      TS26Button3(MakeClearButton(this, QStringLiteral("TS26Button3"))),
      TS26Image3(MakeLabel(this, QStringLiteral("TS26Image3"))),
      coil_(SingleLayerCoil::Variant::Extended, coilFields_, TS26ChB1, TS26Label1, TS26Label2)
{
    TS26C->setToolTip(QStringLiteral("Ёмкость колебательного контура"));
    TS26L->setToolTip(QStringLiteral("Индуктивность колебательного контура"));
    TS26F->setToolTip(QStringLiteral("Частота колебательного контура"));
    TS26ChB1->setObjectName(QStringLiteral("TS26ChB1"));
    TS26Label1->setToolTip(QStringLiteral("В пределах 0.45-2.5 погрешность вычисления составляет 1%"));
    // Room for a ratio of 15 digits, so the group does not grow while the user types.
    TS26Label1->setMinimumWidth(
        TS26Label1->fontMetrics().horizontalAdvance(QStringLiteral("0.45 < 0,000000000000000 < 2.5")));

    // Drawn for this page's narrow groups, so their letters are as large as the captions'.
    LoadPicture(TS26Image1, QStringLiteral("TS26Image1"), QSize(200, 175));
    LoadPicture(TS26Image2, QStringLiteral("TS26Image2"), QSize(200, 125));
    LoadPicture(TS26Image3, QStringLiteral("TS26Image3"), QSize(200, 160));

    QVBoxLayout* circuit = GroupLayout(TS26GB1, TS26Image1);
    circuit->addLayout(lc_.Column(TS26Button1, kEditWidth));
    QVBoxLayout* waves = GroupLayout(TS26GB2, TS26Image2);
    waves->addLayout(wave_.Column(TS26Button2, kEditWidth));

    auto* limits = new QVBoxLayout(TS26GB31);
    limits->setContentsMargins(8, 4, 8, 6);
    limits->setSpacing(2);
    limits->addWidget(TS26Label1);
    limits->addWidget(TS26Label2);
    QVBoxLayout* coil = GroupLayout(TS26GB3, TS26Image3);
    coil->setSpacing(6);
    coil->addLayout(coilFields_.Column({.gap = 4, .verticalSpacing = 1, .stretch = false}));
    // The check box and "Очистить" share a row, so the group fits the page with one tab row.
    auto* checkAndClear = new QHBoxLayout;
    checkAndClear->addWidget(TS26ChB1);
    checkAndClear->addStretch(1);
    checkAndClear->addWidget(TS26Button3);
    coil->addLayout(checkAndClear);
    coil->addWidget(TS26GB31);
    coil->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 10, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(TS26GB1, 0, Qt::AlignTop);
    layout->addWidget(TS26GB2, 0, Qt::AlignTop);
    layout->addWidget(TS26GB3);

    lc_.Connect([this] { CalcTS26LC(); });
    wave_.Connect([this] { CalcTS26Wave(); });
    coilFields_.Connect([this] { CalcTS26Coil(); });
    ConnectEdit(TS26Step, EditKind::Number, [this] { CalcTS26Coil(); });
    ConnectToggle(TS26ChB1, [this] { CalcTS26Coil(); });
    ConnectClick(TS26Button1, [this] { ClearTS26LC(); });
    ConnectClick(TS26Button2, [this] { ClearTS26Wave(); });
    ConnectClick(TS26Button3, [this] { ClearTS26Coil(); });
}

void TTS26Page::CalcTS26Wave()
{
    WaveState& s = waveState_;
    s.F = wave_.Read(WaveF);
    s.T = wave_.Read(WaveT);
    s.lambda = wave_.Read(WaveJ);
    s.quarter = wave_.Read(WaveJ4);
    if (s.source == 0)
        s.source = FindOnlyPositive({s.F, s.T, s.lambda, s.quarter});
    switch (s.source) {
    case 1:
        s.T = ToDouble(WavePeriod(s.F));
        s.lambda = ToDouble(WaveLength(s.F));
        s.quarter = ToDouble(WaveQuarter(s.F));
        wave_.Show(WaveT, s.T);
        wave_.Show(WaveJ, s.lambda);
        wave_.Show(WaveJ4, s.quarter);
        break;
    case 2:
        s.F = ToDouble(WaveFrequency(s.T));
        s.lambda = ToDouble(WaveLength(s.F));
        s.quarter = ToDouble(WaveQuarter(s.F));
        wave_.Show(WaveF, s.F);
        wave_.Show(WaveJ, s.lambda);
        wave_.Show(WaveJ4, s.quarter);
        break;
    case 3:
        s.F = ToDouble(WaveFrequencyOfLength(s.lambda));
        s.T = ToDouble(WavePeriod(s.F));
        s.quarter = ToDouble(WaveQuarter(s.F));
        wave_.Show(WaveF, s.F);
        wave_.Show(WaveT, s.T);
        wave_.Show(WaveJ4, s.quarter);
        break;
    case 4:
        s.F = ToDouble(WaveFrequencyOfQuarter(s.quarter));
        s.T = ToDouble(WavePeriod(s.F));
        s.lambda = ToDouble(WaveLength(s.F));
        wave_.Show(WaveF, s.F);
        wave_.Show(WaveT, s.T);
        wave_.Show(WaveJ, s.lambda);
        break;
    default: break;
    }
}

void TTS26Page::ClearTS26Wave()
{
    waveState_.source = 0;
    wave_.Clear();
}

#include "TRoPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/OrderedSteps.h"
#include "ProFun/Pictures.h"
#include "meters_formulas.h"

namespace {
enum : int { Ru, Iu, Uu }; // head_
enum : int { E, Ro };      // extension_
constexpr FieldRow kHead[] = {
    {"RoRu", u"Сопротивление", "RoRuCB", 'R', 0},
    {"RoIu", u"Максимальный ток", "RoIuCB", 'I', 2},
    {"RoUu", u"Напряжение", "RoUuCB", 'U', 1, u"Вольт"},
};
constexpr FieldRow kExtension[] = {
    {"RoE", u"Измеряемое напряжение E", "RoECB", 'U', 1, u"Вольт"},
    {"RoR", u"Сопротивление Ro", "RoRCB", 'R', 0},
};
const QString kUnknown = QStringLiteral("??");

} // namespace

TRoPage::TRoPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS25"), parent), head_(this, kHead), extension_(this, kExtension), RoRu(head_.Edit(Ru)),
      RoIu(head_.Edit(Iu)), RoUu(head_.Edit(Uu)), RoE(extension_.Edit(E)), RoR(extension_.Edit(Ro)),
      RoRuCB(head_.Box(Ru)), RoIuCB(head_.Box(Iu)), RoUuCB(head_.Box(Uu)), RoECB(extension_.Box(E)),
      RoRCB(extension_.Box(Ro)),
      RoGB1(MakeGroup(this, "RoGB1", QStringLiteral("Характеристики измерительной головки "))),
      RoGB2(MakeGroup(this, "RoGB2", QStringLiteral("Расчёт"))),
      RoGB3(MakeGroup(this, "RoGB3", QStringLiteral("Дополнительно"))),
      RoLabel2(MakeLabel(RoGB3, QStringLiteral("RoLabel2"), kUnknown)),
      RoLabel4(MakeLabel(RoGB3, QStringLiteral("RoLabel4"), kUnknown)),
      RoButton1(MakeClearButton(this, QStringLiteral("RoButton1"))),
      RoImage1(MakeLabel(this, QStringLiteral("RoImage1"))), RoImage2(MakeLabel(this, QStringLiteral("RoImage2")))
{
    LoadPicture(RoImage1, QStringLiteral("RoImage1"), QSize(64, 64));
    LoadPicture(RoImage2, QStringLiteral("RoImage2"), QSize(280, 190));

    auto* head = new QHBoxLayout(RoGB1);
    head->setSpacing(12);
    head->addWidget(RoImage1, 0, Qt::AlignTop);
    head->addLayout(head_.Column(nullptr, 130));
    auto* solved = new QVBoxLayout(RoGB2);
    solved->addLayout(extension_.Column(nullptr, 130));
    RoGB3->setLayout(ResultGrid({{new QLabel(QStringLiteral("Мощность рассеивания Ro (Ват)"), RoGB3), RoLabel2},
                                 {new QLabel(QStringLiteral("Напряжение на Ro (Вольт)"), RoGB3), RoLabel4}},
                                {.horizontalSpacing = 12, .valueWidth = 100, .selectable = true, .steady = true}));

    // The circuit and the extras at left, the head, the resistor and the clear button at right.
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(RoImage2, 0, Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(RoGB3);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(RoGB1);
    right->addWidget(RoGB2);
    right->addWidget(RoButton1, 0, Qt::AlignLeft);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(16);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->addStretch(1);

    head_.Connect([this] { CalcRo(); });
    extension_.Connect([this] { CalcRo(); });
    ConnectClick(RoButton1, [this] { ClearRo(); });
}

void TRoPage::CalcRo()
{
    // Every unit first (the hints follow), then every number in its unit.
    head_.StoreFactors();
    extension_.StoreFactors();
    State& s = state_;
    s.Ru = head_.ReadStored(Ru);
    s.Iu = head_.ReadStored(Iu);
    s.Uu = head_.ReadStored(Uu);
    s.E = extension_.ReadStored(E);
    s.Ro = extension_.ReadStored(Ro);

    // The head first: each step its quantity from the other two.
    const OrderedStep stepRu{[&] { return s.Ru == 0; }, [&] { return s.Iu > 0 && s.Uu > 0; },
                             [&] { head_.Put(Ru, s.Ru, HeadResistance(s.Uu, s.Iu)); }};
    const OrderedStep stepIu{[&] { return s.Iu == 0; }, [&] { return s.Ru > 0 && s.Uu > 0; },
                             [&] { head_.Put(Iu, s.Iu, HeadCurrent(s.Uu, s.Ru)); }};
    const OrderedStep stepUu{[&] { return s.Uu == 0; }, [&] { return s.Iu > 0 && s.Ru > 0; },
                             [&] { head_.Put(Uu, s.Uu, HeadVoltage(s.Iu, s.Ru)); }};
    // A failed requirement of the head ends the extension too.
    if (!RunOrderedSteps(s.headTarget, {stepRu, stepIu, stepUu}))
        return;

    // Then the measured voltage from the resistor, or the resistor for the measured voltage.
    const std::uint8_t before = s.extensionTarget;
    bool ended = false;
    const OrderedStep stepE{[&] { return s.E == 0; }, [&] { return s.Ro > 0; },
                            [&] { extension_.Put(E, s.E, MeasuredVoltage(s.Ro, s.Iu, s.Uu)); }};
    const OrderedStep stepRo{[&] { return s.Ro == 0; }, [&] { return s.E > 0; },
                             [&] {
                                 if (s.E <= s.Uu) {
                                     // The head alone already reads this voltage: no resistor, and Ro is not taken as
                                     // the field being solved for.
                                     s.extensionTarget = before;
                                     extension_.ClearField(Ro);
                                     RoLabel2->setText(QStringLiteral("0"));
                                     RoLabel4->setText(QStringLiteral("0"));
                                     ended = true;
                                     return;
                                 }
                                 extension_.Put(Ro, s.Ro, SeriesResistance(s.E, s.Uu, s.Iu));
                             }};
    const bool completed = RunOrderedSteps(s.extensionTarget, {stepE, stepRo});
    if (!completed || ended)
        return;
    RoLabel2->setText(FloatToText(ToDouble(SeriesPower(s.Iu, s.Ro))));
    RoLabel4->setText(FloatToText(ToDouble(SeriesVoltage(s.Iu, s.Ro))));
}

void TRoPage::ClearRo()
{
    state_.headTarget = state_.extensionTarget = 0;
    head_.Clear();
    extension_.Clear();
    RoLabel2->setText(kUnknown);
    RoLabel4->setText(kUnknown);
}

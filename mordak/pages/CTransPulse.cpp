#include "pages/CTransPulse.h"

#include <QLabel>
#include <QLineEdit>

#include "pages/Icons.h"

const QString& CTransPulse::HelpText()
{
    static const QString text =
        QStringLiteral("Расчет может начинаться с  вводом   данных   в   любое поле-ввода. При  этом  рас- чет  "
                       "производится   практи- чески мгновенно. Для ввода напряжения   на  первичной обмотке    "
                       "отведенно   одно поле-ввода. Для ввода дан- ных    вторичной    обмотки имеется    12   "
                       "полей-ввода, для    возможного    расчета многообмоточного     транс- форматора. "
                       "Индикаторные поля    имеющие    символы  ##### предназначены для вывода   результатов   "
                       "рас- чета. Габаритная мощность должна  быть   больше   или равна используемой.Расчет "
                       "осуществляется до  мощно- сти    500   Вт.    Расчетные  данные можно распечатать.");
    return text;
}

CTransPulse::CTransPulse(QWidget* parent) : TransPage(135, QColor(100, 0, 0), parent)
{
    AddGroup(1028, QStringLiteral("Первичная обмотка"), QRect(2, 3, 143, 50));
    AddGroup(1029, QStringLiteral("Вторичные обмотки"), QRect(148, 3, 194, 208));
    AddGroup(1031, QStringLiteral("КПД трансформатора"), QRect(344, 3, 100, 19));
    AddGroup(1030, QStringLiteral("Помощь"), QRect(344, 24, 99, 187));
    AddGroup(-1, QStringLiteral("Общие данные"), QRect(2, 53, 143, 158));
    AddGroup(-1, QStringLiteral("Расчет магнитопровода"), QRect(5, 95, 136, 113));

    const auto centre = Qt::AlignHCenter;
    AddLabel(-1, QStringLiteral("КПД 0.77"), QRect(379, 11, 31, 8), centre);
    QLabel* frequencyHeading =
        AddLabel(-1, QStringLiteral("Частота напряжения питания, Гц"), QRect(5, 62, 71, 16), centre);
    QLabel* saturationHeading =
        AddLabel(-1, QStringLiteral("Напряжение насыщения КЭ, В"), QRect(78, 62, 60, 16), centre);
    AddLabel(-1, QStringLiteral("Размеры кольца сердечника"), QRect(28, 102, 97, 8), Qt::AlignLeft);
    QLabel* outerHeading = AddLabel(-1, QStringLiteral("Внешний диаметр, мм"), QRect(8, 110, 46, 15), centre);
    QLabel* innerHeading = AddLabel(-1, QStringLiteral("Внутренний диаметр, мм"), QRect(57, 110, 42, 15), centre);
    QLabel* heightHeading = AddLabel(-1, QStringLiteral("Высота, мм"), QRect(107, 110, 29, 16), centre);
    QLabel* fluxHeading =
        AddLabel(-1, QStringLiteral("Максимальное значение индукции, T"), QRect(10, 143, 127, 9), centre);
    AddLabel(-1, QStringLiteral("------------- Проверка --------------"), QRect(20, 169, 110, 8), centre);
    AddLabel(-1, QStringLiteral("Габаритная мощность, Вт"), QRect(12, 176, 50, 16), centre);
    AddLabel(-1, QStringLiteral("Используемая мощность, Вт"), QRect(80, 176, 51, 17), centre);
    AddLabel(CtlVoltageHeading, QStringLiteral("Напряжение питания, В"), QRect(10, 12, 47, 18), centre);
    AddLabel(1041, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(58, 12, 40, 25), centre);
    AddLabel(1042, QStringLiteral("Количество витков"), QRect(99, 12, 43, 16), centre);
    AddLabel(1037, QStringLiteral("Напряжение, В"), QRect(152, 14, 45, 16), centre);
    AddLabel(1038, QStringLiteral("Сила тока,  A"), QRect(210, 14, 37, 14), centre);
    AddLabel(1034, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(253, 14, 40, 25), centre);
    AddLabel(1035, QStringLiteral("Количество витков"), QRect(295, 14, 43, 16), centre);

    QLineEdit* supply = AddEdit(CtlVoltage, QRect(12, 37, 35, 12), Input::Voltage);
    AddLabel(CtlPrimaryWire, NoValueText(), QRect(54, 39, 44, 8), centre);
    AddLabel(CtlPrimaryTurns, NoValueText(), QRect(104, 39, 34, 8), centre);
    QLineEdit* frequency = AddEdit(CtlFrequency, QRect(20, 81, 35, 12), Input::Frequency);
    QLineEdit* saturation = AddEdit(CtlSaturation, QRect(89, 81, 35, 12), Input::Real);
    QLineEdit* outer = AddEdit(CtlOuterDiameter, QRect(14, 129, 30, 12), Input::Millimetres);
    QLineEdit* inner = AddEdit(CtlInnerDiameter, QRect(60, 129, 30, 12), Input::Millimetres);
    QLineEdit* height = AddEdit(CtlRingHeight, QRect(104, 129, 30, 12), Input::Millimetres);
    QLineEdit* flux = AddEdit(CtlFluxDensity, QRect(58, 154, 34, 12), Input::Real);
    AddLabel(CtlOverallPower, NoValueText(), QRect(14, 194, 42, 8), centre);
    AddLabel(CtlPowerSign, QStringLiteral(">="), QRect(66, 194, 11, 8), centre);
    AddLabel(CtlPower, NoValueText(), QRect(83, 194, 42, 8), centre);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("1079"));
    icon->setGeometry(Units().Rect(59, 176, 20, 20));
    icon->setPixmap(IconPixmap(139, icon->size(), devicePixelRatioF()));
    icon->setProperty("picture", QStringLiteral("139"));
    icon->hide();

    AddLabel(CtlPulseHelp, QStringLiteral("Static"), QRect(346, 34, 96, 176), Qt::AlignLeft);

    // Headings name the fields beneath them, for screen readers as for people.
    const std::pair<QLabel*, QLineEdit*> headed[] = {{Label(CtlVoltageHeading), supply},
                                                     {frequencyHeading, frequency},
                                                     {saturationHeading, saturation},
                                                     {outerHeading, outer},
                                                     {innerHeading, inner},
                                                     {heightHeading, height},
                                                     {fluxHeading, flux}};
    for (const auto& [heading, edit] : headed) {
        heading->setBuddy(edit);
        edit->setAccessibleName(heading->text());
    }

    AddWindingRows();
    setTabOrder(supply, frequency);
    setTabOrder(frequency, saturation);
    setTabOrder(saturation, outer);
    setTabOrder(outer, inner);
    setTabOrder(inner, height);
    setTabOrder(height, flux);
    setTabOrder(flux, WindingRows()[0].voltage);

    OnInitDialog();
    FitLabels();
}

void CTransPulse::OnInitDialog()
{
    const auto pulse = [this] { CalculatePulse(); };
    const auto overall = [this] { CalculateOverallPower(); };

    // A decimal comma in the two real fields of the ring means the point, as
    // in the winding rows; dropping it would silently scale the value by ten.
    UseCommaAsPoint(Field(CtlFluxDensity));
    UseCommaAsPoint(Field(CtlSaturation));

    WatchField(Field(CtlVoltage), true, pulse);
    for (const WindingRow& row : WindingRows()) {
        WatchField(row.voltage, false, pulse);
        WatchField(row.current, true, pulse);
    }
    for (int id : {CtlFrequency, CtlOuterDiameter, CtlInnerDiameter, CtlRingHeight})
        WatchField(Field(id), false, overall);
    for (int id : {CtlFluxDensity, CtlSaturation})
        WatchField(Field(id), true, overall);

    Field(CtlSaturation)->setText(QStringLiteral("1.6")); // filters and calculates once

    // The sign between the two powers stands out in a heavier face.
    QFont sign = font();
    sign.setBold(true);
    Label(CtlPowerSign)->setFont(sign);

    Label(CtlPulseHelp)->setText(HelpText());
}

RingInput CTransPulse::ReadRingInput() const
{
    RingInput ring;
    ring.frequency = Field(CtlFrequency)->text().toStdString();
    ring.outer = Field(CtlOuterDiameter)->text().toStdString();
    ring.inner = Field(CtlInnerDiameter)->text().toStdString();
    ring.height = Field(CtlRingHeight)->text().toStdString();
    ring.fluxDensity = Field(CtlFluxDensity)->text().toStdString();
    ring.saturation = Field(CtlSaturation)->text().toStdString();
    return ring;
}

void CTransPulse::CalculateOverallPower()
{
    SetLabelText(Label(CtlOverallPower), CalculateOverallPowerValue(ReadRingInput()));
    CalculatePulse();
}

void CTransPulse::CalculatePulse()
{
    const PulseResult r = CalculatePulseValues(Field(CtlVoltage)->text().toStdString(), ReadRingInput(),
                                               ReadWindingInputs(), Label(CtlOverallPower)->text().toStdString());
    SetLabelText(Label(CtlPower), r.usedPower);
    SetLabelText(Label(CtlPrimaryTurns), r.primaryTurns);
    ShowWindings(r.rows);
    SetLabelText(Label(CtlPrimaryWire), r.primaryWire);
    Label(CtlRingWarning)->setVisible(r.ringTooSmall);
    EnforcePowerLimit(kPulsePowerLimit, QStringLiteral("Расчет ведется до мощности 500 Вт"));
    MoveCaretToEnd();
}

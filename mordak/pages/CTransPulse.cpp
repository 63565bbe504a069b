#include "pages/CTransPulse.h"

#include "pages/Icons.h"

#include <QLabel>
#include <QLineEdit>

namespace mordak {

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
    addGroup(1028, QStringLiteral("Первичная обмотка"), QRect(2, 3, 143, 50));
    addGroup(1029, QStringLiteral("Вторичные обмотки"), QRect(148, 3, 194, 208));
    addGroup(1031, QStringLiteral("КПД трансформатора"), QRect(344, 3, 100, 19));
    addGroup(1030, QStringLiteral("Помощь"), QRect(344, 24, 99, 187));
    addGroup(-1, QStringLiteral("Общие данные"), QRect(2, 53, 143, 158));
    addGroup(-1, QStringLiteral("Расчет магнитопровода"), QRect(5, 95, 136, 113));

    const auto centre = Qt::AlignHCenter;
    addLabel(-1, QStringLiteral("КПД 0.77"), QRect(379, 11, 31, 8), centre);
    QLabel* frequencyHeading =
        addLabel(-1, QStringLiteral("Частота напряжения питания, Гц"), QRect(5, 62, 71, 16), centre);
    QLabel* saturationHeading =
        addLabel(-1, QStringLiteral("Напряжение насыщения КЭ, В"), QRect(78, 62, 60, 16), centre);
    addLabel(-1, QStringLiteral("Размеры кольца сердечника"), QRect(28, 102, 97, 8), Qt::AlignLeft);
    QLabel* outerHeading = addLabel(-1, QStringLiteral("Внешний диаметр, мм"), QRect(8, 110, 46, 15), centre);
    QLabel* innerHeading = addLabel(-1, QStringLiteral("Внутренний диаметр, мм"), QRect(57, 110, 42, 15), centre);
    QLabel* heightHeading = addLabel(-1, QStringLiteral("Высота, мм"), QRect(107, 110, 29, 16), centre);
    QLabel* fluxHeading =
        addLabel(-1, QStringLiteral("Максимальное значение индукции, T"), QRect(10, 143, 127, 9), centre);
    addLabel(-1, QStringLiteral("------------- Проверка --------------"), QRect(20, 169, 110, 8), centre);
    addLabel(-1, QStringLiteral("Габаритная мощность, Вт"), QRect(12, 176, 50, 16), centre);
    addLabel(-1, QStringLiteral("Используемая мощность, Вт"), QRect(80, 176, 51, 17), centre);
    addLabel(1036, QStringLiteral("Напряжение питания, В"), QRect(10, 12, 47, 18), centre);
    addLabel(1041, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(58, 12, 40, 25), centre);
    addLabel(1042, QStringLiteral("Количество витков"), QRect(99, 12, 43, 16), centre);
    addLabel(1037, QStringLiteral("Напряжение, В"), QRect(152, 14, 45, 16), centre);
    addLabel(1038, QStringLiteral("Сила тока,  A"), QRect(210, 14, 37, 14), centre);
    addLabel(1034, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(253, 14, 40, 25), centre);
    addLabel(1035, QStringLiteral("Количество витков"), QRect(295, 14, 43, 16), centre);

    QLineEdit* supply = addEdit(1002, QRect(12, 37, 35, 12), Input::Voltage);
    addLabel(1043, NoValueText(), QRect(54, 39, 44, 8), centre);
    addLabel(1044, NoValueText(), QRect(104, 39, 34, 8), centre);
    QLineEdit* frequency = addEdit(1069, QRect(20, 81, 35, 12), Input::Frequency);
    QLineEdit* saturation = addEdit(1076, QRect(89, 81, 35, 12), Input::Real);
    QLineEdit* outer = addEdit(1070, QRect(14, 129, 30, 12), Input::Millimetres);
    QLineEdit* inner = addEdit(1071, QRect(60, 129, 30, 12), Input::Millimetres);
    QLineEdit* height = addEdit(1072, QRect(104, 129, 30, 12), Input::Millimetres);
    QLineEdit* flux = addEdit(1075, QRect(58, 154, 34, 12), Input::Real);
    addLabel(1073, NoValueText(), QRect(14, 194, 42, 8), centre);
    addLabel(1078, QStringLiteral(">="), QRect(66, 194, 11, 8), centre);
    addLabel(1067, NoValueText(), QRect(83, 194, 42, 8), centre);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("1079"));
    icon->setGeometry(units().rect(59, 176, 20, 20));
    icon->setPixmap(IconPixmap(139, icon->size(), devicePixelRatioF()));
    icon->setProperty("picture", QStringLiteral("139"));
    icon->hide();

    addLabel(1077, QStringLiteral("Static"), QRect(346, 34, 96, 176), Qt::AlignLeft);

    // Headings name the fields beneath them, for screen readers as for people.
    const std::pair<QLabel*, QLineEdit*> headed[] = {
        {label(1036), supply}, {frequencyHeading, frequency}, {saturationHeading, saturation},
        {outerHeading, outer}, {innerHeading, inner},         {heightHeading, height},
        {fluxHeading, flux}};
    for (const auto& [heading, edit] : headed) {
        heading->setBuddy(edit);
        edit->setAccessibleName(heading->text());
    }

    addWindingRows();
    setTabOrder(supply, frequency);
    setTabOrder(frequency, saturation);
    setTabOrder(saturation, outer);
    setTabOrder(outer, inner);
    setTabOrder(inner, height);
    setTabOrder(height, flux);
    setTabOrder(flux, windingRows()[0].voltage);

    OnInitDialog();
    fitLabels();
}

void CTransPulse::OnInitDialog()
{
    const auto pulse = [this] { CalculatePulse(); };
    const auto overall = [this] { CalculateOverallPower(); };

    // A decimal comma in the two real fields of the ring means the point, as
    // in the winding rows; dropping it would silently scale the value by ten.
    useCommaAsPoint(field(1075));
    useCommaAsPoint(field(1076));

    watchField(field(1002), true, pulse);
    for (const WindingRow& row : windingRows()) {
        watchField(row.voltage, false, pulse);
        watchField(row.current, true, pulse);
    }
    for (int id : {1069, 1070, 1071, 1072})
        watchField(field(id), false, overall);
    for (int id : {1075, 1076})
        watchField(field(id), true, overall);

    field(1076)->setText(QStringLiteral("1.6")); // filters and calculates once

    // The sign between the two powers stands out in a heavier face.
    QFont sign = font();
    sign.setBold(true);
    label(1078)->setFont(sign);

    label(1077)->setText(HelpText());
}

RingInput CTransPulse::ringInput() const
{
    RingInput ring;
    ring.frequency = field(1069)->text().toStdString();
    ring.outer = field(1070)->text().toStdString();
    ring.inner = field(1071)->text().toStdString();
    ring.height = field(1072)->text().toStdString();
    ring.fluxDensity = field(1075)->text().toStdString();
    ring.saturation = field(1076)->text().toStdString();
    return ring;
}

void CTransPulse::CalculateOverallPower()
{
    SetLabelText(label(1073), CalculateOverallPowerValue(ringInput()));
    CalculatePulse();
}

void CTransPulse::CalculatePulse()
{
    const PulseResult r = CalculatePulseValues(field(1002)->text().toStdString(), ringInput(), windingInputs(),
                                               label(1073)->text().toStdString());
    SetLabelText(label(1067), r.usedPower);
    SetLabelText(label(1044), r.primaryTurns);
    showWindings(r.rows);
    SetLabelText(label(1043), r.primaryWire);
    label(1079)->setVisible(r.ringTooSmall);
    EnforcePowerLimit(kPulsePowerLimit, QStringLiteral("Расчет ведется до мощности 500 Вт"));
    MoveCaretToEnd();
}

} // namespace mordak

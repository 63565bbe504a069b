#include "pages/CTransMains.h"

#include <QLabel>
#include <QLineEdit>

const QString& CTransMains::HelpText()
{
    static const QString text =
        QStringLiteral("Расчет может начинаться с  вводом   данных   в   любое поле-ввода. При  этом  рас- чет  "
                       "производится   практи- чески мгновенно. Для ввода напряжения   на  первичной обмотке    "
                       "отведенно   одно поле-ввода. Для ввода дан- ных    вторичной    обмотки имеется    12   "
                       "полей-ввода, для    возможного    расчета многообмоточного     транс- форматора. "
                       "Индикаторные поля    имеющие    символы  ##### предназначены для вывода   результатов   "
                       "рас- чета. Диапазон допустимых мощностей  от  1Вт - 10кВт. Расчетные  данные   можно "
                       "распечатать.");
    return text;
}

CTransMains::CTransMains(QWidget* parent) : TransPage(134, QColor(0, 80, 0), parent)
{
    AddGroup(1028, QStringLiteral("Первичная обмотка"), QRect(2, 3, 143, 208));
    AddGroup(1029, QStringLiteral("Вторичные обмотки"), QRect(148, 3, 194, 208));
    AddGroup(-1, QStringLiteral("Общие данные"), QRect(5, 102, 137, 107));
    AddGroup(1032, QStringLiteral("Сечение сердечника, кв см"), QRect(9, 114, 130, 37));
    AddGroup(1031, QStringLiteral("Потребляемая мощность, Вт"), QRect(9, 154, 130, 51));
    AddGroup(-1, QStringLiteral("КПД трансформатора"), QRect(344, 3, 98, 31));
    AddGroup(1030, QStringLiteral("Помощь"), QRect(344, 37, 99, 174));

    const auto centre = Qt::AlignHCenter;
    AddLabel(CtlVoltageHeading, QStringLiteral("Напряжение, сети В"), QRect(10, 14, 47, 17), centre);
    AddLabel(1041, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(58, 14, 40, 25), centre);
    AddLabel(1042, QStringLiteral("Количество витков, шт"), QRect(99, 14, 43, 16), centre);
    AddLabel(1037, QStringLiteral("Напряжение, В"), QRect(152, 14, 45, 16), centre);
    AddLabel(1038, QStringLiteral("Сила тока, А"), QRect(210, 14, 37, 14), centre);
    AddLabel(1034, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(253, 14, 40, 25), centre);
    AddLabel(1035, QStringLiteral("Количество витков, шт"), QRect(295, 14, 43, 16), centre);
    AddLabel(-1, QStringLiteral("КПД 0.85"), QRect(377, 17, 31, 8), centre);

    QLineEdit* mains = AddEdit(CtlVoltage, QRect(12, 41, 35, 12), Input::Voltage);
    AddLabel(CtlPrimaryWire, NoValueText(), QRect(54, 43, 44, 8), centre);
    AddLabel(CtlPrimaryTurns, NoValueText(), QRect(104, 43, 34, 8), centre);
    AddLabel(CtlCoreSection, NoValueText(), QRect(39, 131, 66, 8), centre);
    AddLabel(CtlPower, NoValueText(), QRect(39, 179, 66, 8), centre);
    AddLabel(CtlMainsHelp, QStringLiteral("Описание работы с программой"), QRect(345, 47, 96, 162), Qt::AlignLeft);
    Label(CtlVoltageHeading)->setBuddy(mains);
    mains->setAccessibleName(Label(CtlVoltageHeading)->text());
    AddWindingRows();
    setTabOrder(mains, WindingRows()[0].voltage);

    OnInitDialog();
    FitLabels();
}

void CTransMains::OnInitDialog()
{
    QLineEdit* mains = Field(CtlVoltage);
    const auto calculate = [this] { CalculateMains(); };
    WatchField(mains, false, calculate);
    for (const WindingRow& row : WindingRows()) {
        WatchField(row.voltage, false, calculate);
        WatchField(row.current, true, calculate);
    }
    mains->setText(QStringLiteral("220")); // calculates once
    Label(CtlMainsHelp)->setText(HelpText());
}

void CTransMains::CalculateMains()
{
    const MainsResult r = CalculateMainsValues(Field(CtlVoltage)->text().toStdString(), ReadWindingInputs());
    SetLabelText(Label(CtlPower), r.power);
    SetLabelText(Label(CtlCoreSection), r.coreSection);
    SetLabelText(Label(CtlPrimaryTurns), r.primaryTurns);
    ShowWindings(r.rows);
    SetLabelText(Label(CtlPrimaryWire), r.primaryWire);
    EnforcePowerLimit(kMainsPowerLimit, QStringLiteral("Расчет ведется до мощности 10 кВт"));
    MoveCaretToEnd();
}

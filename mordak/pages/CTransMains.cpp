#include "pages/CTransMains.h"

#include <QLabel>
#include <QLineEdit>

namespace mordak {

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
    addGroup(1028, QStringLiteral("Первичная обмотка"), QRect(2, 3, 143, 208));
    addGroup(1029, QStringLiteral("Вторичные обмотки"), QRect(148, 3, 194, 208));
    addGroup(-1, QStringLiteral("Общие данные"), QRect(5, 102, 137, 107));
    addGroup(1032, QStringLiteral("Сечение сердечника, кв см"), QRect(9, 114, 130, 37));
    addGroup(1031, QStringLiteral("Потребляемая мощность, Вт"), QRect(9, 154, 130, 51));
    addGroup(-1, QStringLiteral("КПД трансформатора"), QRect(344, 3, 98, 31));
    addGroup(1030, QStringLiteral("Помощь"), QRect(344, 37, 99, 174));

    const auto centre = Qt::AlignHCenter;
    addLabel(1036, QStringLiteral("Напряжение, сети В"), QRect(10, 14, 47, 17), centre);
    addLabel(1041, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(58, 14, 40, 25), centre);
    addLabel(1042, QStringLiteral("Количество витков, шт"), QRect(99, 14, 43, 16), centre);
    addLabel(1037, QStringLiteral("Напряжение, В"), QRect(152, 14, 45, 16), centre);
    addLabel(1038, QStringLiteral("Сила тока, А"), QRect(210, 14, 37, 14), centre);
    addLabel(1034, QStringLiteral("Диаметр/ сечение мм/кв.мм"), QRect(253, 14, 40, 25), centre);
    addLabel(1035, QStringLiteral("Количество витков, шт"), QRect(295, 14, 43, 16), centre);
    addLabel(-1, QStringLiteral("КПД 0.85"), QRect(377, 17, 31, 8), centre);

    QLineEdit* mains = addEdit(1002, QRect(12, 41, 35, 12), Input::Voltage);
    addLabel(1043, NoValueText(), QRect(54, 43, 44, 8), centre);
    addLabel(1044, NoValueText(), QRect(104, 43, 34, 8), centre);
    addLabel(1033, NoValueText(), QRect(39, 131, 66, 8), centre);
    addLabel(1067, NoValueText(), QRect(39, 179, 66, 8), centre);
    addLabel(1068, QStringLiteral("Описание работы с программой"), QRect(345, 47, 96, 162), Qt::AlignLeft);
    label(1036)->setBuddy(mains);
    mains->setAccessibleName(label(1036)->text());
    addWindingRows();
    setTabOrder(mains, windingRows()[0].voltage);

    OnInitDialog();
    fitLabels();
}

void CTransMains::OnInitDialog()
{
    QLineEdit* mains = field(1002);
    const auto calculate = [this] { CalculateMains(); };
    watchField(mains, false, calculate);
    for (const WindingRow& row : windingRows()) {
        watchField(row.voltage, false, calculate);
        watchField(row.current, true, calculate);
    }
    mains->setText(QStringLiteral("220")); // calculates once
    label(1068)->setText(HelpText());
}

void CTransMains::CalculateMains()
{
    const MainsResult r = CalculateMainsValues(field(1002)->text().toStdString(), windingInputs());
    SetLabelText(label(1067), r.power);
    SetLabelText(label(1033), r.coreSection);
    SetLabelText(label(1044), r.primaryTurns);
    showWindings(r.rows);
    SetLabelText(label(1043), r.primaryWire);
    EnforcePowerLimit(kMainsPowerLimit, QStringLiteral("Расчет ведется до мощности 10 кВт"));
    MoveCaretToEnd();
}

} // namespace mordak

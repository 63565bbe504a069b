#include "SystemCalculator.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "BuildSettings.h"
#include "ErrorBox.h"

QStringList SystemCalculatorCandidates()
{
    QStringList names;
    const QString configured = QString::fromUtf8(CALC_SYSTEM_CALCULATOR);
    if (!configured.isEmpty())
        names << configured;
    names << QStringLiteral("gnome-calculator") << QStringLiteral("kcalc") << QStringLiteral("mate-calc")
          << QStringLiteral("galculator") << QStringLiteral("qalculate-gtk") << QStringLiteral("xcalc");
#ifdef Q_OS_WIN
    names << QStringLiteral("calc");
#endif
#ifdef Q_OS_MACOS
    names << QStringLiteral("/System/Applications/Calculator.app/Contents/MacOS/Calculator");
#endif
    return names;
}

QString FindSystemCalculator()
{
    for (const QString& name : SystemCalculatorCandidates()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool StartSystemCalculator()
{
    const QString program = FindSystemCalculator();
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

QString NoSystemCalculatorText()
{
    return QStringLiteral("Калькулятор рабочего стола не найден.\nИскали: %1.\n"
                          "Установите один из них, например gnome-calculator или kcalc.")
        .arg(SystemCalculatorCandidates().join(QStringLiteral(", ")));
}

void OpenSystemCalculator(QWidget* owner)
{
    if (!StartSystemCalculator())
        QMessageBox::information(owner, kAppTitle, NoSystemCalculatorText());
}

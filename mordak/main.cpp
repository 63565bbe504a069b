#include <QApplication>

#include "shell/CTransApp.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mordak"));
    // The desktop entry's name, so the task bar shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.radiocalc.mordak"));
    CTransApp theApp;
    return theApp.InitInstance();
}

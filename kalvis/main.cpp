#include <QApplication>
#include <QIcon>

#include "Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalvis"));
    // The desktop entry's name, so the task bar shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.radiocalc.kalvis"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kalvis/kalvis-icon.svg")));
    Form1 window;
    window.show();
    return app.exec();
}

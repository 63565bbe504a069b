#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

void LoadQtCatalogue(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void SetUpApplication(QApplication& app)
{
    LoadQtCatalogue(app);
    QApplication::setApplicationName(QStringLiteral("kalvis"));
    // The desktop entry's name, so the task bar shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.radiocalc.kalvis"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kalvis/kalvis-icon.svg")));
}

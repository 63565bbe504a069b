#include "shell/CTransApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/CTransDlg.h"

int CTransApp::InitInstance()
{
    CTransDlg dlg;
    dlg.exec();
    return 0;
}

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
    QApplication::setApplicationName(QStringLiteral("Mordak"));
    // The desktop entry's name, so the task bar shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.radiocalc.mordak"));
}

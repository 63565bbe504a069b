#include "Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ProFun/Pictures.h"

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
    QApplication::setApplicationName(QStringLiteral("calculator"));
    QApplication::setOrganizationName(QStringLiteral("radio-calculators"));
    // The desktop entry's name, so the task bar shows the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.radiocalc.calculator"));
    QFont font = QApplication::font();
    font.setPointSize(8);
    app.setFont(font);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(RenderPicture(QStringLiteral("AppIcon"), QSize(size, size)));
    QApplication::setWindowIcon(icon);
}

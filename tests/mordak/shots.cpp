// Renders the main dialog in each of its states to PNG files, for looking at
// the layout: mordak_shots <directory>.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "shell/CAboutDlg.h"
#include "shell/CTransDlg.h"
#include "shell/HelpWindow.h"

static void Type(QWidget* page, int id, const char* text)
{
    auto* e = page->findChild<QLineEdit*>(QString::number(id));
    e->setFocus();
    QTest::keyClicks(e, QString::fromUtf8(text));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    CTransDlg dlg;
    dlg.show();
    dlg.grab().save(dir.filePath(QStringLiteral("mordak-start.png")));

    dlg.OnMainsPage();
    Type(dlg.MainsPage(), 1003, "12");
    Type(dlg.MainsPage(), 1025, "2.5");
    Type(dlg.MainsPage(), 1004, "24");
    Type(dlg.MainsPage(), 1024, "0.5");
    dlg.grab().save(dir.filePath(QStringLiteral("mordak-mains.png")));
    for (int r = 2; r < 12; ++r) {
        Type(dlg.MainsPage(), kWindingRowIds[r].voltage, QByteArray::number(r * 3).constData());
        Type(dlg.MainsPage(), kWindingRowIds[r].current, "0.25");
    }
    dlg.SaveReportPdf(dir.filePath(QStringLiteral("mordak-mains.pdf")));

    dlg.OnPulsePage();
    QWidget* p = dlg.PulsePage();
    Type(p, 1002, "310");
    Type(p, 1069, "30000");
    Type(p, 1070, "20");
    Type(p, 1071, "12");
    Type(p, 1072, "6");
    Type(p, 1075, "0.2");
    Type(p, 1003, "12");
    Type(p, 1025, "5");
    Type(p, 1004, "5");
    Type(p, 1024, "2");
    dlg.grab().save(dir.filePath(QStringLiteral("mordak-pulse.png")));
    dlg.SaveReportPdf(dir.filePath(QStringLiteral("mordak-pulse.pdf")));

    CAboutDlg about(&dlg);
    about.show();
    about.grab().save(dir.filePath(QStringLiteral("mordak-about.png")));
    about.hide();

    dlg.OnHelp();
    dlg.Help()->grab().save(dir.filePath(QStringLiteral("mordak-help.png")));
    return 0;
}

// Renders the main dialog in each of its states to PNG files, for looking at
// the layout: mordak_shots <directory>.
#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "shell/CAboutDlg.h"
#include "shell/CTransDlg.h"
#include "shell/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

using namespace mordak;

static void type(QWidget* page, int id, const char* text)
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
    type(dlg.mainsPage(), 1003, "12");
    type(dlg.mainsPage(), 1025, "2.5");
    type(dlg.mainsPage(), 1004, "24");
    type(dlg.mainsPage(), 1024, "0.5");
    dlg.grab().save(dir.filePath(QStringLiteral("mordak-mains.png")));
    for (int r = 2; r < 12; ++r) {
        type(dlg.mainsPage(), kWindingRowIds[r].voltage, QByteArray::number(r * 3).constData());
        type(dlg.mainsPage(), kWindingRowIds[r].current, "0.25");
    }
    dlg.SaveReportPdf(dir.filePath(QStringLiteral("mordak-mains.pdf")));

    dlg.OnPulsePage();
    QWidget* p = dlg.pulsePage();
    type(p, 1002, "310");
    type(p, 1069, "30000");
    type(p, 1070, "20");
    type(p, 1071, "12");
    type(p, 1072, "6");
    type(p, 1075, "0.2");
    type(p, 1003, "12");
    type(p, 1025, "5");
    type(p, 1004, "5");
    type(p, 1024, "2");
    dlg.grab().save(dir.filePath(QStringLiteral("mordak-pulse.png")));
    dlg.SaveReportPdf(dir.filePath(QStringLiteral("mordak-pulse.pdf")));

    CAboutDlg about(&dlg);
    about.show();
    about.grab().save(dir.filePath(QStringLiteral("mordak-about.png")));
    about.hide();

    dlg.OnHelp();
    dlg.helpWindow()->grab().save(dir.filePath(QStringLiteral("mordak-help.png")));
    return 0;
}

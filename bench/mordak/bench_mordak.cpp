// Timings of the hot paths: a keystroke in a page (with the nested filter
// write-backs and the whole recalculation), the start-up to the first shown
// window, and the drawing of a report. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/mordak/bench_mordak -tickcounter
#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "shell/CTransDlg.h"
#include "shell/Report.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace mordak;

class BenchMordak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainsKeystroke();
    void mainsFilteredKeystroke();
    void pulseKeystroke();
    void startUp();
    void mainsReport();
    void residentMemory();

private:
    void fill(QWidget* page, int rows);
    std::unique_ptr<CTransDlg> m_dlg;
};

void BenchMordak::initTestCase()
{
    m_dlg = std::make_unique<CTransDlg>();
    m_dlg->show();
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
}

void BenchMordak::fill(QWidget* page, int rows)
{
    for (int r = 0; r < rows; ++r) {
        auto* v = page->findChild<QLineEdit*>(QString::number(kWindingRowIds[r].voltage));
        auto* i = page->findChild<QLineEdit*>(QString::number(kWindingRowIds[r].current));
        v->setText(QString::number(5 + r));
        i->setText(QStringLiteral("0.5"));
    }
}

void BenchMordak::mainsKeystroke()
{
    m_dlg->OnMainsPage();
    fill(m_dlg->mainsPage(), 12);
    QLineEdit* e = m_dlg->mainsPage()->field(1002);
    e->setFocus();
    QBENCHMARK {
        QTest::keyClick(e, Qt::Key_5);
        QTest::keyClick(e, Qt::Key_Backspace);
    }
}

void BenchMordak::mainsFilteredKeystroke()
{
    m_dlg->OnMainsPage();
    fill(m_dlg->mainsPage(), 12);
    QLineEdit* e = m_dlg->mainsPage()->windingRows()[0].current;
    e->setFocus();
    // "0" then "7": the filter writes back "7", which calculates again.
    QBENCHMARK {
        e->clear();
        QTest::keyClick(e, Qt::Key_0);
        QTest::keyClick(e, Qt::Key_7);
    }
}

void BenchMordak::pulseKeystroke()
{
    m_dlg->OnPulsePage();
    CTransPulse* p = m_dlg->pulsePage();
    p->field(1002)->setText(QStringLiteral("310"));
    p->field(1069)->setText(QStringLiteral("50000"));
    p->field(1070)->setText(QStringLiteral("32"));
    p->field(1071)->setText(QStringLiteral("20"));
    p->field(1072)->setText(QStringLiteral("9"));
    p->field(1075)->setText(QStringLiteral("0.2"));
    fill(p, 6);
    QLineEdit* e = p->field(1075);
    e->setFocus();
    QBENCHMARK {
        QTest::keyClick(e, Qt::Key_5);
        QTest::keyClick(e, Qt::Key_Backspace);
    }
}

void BenchMordak::startUp()
{
    QBENCHMARK {
        CTransDlg dlg;
        dlg.show();
        QCoreApplication::processEvents();
    }
}

void BenchMordak::mainsReport()
{
    m_dlg->OnMainsPage();
    fill(m_dlg->mainsPage(), 12);
    QBENCHMARK {
        RecordingCanvas canvas;
        m_dlg->PrintMainsReport(canvas);
    }
}

void BenchMordak::residentMemory()
{
    m_dlg->OnMainsPage();
    m_dlg->OnPulsePage();
    m_dlg->OnHelp();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        QSKIP("no /proc here");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS"))
            qInfo("%s", line.simplified().constData());
}

QTEST_MAIN(BenchMordak)
#include "bench_mordak.moc"

// Timings of the hot paths: a keystroke in a page (with the nested filter
// write-backs and the whole recalculation), the start-up to the first shown
// window, and the drawing of a report. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/mordak/bench_mordak -tickcounter
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "shell/CTransDlg.h"
#include "shell/Report.h"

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
    void Fill(QWidget* page, int rows);
    std::unique_ptr<CTransDlg> dlg_;
};

void BenchMordak::initTestCase()
{
    dlg_ = std::make_unique<CTransDlg>();
    dlg_->show();
    dlg_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
}

void BenchMordak::Fill(QWidget* page, int rows)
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
    dlg_->OnMainsPage();
    Fill(dlg_->MainsPage(), 12);
    QLineEdit* e = dlg_->MainsPage()->Field(1002);
    e->setFocus();
    QBENCHMARK {
        QTest::keyClick(e, Qt::Key_5);
        QTest::keyClick(e, Qt::Key_Backspace);
    }
}

void BenchMordak::mainsFilteredKeystroke()
{
    dlg_->OnMainsPage();
    Fill(dlg_->MainsPage(), 12);
    QLineEdit* e = dlg_->MainsPage()->WindingRows()[0].current;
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
    dlg_->OnPulsePage();
    CTransPulse* p = dlg_->PulsePage();
    p->Field(1002)->setText(QStringLiteral("310"));
    p->Field(1069)->setText(QStringLiteral("50000"));
    p->Field(1070)->setText(QStringLiteral("32"));
    p->Field(1071)->setText(QStringLiteral("20"));
    p->Field(1072)->setText(QStringLiteral("9"));
    p->Field(1075)->setText(QStringLiteral("0.2"));
    Fill(p, 6);
    QLineEdit* e = p->Field(1075);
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
    dlg_->OnMainsPage();
    Fill(dlg_->MainsPage(), 12);
    QBENCHMARK {
        RecordingCanvas canvas;
        dlg_->PrintMainsReport(canvas);
    }
}

void BenchMordak::residentMemory()
{
    dlg_->OnMainsPage();
    dlg_->OnPulsePage();
    dlg_->OnHelp();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        QSKIP("no /proc here");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS"))
            qInfo("%s", line.simplified().constData());
}

QTEST_MAIN(BenchMordak)
#include "bench_mordak.moc"

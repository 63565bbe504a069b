// The filter pages with a live response: one keystroke in a field of a complete section (the
// page's own steps, the -3 dB search, the stock curve and every tolerance corner), and one repaint
// of the plot at 200 %. Each keystroke iteration types one key and takes it back: two keystrokes.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include "pages/circuits/TFPPage.h"
#include "pages/circuits/TFilterPage.h"
#include "shell/ResponsePlot.h"

class BenchResponse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void lowPassKeystroke()
    {
        TFNPage page;
        page.show();
        page.RG1Buttons->button(1)->click();
        QTest::keyClicks(page.C, QStringLiteral("909,5"));
        QTest::keyClicks(page.Fc, QStringLiteral("7"));
        QVERIFY(!page.CutF->text().isEmpty());
        page.C->setFocus();
        page.C->end(false);
        QBENCHMARK {
            QTest::keyClick(page.C, '5');
            QTest::keyClick(page.C, Qt::Key_Backspace);
        }
        QCOMPARE(page.CutF->text(), QStringLiteral("7 МГц"));
    }

    // Six parts: 64 tolerance corners at every point of the plot.
    void bandKeystroke()
    {
        TFPPage page;
        page.show();
        QTest::keyClicks(page.FPC1, QStringLiteral("1675"));
        QTest::keyClicks(page.FPFc1, QStringLiteral("3,8"));
        QTest::keyClicks(page.FPL2, QStringLiteral("1,1368"));
        QTest::keyClicks(page.FPFc2, QStringLiteral("3,5"));
        QVERIFY(!page.FPEdgeLo->text().isEmpty());
        page.FPFc2->setFocus();
        page.FPFc2->end(false);
        QBENCHMARK {
            QTest::keyClick(page.FPFc2, '5');
            QTest::keyClick(page.FPFc2, Qt::Key_Backspace);
        }
        QVERIFY(!page.FPEdgeLo->text().isEmpty());
    }

    void plotRepaintAt200()
    {
        TFPPage page;
        page.resize(700, 560);
        page.show();
        QTest::keyClicks(page.FPC1, QStringLiteral("1675"));
        QTest::keyClicks(page.FPFc1, QStringLiteral("3,8"));
        QTest::keyClicks(page.FPL2, QStringLiteral("1,1368"));
        QTest::keyClicks(page.FPFc2, QStringLiteral("3,5"));
        ResponsePlot* plot = page.FPPlot;
        QVERIFY(!plot->Data().Empty());
        QPixmap pixmap(plot->size() * 2);
        pixmap.setDevicePixelRatio(2);
        QBENCHMARK {
            QPainter painter(&pixmap);
            PaintPlot(painter, QRectF(plot->rect()), plot->Data(), plot->font());
        }
    }
};

QTEST_MAIN(BenchResponse)
#include "bench_response.moc"

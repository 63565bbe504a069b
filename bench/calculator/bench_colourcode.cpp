// Cost of one keystroke on the colour-code pages: the change event, cleaning, the gate, the
// classes, the multiplier table and the band pictures redrawn (from the render cache). Each
// iteration types one key and takes it back with Backspace: two keystrokes, two encodings.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "pages/colourcode/TColorLPage.h"
#include "pages/colourcode/TColorRPage.h"

class BenchColourCode : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // "4" -> "47" -> "4" in E1: shapes a and ab, 4 bands.
    void resistorDigitAndBackspace()
    {
        TColorRPage page;
        page.PageControl13->setCurrentIndex(1);
        page.show();
        QTest::keyClicks(page.E1, QStringLiteral("4"));
        page.E1->setFocus();
        page.E1->end(false);
        QBENCHMARK {
            QTest::keyClick(page.E1, '7');
            QTest::keyClick(page.E1, Qt::Key_Backspace);
        }
        QCOMPARE(page.L10->text(), QStringLiteral("4 Ом"));
        QCOMPARE(page.ColorRImage(13)->property("picture").toString(), QStringLiteral("PIC21"));
    }

    // "4,7" -> "4,75" (refused by the gate) -> "4,7": the cheap path of a refused text.
    void resistorRefusedAndBackspace()
    {
        TColorRPage page;
        page.PageControl13->setCurrentIndex(1);
        page.show();
        QTest::keyClicks(page.E1, QStringLiteral("4,7"));
        page.E1->setFocus();
        page.E1->end(false);
        QBENCHMARK {
            QTest::keyClick(page.E1, '5');
            QTest::keyClick(page.E1, Qt::Key_Backspace);
        }
        QCOMPARE(page.L10->text(), QStringLiteral("4,7 Ом"));
    }

    // "5" -> "56" -> "5" in ColorLEdit1: shapes a and ab.
    void inductorDigitAndBackspace()
    {
        TColorLPage page;
        page.PageControl12->setCurrentIndex(1);
        page.show();
        QTest::keyClicks(page.ColorLEdit1, QStringLiteral("5"));
        page.ColorLEdit1->setFocus();
        page.ColorLEdit1->end(false);
        QBENCHMARK {
            QTest::keyClick(page.ColorLEdit1, '6');
            QTest::keyClick(page.ColorLEdit1, Qt::Key_Backspace);
        }
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("5 мкГн"));
        QCOMPARE(page.ColorLImage(13)->property("picture").toString(), QStringLiteral("PIC22"));
    }

    // A swatch press on the decoding side: one band painted, the answer rewritten.
    void resistorSwatchPress()
    {
        TColorRPage page;
        page.show();
        QTest::mouseClick(page.Swatch(14), Qt::LeftButton);
        QTest::mouseClick(page.Swatch(27), Qt::LeftButton);
        QBENCHMARK {
            QTest::mouseClick(page.Swatch(32), Qt::LeftButton);
        }
        QCOMPARE(page.ColorRLabel(10)->text(), QStringLiteral("4,7 кОм"));
    }
};

QTEST_MAIN(BenchColourCode)
#include "bench_colourcode.moc"

// Worst cases of the straight-wire length search: the pure search for the longest lengths it
// accepts, and a keystroke on the wire page whose length is the target near that limit. Each
// keystroke iteration types one key and takes it back with Backspace: two keystrokes. Then the
// exact coil's turn-by-turn sum (within 1 ms for 2000 turns) and a keystroke on its page.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "ProFun/NumText.h"
#include "pages/coils/TCoilPage.h"
#include "pages/coils/TL4Page.h"
#include "pages/coils/coilexact_formulas.h"
#include "pages/coils/coils_formulas.h"

class BenchCoils : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void wireLengthSearch_data()
    {
        QTest::addColumn<double>("length");
        QTest::newRow("100 mm") << 100.0;
        QTest::newRow("9999.99999 mm") << 9999.99999;
        QTest::newRow("99999999999.9 mm") << 99999999999.9;
        QTest::newRow("999999999999 mm") << 999999999999.0;
    }
    void wireLengthSearch()
    {
        QFETCH(double, length);
        const double L = ToDouble(WireInductance(length, 1));
        double j = 0;
        QBENCHMARK {
            j = SolveWireLength(12, -5, 1, L);
        }
        QVERIFY(std::abs(j - length) <= std::max(1e-5, length * 1e-15) * 16);
    }

    void wireKeystrokeNearTheLimit()
    {
        TL4Page page;
        page.show();
        // D = 15 mm and a length of 9.9E11 mm; the key pair takes D to 1 mm and back (a shorter
        // wire: a longer one would be refused with the error box).
        QTest::keyClicks(page.L4D, QStringLiteral("15"));
        page.L4L->setText(FloatToText(ToDouble(WireInductance(9.9e11, 15))));
        QVERIFY(page.L4J->isReadOnly());
        const QString before = page.L4J->text();
        page.L4D->setFocus();
        page.L4D->end(false);
        QBENCHMARK {
            QTest::keyClick(page.L4D, Qt::Key_Backspace);
            QTest::keyClick(page.L4D, '5');
        }
        QCOMPARE(page.L4J->text(), before);
    }

    void roundWireSum_data()
    {
        QTest::addColumn<int>("turns");
        QTest::newRow("20 turns") << 20;
        QTest::newRow("2000 turns") << 2000;
        QTest::newRow("10000 turns") << kMaxExactTurns;
    }
    void roundWireSum()
    {
        QFETCH(int, turns);
        double L = 0;
        QBENCHMARK {
            L = RoundWireInductance(6e-3, 0.3e-3, 0.3e-3, turns);
        }
        QVERIFY(L > 0);
    }

    // A keystroke on the exact coil page at 2000 turns: the key pair takes the wire from 0,35 to
    // 0,3 mm and back.
    void exactCoilKeystroke()
    {
        TCoilPage page;
        page.show();
        QTest::keyClicks(page.ExD, QStringLiteral("6"));
        QTest::keyClicks(page.ExN, QStringLiteral("2000"));
        QTest::keyClicks(page.Exd, QStringLiteral("0,3"));
        const QString before = page.ExL->text();
        QVERIFY(!before.isEmpty());
        page.Exd->setFocus();
        page.Exd->end(false);
        QBENCHMARK {
            QTest::keyClick(page.Exd, '5');
            QTest::keyClick(page.Exd, Qt::Key_Backspace);
        }
        QCOMPARE(page.ExL->text(), before);
    }
};

QTEST_MAIN(BenchCoils)
#include "bench_coils.moc"

// The LC circuit page driven through its widgets, under a comma and a point separator.
#include <QPushButton>

#include "TestSupport.h"
#include "ProFun/Fields.h"
#include "pages/circuits/TLCFPage.h"

class TestLcPage : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void frequencyFromCapacitanceAndInductance_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma") << CommaLocale() << QStringLiteral("5,0329212104487");
        QTest::newRow("point") << PointLocale() << QStringLiteral("5.0329212104487");
    }
    void frequencyFromCapacitanceAndInductance()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TLCFPage page;
        TypeInto(page.LCFC, QStringLiteral("100"));
        QCOMPARE(page.LCFF->text(), QStringLiteral("0")); // one value: nothing computed yet
        QVERIFY(IsInput(page.LCFF));
        TypeInto(page.LCFL, QStringLiteral("10"));
        QCOMPARE(page.LCFF->text(), expected);
        QVERIFY(IsResult(page.LCFF));
        QVERIFY(IsInput(page.LCFC));
        QVERIFY(IsInput(page.LCFL));

        // Another unit for the result converts it; another unit for an input changes it.
        PickUnit(page.LCFCBF, 1);
        QCOMPARE(page.LCFF->text(), L(QStringLiteral("5032,9212104487")));
        QCOMPARE(page.LCFCBF->toolTip(), QStringLiteral("Келогерц"));
        PickUnit(page.LCFCBC, 1);
        QCOMPARE(page.LCFC->text(), QStringLiteral("100"));
        QCOMPARE(page.LCFF->text(), L(QStringLiteral("159,154943091895")));
        QVERIFY(errors.shown.isEmpty());
        QLocale::setDefault(QLocale::c());
    }

    void solvesEachFieldRoundTrip_data() { AddLocaleRows(); }
    void solvesEachFieldRoundTrip()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // F = 5.0329212104487 MHz with L = 10 uH gives C = 100 pF back; with C = 100 pF, L = 10 uH.
        {
            TLCFPage page;
            TypeInto(page.LCFL, QStringLiteral("10"));
            TypeInto(page.LCFF, L(QStringLiteral("5,0329212104487")));
            QCOMPARE(page.LCFC->text(), QStringLiteral("100"));
            QVERIFY(IsResult(page.LCFC));
        }
        {
            TLCFPage page;
            TypeInto(page.LCFF, L(QStringLiteral("5,0329212104487")));
            TypeInto(page.LCFC, QStringLiteral("100"));
            QCOMPARE(page.LCFL->text(), QStringLiteral("10"));
            QVERIFY(IsResult(page.LCFL));
        }
        QLocale::setDefault(QLocale::c());
    }

    void typedPointBecomesLocaleSeparator()
    {
        QLocale::setDefault(CommaLocale());
        TLCFPage page;
        TypeInto(page.LCFC, QStringLiteral("1.5"));
        QCOMPARE(page.LCFC->text(), QStringLiteral("1,5"));
        TypeInto(page.LCFL, QStringLiteral("1"));
        // F = 1 / (2 pi sqrt(1.5e-12 * 1e-6)) = 129.949... MHz: the page works with 1.5.
        QCOMPARE(page.LCFF->text(), QStringLiteral("129,949466872279"));
        QLocale::setDefault(QLocale::c());
    }

    void targetStaysUntilCleared()
    {
        ErrorRecorder errors;
        TLCFPage page;
        TypeInto(page.LCFC, QStringLiteral("100"));
        TypeInto(page.LCFL, QStringLiteral("10"));
        QVERIFY(IsResult(page.LCFF));
        // Later edits recompute the same target.
        TypeInto(page.LCFL, QStringLiteral("40"));
        QCOMPARE(page.LCFF->text(), QStringLiteral("2.51646060522435"));
        // A zero in an input is now used as a value: the root of 0 then 1/0.
        TypeInto(page.LCFL, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QCOMPARE(page.LCFF->text(), QStringLiteral("2.51646060522435")); // left as it was
        // A negative product under the root.
        errors.shown.clear();
        page.LCFL->setText(QStringLiteral("-4"));
        QCOMPARE(errors.shown, QStringList{kInvalidOp});

        QTest::mouseClick(page.LCFButton, Qt::LeftButton);
        for (QLineEdit* e : {page.LCFC, page.LCFL, page.LCFF}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(IsInput(e));
        }
        QCOMPARE(page.LCFCBC->currentIndex(), 0);
        QCOMPARE(page.LCFCBL->currentIndex(), 0);
        QCOMPARE(page.LCFCBF->currentIndex(), 2);
        QCOMPARE(page.LCFCBF->toolTip(), QStringLiteral("Мегагерц"));
        // Now another field can be chosen: leave L at 0.
        TypeInto(page.LCFC, QStringLiteral("100"));
        TypeInto(page.LCFF, L(QStringLiteral("5,0329212104487")));
        QCOMPARE(page.LCFL->text(), QStringLiteral("10"));
        QVERIFY(IsInput(page.LCFF));
    }

    void negativeKnownValueGivesNegativeResult()
    {
        TLCFPage page;
        TypeInto(page.LCFL, QStringLiteral("10"));
        TypeInto(page.LCFF, QStringLiteral("-5.0329212104487"));
        QCOMPARE(page.LCFC->text(), QStringLiteral("100")); // F squared: sign drops out
        // A lone sign cleans to "0", so a negative value is pasted (or its sign typed in front).
        TLCFPage other;
        other.LCFL->setText(QStringLiteral("-10"));
        TypeInto(other.LCFF, QStringLiteral("5.0329212104487"));
        QCOMPARE(other.LCFC->text(), QStringLiteral("-100"));
    }

    void overflowAndInvalidNumbersReachTheErrorBox()
    {
        ErrorRecorder errors;
        TLCFPage page;
        PickUnit(page.LCFCBC, 3); // farads
        PickUnit(page.LCFCBL, 2); // henries
        PickUnit(page.LCFCBF, 0); // hertz
        TypeInto(page.LCFL, QStringLiteral("1"));
        page.LCFF->setText(QStringLiteral("1E-200")); // pasted: a typed E alone is cleaned away
        // C = 1 / ((2 pi 1E-200)^2 * 1) is beyond a double.
        QCOMPARE(errors.shown.value(0), kOverflow);
        QVERIFY(!page.LCFC->text().contains(QLatin1String("INF"), Qt::CaseInsensitive));
        QCOMPARE(page.LCFC->text(), QStringLiteral("0"));

        errors.shown.clear();
        page.LCFL->setText(QStringLiteral("1-2")); // pasted: cleaning keeps inner signs
        QCOMPARE(errors.shown, QStringList{NotAFloat(QStringLiteral("1-2"))});
        QCOMPARE(page.LCFF->text(), QStringLiteral("1E-200"));
    }
};

QTEST_MAIN(TestLcPage)
#include "tst_lcpage.moc"

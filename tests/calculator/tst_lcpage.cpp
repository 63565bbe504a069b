// The LC circuit page driven through its widgets, under a comma and a point separator.
#include <QPushButton>
#include <QRegularExpression>

#include "TestSupport.h"
#include "ProFun/Fields.h"
#include "pages/circuits/TLCFPage.h"

class TestLcPage : public QObject {
    Q_OBJECT

private:
    static bool IsResult(QLineEdit* e)
    {
        return e->isReadOnly() && e->palette().color(QPalette::Base) == QColor(255, 255, 0);
    }
    static bool IsInput(QLineEdit* e)
    {
        return !e->isReadOnly() && e->palette().color(QPalette::Base) == WindowColor();
    }

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void frequencyFromCapacitanceAndInductance_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma") << QLocale(QLocale::Russian, QLocale::Russia) << QStringLiteral("5,0329212104487");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("5.0329212104487");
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

    void solvesEachFieldRoundTrip_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("comma") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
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
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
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
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Floating point division by zero.")});
        QCOMPARE(page.LCFF->text(), QStringLiteral("2.51646060522435")); // left as it was
        // A negative product under the root.
        errors.shown.clear();
        page.LCFL->setText(QStringLiteral("-4"));
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Invalid floating point operation.")});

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
        QCOMPARE(errors.shown.value(0), QStringLiteral("Floating point overflow."));
        QVERIFY(!page.LCFC->text().contains(QLatin1String("INF"), Qt::CaseInsensitive));
        QCOMPARE(page.LCFC->text(), QStringLiteral("0"));

        errors.shown.clear();
        page.LCFL->setText(QStringLiteral("1-2")); // pasted: cleaning keeps inner signs
        QCOMPARE(errors.shown, QStringList{QStringLiteral("'1-2' is not a valid floating point value.")});
        QCOMPARE(page.LCFF->text(), QStringLiteral("1E-200"));
    }

    // Odd pasted text never leaves inf, nan or garbage in a field: the result is a number or
    // stays as it was, and any error is one of the known messages.
    void oddInputNeverShowsGarbage_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("huge") << QStringLiteral("1E400");
        QTest::newRow("beyond extended") << QStringLiteral("1E99999");
        QTest::newRow("tiny") << QStringLiteral("1E-400");
        QTest::newRow("negative") << QStringLiteral("-100");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("long digits") << QString(400, u'9');
        QTest::newRow("letters and marks") << QStringLiteral("abc!@#1,,2..3");
        QTest::newRow("inner exponent") << QStringLiteral("1e5e5");
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("cyrillic") << QStringLiteral("сто");
        QTest::newRow("control chars") << QStringLiteral("1\t2\n3");
    }
    void oddInputNeverShowsGarbage()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QFETCH(QString, pasted);
        ErrorRecorder errors;
        TLCFPage page;
        TypeInto(page.LCFC, QStringLiteral("100"));
        TypeInto(page.LCFL, QStringLiteral("10"));
        page.LCFC->setText(pasted);
        const QRegularExpression number(QStringLiteral("^-?\\d+(,\\d+)?(E-?\\d+)?$"));
        for (QLineEdit* e : {page.LCFC, page.LCFL, page.LCFF})
            QVERIFY2(!e->text().contains(QLatin1String("inf"), Qt::CaseInsensitive)
                         && !e->text().contains(QLatin1String("nan"), Qt::CaseInsensitive),
                     qPrintable(e->objectName() + u'=' + e->text()));
        QVERIFY2(number.match(page.LCFF->text()).hasMatch(), qPrintable(page.LCFF->text()));
        const QStringList known = {QStringLiteral("Floating point overflow."),
                                   QStringLiteral("Floating point division by zero."),
                                   QStringLiteral("Invalid floating point operation.")};
        for (const QString& shown : errors.shown)
            QVERIFY2(known.contains(shown) || shown.endsWith(QStringLiteral("is not a valid floating point value.")),
                     qPrintable(shown));
    }
};

QTEST_MAIN(TestLcPage)
#include "tst_lcpage.moc"

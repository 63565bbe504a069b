// The coil pages driven through their widgets: single-layer coil, straight wire, ferrite ring and
// the core of given AL value, under a comma and a point separator.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Pictures.h"
#include "TestSupport.h"
#include "pages/coils/TL1Page.h"
#include "pages/coils/TL4Page.h"
#include "pages/coils/TL5Page.h"
#include "pages/coils/TLTorPage.h"
#include "pages/coils/coils_formulas.h"
#include "shell/TForm1.h"

class TestCoils : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // ---- single-layer coil ------------------------------------------------------------------

    void singleLayerWorkedExample_data() { AddLocaleRows(); }
    void singleLayerWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TL1Page page;
        QCOMPARE(page.property("picture"), QVariant());
        QCOMPARE(page.L1Image1->property("picture").toString(), QStringLiteral("L1Image1"));
        QCOMPARE(page.LLabel1->text(), QStringLiteral("0.45 < ?? < 2.5"));
        QCOMPARE(page.LLabel1->toolTip(), QStringLiteral("В пределах 0.45-2.5 погрешность вычисления составляет 1%"));
        QCOMPARE(page.LLabel2->text(), QStringLiteral("J < W*Dп"));
        TypeInto(page.LW1, QStringLiteral("20"));
        TypeInto(page.LDk1, QStringLiteral("10"));
        TypeInto(page.LDp1, L(QStringLiteral("0,5")));
        QCOMPARE(page.LLabel1->text(), QStringLiteral("0.45 < ?? < 2.5")); // no target yet
        TypeInto(page.LJ1, QStringLiteral("10"));
        QCOMPARE(page.LL1->text(), L(QStringLiteral("2,97370195549562")));
        QVERIFY(IsResult(page.LL1));
        QCOMPARE(page.LLabel1->text(), L(QStringLiteral("0.45 < 0,952380952380952 < 2.5")));
        QVERIFY(!IsRed(page.LLabel1));
        QVERIFY(!IsRed(page.LLabel2)); // W*Dp = 10 is not above J = 10
        for (QLineEdit* e : {page.LW1, page.LDk1, page.LDp1, page.LJ1})
            QVERIFY(IsInput(e));

        // Close winding: J = W*Dp = 10, the same inductance, the length a result.
        page.LCB1->click();
        QCOMPARE(page.LJ1->text(), QStringLiteral("10"));
        QVERIFY(IsResult(page.LJ1));
        QCOMPARE(page.LL1->text(), L(QStringLiteral("2,97370195549562")));
        // Open again: the length is typed again.
        page.LCB1->click();
        QVERIFY(IsInput(page.LJ1));
        QCOMPARE(errors.shown, QStringList());
    }

    void singleLayerLimitLabels_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("ratioRed");
        QTest::addColumn<bool>("fitRed");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("inside") << QStringLiteral("10") << false << false << QStringLiteral("0,952380952380952");
        QTest::newRow("turns do not fit") << QStringLiteral("4") << true << true << QStringLiteral("0,380952380952381");
        QTest::newRow("short but fits") << QStringLiteral("5,25") << false << true << QStringLiteral("0,5");
        QTest::newRow("ratio 3") << QStringLiteral("31,5") << true << false << QStringLiteral("3");
        QTest::newRow("ratio 2.5 exactly") << QStringLiteral("26,25") << false << false << QStringLiteral("2,5");
    }
    void singleLayerLimitLabels()
    {
        QFETCH(QString, length);
        QFETCH(bool, ratioRed);
        QFETCH(bool, fitRed);
        QFETCH(QString, ratio);
        QLocale::setDefault(CommaLocale());
        TL1Page page;
        TypeInto(page.LW1, QStringLiteral("20"));
        TypeInto(page.LDk1, QStringLiteral("10"));
        TypeInto(page.LDp1, QStringLiteral("0,5"));
        TypeInto(page.LJ1, length);
        QVERIFY(IsResult(page.LL1));
        QCOMPARE(page.LLabel1->text(), QStringLiteral("0.45 < ") + ratio + QStringLiteral(" < 2.5"));
        QCOMPARE(IsRed(page.LLabel1), ratioRed);
        QCOMPARE(IsRed(page.LLabel2), fitRed);
    }

    // Each target with and without close winding, from the worked example's coil.
    void singleLayerTargets_data()
    {
        QTest::addColumn<int>("empty");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QString>("expected");
        AddLocaleColumns();
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const char* sep = locale == CommaLocale() ? "comma" : "point";
            QTest::newRow(qPrintable(QStringLiteral("W open, %1").arg(sep)))
                << 0 << false << QStringLiteral("20") << locale;
            QTest::newRow(qPrintable(QStringLiteral("W close, %1").arg(sep)))
                << 0 << true << QStringLiteral("20") << locale;
            QTest::newRow(qPrintable(QStringLiteral("Dk open, %1").arg(sep)))
                << 1 << false << QStringLiteral("10") << locale;
            QTest::newRow(qPrintable(QStringLiteral("Dk close, %1").arg(sep)))
                << 1 << true << QStringLiteral("10") << locale;
            QTest::newRow(qPrintable(QStringLiteral("Dp open, %1").arg(sep)))
                << 2 << false << QStringLiteral("0,500000000000007") << locale;
            // the smaller root of the quadratic (the typed L has 15 digits: 0.49999999999999912...)
            QTest::newRow(qPrintable(QStringLiteral("Dp close, %1").arg(sep)))
                << 2 << true << QStringLiteral("0,499999999999999") << locale;
            QTest::newRow(qPrintable(QStringLiteral("J open, %1").arg(sep)))
                << 3 << false << QStringLiteral("9,99999999999998") << locale;
            QTest::newRow(qPrintable(QStringLiteral("L close, %1").arg(sep)))
                << 4 << true << QStringLiteral("2,97370195549562") << locale;
        }
    }
    void singleLayerTargets()
    {
        QFETCH(int, empty);
        QFETCH(bool, close);
        QFETCH(QString, expected);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TL1Page page;
        const QList<QLineEdit*> edits = {page.LW1, page.LDk1, page.LDp1, page.LJ1, page.LL1};
        const QStringList values = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0,5"),
                                    QStringLiteral("10"), QStringLiteral("2,97370195549562")};
        for (int i = 0; i < edits.size(); ++i)
            if (i != empty)
                TypeInto(edits[i], L(values[i]));
        QVERIFY(IsResult(edits[empty]));
        if (close) {
            page.LCB1->click(); // the target stays, worked out again for close winding
            QVERIFY(IsResult(page.LJ1));
        }
        QCOMPARE(edits[empty]->text(), L(expected));
        QCOMPARE(errors.shown, QStringList());
    }

    // The close-winding wire diameter is the smaller root: with the inductance of the worked
    // example as the double it is stored in, 0.5 to the last digit.
    void singleLayerSmallerRoot()
    {
        const double l = ToDouble(CoilInductance(20, 10.5, 10));
        QCOMPARE(FloatToText(l, u'.'), QStringLiteral("2.97370195549562"));
        QCOMPARE(ToDouble(CoilWireClose(20, 10, l)), 0.5);
        // The larger root would be about 131.6 mm.
        QVERIFY(ToDouble(CoilWireClose(20, 10, l)) < 1);
    }

    // Checked from the start, the length can only become the target: J = W*Dp on every change.
    void singleLayerCloseFromStart()
    {
        QLocale::setDefault(CommaLocale());
        TL1Page page;
        page.LCB1->click();
        QVERIFY(IsResult(page.LJ1));
        TypeInto(page.LW1, QStringLiteral("20"));
        TypeInto(page.LDk1, QStringLiteral("10"));
        TypeInto(page.LDp1, QStringLiteral("0,5"));
        QCOMPARE(page.LJ1->text(), QStringLiteral("0"));
        TypeInto(page.LL1, QStringLiteral("3"));
        QCOMPARE(page.LJ1->text(), QStringLiteral("10"));
        QCOMPARE(page.LL1->text(), QStringLiteral("3")); // not computed
        TypeInto(page.LW1, QStringLiteral("30"));
        QCOMPARE(page.LJ1->text(), QStringLiteral("15"));
        QCOMPARE(page.LLabel1->text(), QStringLiteral("0.45 < 1,42857142857143 < 2.5"));
    }

    void singleLayerClearWithBoxChecked()
    {
        QLocale::setDefault(CommaLocale());
        TL1Page page;
        TypeInto(page.LW1, QStringLiteral("20"));
        TypeInto(page.LDk1, QStringLiteral("1"));
        TypeInto(page.LDp1, QStringLiteral("0,5"));
        TypeInto(page.LJ1, QStringLiteral("4"));
        QVERIFY(IsRed(page.LLabel2));
        page.LCB1->click(); // J = 10 on a former of 1 mm: far beyond 2.5
        QVERIFY(IsRed(page.LLabel1));
        QVERIFY(!IsRed(page.LLabel2));
        QVERIFY(IsResult(page.LJ1));
        QTest::mouseClick(page.L1Button, Qt::LeftButton);
        for (QLineEdit* e : {page.LW1, page.LDk1, page.LDp1, page.LJ1, page.LL1}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        }
        QVERIFY(!page.LCB1->isChecked());
        QCOMPARE(page.LLabel1->text(), QStringLiteral("0.45 < ?? < 2.5"));
        QVERIFY(!IsRed(page.LLabel1));
        QVERIFY(!IsRed(page.LLabel2));
        // Another target can be chosen now.
        TypeInto(page.LDk1, QStringLiteral("10"));
        TypeInto(page.LDp1, QStringLiteral("0,5"));
        TypeInto(page.LJ1, QStringLiteral("10"));
        TypeInto(page.LL1, QStringLiteral("2,97370195549562"));
        QCOMPARE(page.LW1->text(), QStringLiteral("20"));
    }

    void singleLayerErrors()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TL1Page page;
        TypeInto(page.LDk1, QStringLiteral("10"));
        TypeInto(page.LDp1, QStringLiteral("0,5"));
        TypeInto(page.LJ1, QStringLiteral("10"));
        TypeInto(page.LL1, QStringLiteral("2,97370195549562"));
        QCOMPARE(page.LW1->text(), QStringLiteral("20"));
        TypeInto(page.LL1, QStringLiteral("0")); // open winding: no turns for no inductance
        QCOMPARE(page.LW1->text(), QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList());
        page.LCB1->click(); // close winding divides by L
        QCOMPARE(errors.shown, QStringList{kDivZero});
        errors.shown.clear();
        page.LL1->setText(QStringLiteral("-3")); // root of a negative
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        errors.shown.clear();
        page.LCB1->click();
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        QCOMPARE(page.LW1->text(), QStringLiteral("0"));

        TL1Page other;
        errors.shown.clear();
        other.LW1->setText(QStringLiteral("1E200"));
        TypeInto(other.LDk1, QStringLiteral("10"));
        TypeInto(other.LDp1, QStringLiteral("0,5"));
        TypeInto(other.LJ1, QStringLiteral("10"));
        QVERIFY(errors.shown.contains(kOverflow));
        QCOMPARE(other.LL1->text(), QStringLiteral("0"));
        errors.shown.clear();
        other.LW1->setText(QStringLiteral("20"));
        other.LDk1->setText(QStringLiteral("-0,5")); // D = 0
        QCOMPARE(errors.shown, QStringList{kDivZero});
    }

    // ---- straight wire -----------------------------------------------------------------------

    void wireWorkedExamples_data()
    {
        QTest::addColumn<int>("empty");
        QTest::addColumn<QString>("expected");
        AddLocaleColumns();
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const char* sep = locale == CommaLocale() ? "comma" : "point";
            QTest::newRow(qPrintable(QStringLiteral("L, %1").arg(sep)))
                << 2 << QStringLiteral("0,0998292909421596") << locale;
            QTest::newRow(qPrintable(QStringLiteral("D, %1").arg(sep))) << 1 << QStringLiteral("1") << locale;
            // The grid search from below: the accumulated steps leave the length 6E-14 below 100.
            QTest::newRow(qPrintable(QStringLiteral("J, %1").arg(sep)))
                << 0 << QStringLiteral("99,9999999999999") << locale;
        }
    }
    void wireWorkedExamples()
    {
        QFETCH(int, empty);
        QFETCH(QString, expected);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TL4Page page;
        QCOMPARE(page.L4Image1->property("picture").toString(), QStringLiteral("L4Image1"));
        const QList<QLineEdit*> edits = {page.L4J, page.L4D, page.L4L};
        const QStringList values = {QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("0,0998292909421596")};
        for (int i = 0; i < edits.size(); ++i)
            if (i != empty)
                TypeInto(edits[i], L(values[i]));
        QCOMPARE(edits[empty]->text(), L(expected));
        QVERIFY(IsResult(edits[empty]));
        QCOMPARE(errors.shown, QStringList());
    }

    // The length search on a grid of 0.00001 mm from below, as a pure function.
    void wireLengthSearch()
    {
        QVERIFY(std::abs(SolveWireLength(12, -5, 1, 0.0998292909421596) - 100) < 1e-5);
        // The root from below: one step less than where g turns positive.
        const double j = SolveWireLength(12, -5, 1, ToDouble(WireInductance(1234.56789, 1)));
        QVERIFY(std::abs(j - 1234.56789) <= 1e-5);
        QVERIFY(WireExcess(j, 1, ToDouble(WireInductance(1234.56789, 1))) <= 0);
        QVERIFY(WireExcess(j + 1e-5, 1, ToDouble(WireInductance(1234.56789, 1))) > 0);
        // A highest power below the lowest finds nothing.
        QCOMPARE(SolveWireLength(-6, -5, 1, 1), 0.0);
    }

    // Largest and smallest inputs: a result, or the error box, quickly; never inf, nan or a hang.
    void wireExtremes_data()
    {
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("error"); // empty: a length is shown
        QTest::newRow("huge inductance") << QStringLiteral("1") << QStringLiteral("1E300") << kOverflow;
        QTest::newRow("just above the limit") << QStringLiteral("1") << QStringLiteral("6E9") << kOverflow;
        QTest::newRow("just below the limit") << QStringLiteral("1") << QStringLiteral("5E9") << QString();
        QTest::newRow("huge diameter") << QStringLiteral("1E300") << QStringLiteral("1") << kOverflow;
        QTest::newRow("largest double diameter") << QStringLiteral("1,7E308") << QStringLiteral("1E-300") << kOverflow;
        QTest::newRow("tiny inductance") << QStringLiteral("1") << QStringLiteral("1E-300") << QString();
        QTest::newRow("tiny diameter") << QStringLiteral("1E-300") << QStringLiteral("1") << QString();
        QTest::newRow("tiny both") << QStringLiteral("1E-300") << QStringLiteral("1E-300") << QString();
        QTest::newRow("zero inductance") << QStringLiteral("1") << QStringLiteral("0") << QString();
        QTest::newRow("negative inductance") << QStringLiteral("1") << QStringLiteral("-1") << QString();
        QTest::newRow("huge negative inductance") << QStringLiteral("1") << QStringLiteral("-1E300") << QString();
        QTest::newRow("zero diameter") << QStringLiteral("0") << QStringLiteral("1") << kDivZero;
        QTest::newRow("negative diameter") << QStringLiteral("-1") << QStringLiteral("1") << kInvalidOp;
    }
    void wireExtremes()
    {
        QFETCH(QString, D);
        QFETCH(QString, L);
        QFETCH(QString, error);
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TL4Page page;
        // J becomes the target first, then the extreme values are pasted.
        TypeInto(page.L4D, QStringLiteral("1"));
        TypeInto(page.L4L, QStringLiteral("1"));
        QVERIFY(IsResult(page.L4J));
        errors.shown.clear();
        page.L4D->setText(D);
        page.L4L->setText(L);
        const QRegularExpression number(QStringLiteral("^\\d+(,\\d+)?(E-?\\d+)?$"));
        QVERIFY2(number.match(page.L4J->text()).hasMatch(), qPrintable(page.L4J->text()));
        if (error.isEmpty()) {
            QCOMPARE(errors.shown, QStringList());
            QVERIFY(QLocale().toDouble(page.L4J->text()) <= kWireLengthLimit);
        } else {
            QVERIFY2(errors.shown.contains(error), qPrintable(errors.shown.join(u'|') + u' ' + page.L4J->text()));
        }
    }

    void wireDiameterAndInductanceErrors()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TL4Page page;
        TypeInto(page.L4J, QStringLiteral("100"));
        TypeInto(page.L4D, QStringLiteral("1"));
        QVERIFY(IsResult(page.L4L));
        TypeInto(page.L4D, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        errors.shown.clear();
        page.L4D->setText(QStringLiteral("-1"));
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        QTest::mouseClick(page.L4Button, Qt::LeftButton);
        for (QLineEdit* e : {page.L4J, page.L4D, page.L4L})
            QVERIFY(IsInput(e) && e->text() == QStringLiteral("0"));
        // D from a huge negative inductance: e^x beyond range.
        errors.shown.clear();
        TypeInto(page.L4J, QStringLiteral("1"));
        page.L4L->setText(QStringLiteral("-1E10"));
        QCOMPARE(errors.shown, QStringList{kOverflow});
        QCOMPARE(page.L4D->text(), QStringLiteral("0"));
    }

    // ---- ferrite ring ------------------------------------------------------------------------

    void ringWorkedExample_data() { AddLocaleRows(); }
    void ringWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TLTorPage page;
        QCOMPARE(page.LTorImage1->property("picture").toString(), QStringLiteral("LTorImage1"));
        TypeInto(page.LTorW, QStringLiteral("10"));
        TypeInto(page.LTorM, QStringLiteral("2000"));
        TypeInto(page.LTorDn, QStringLiteral("20"));
        TypeInto(page.LTorDv, QStringLiteral("10"));
        TypeInto(page.LTorH, QStringLiteral("5"));
        QCOMPARE(page.LTorL->text(), L(QStringLiteral("133,333333333333")));
        QVERIFY(IsResult(page.LTorL));
        QVERIFY(IsInput(page.LTorDn));
        QCOMPARE(errors.shown, QStringList());
    }

    void ringOuterNotAboveInnerIsRed()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TLTorPage page;
        TypeInto(page.LTorDv, QStringLiteral("20"));
        TypeInto(page.LTorDn, QStringLiteral("10"));
        QVERIFY(IsRed(page.LTorDn));
        TypeInto(page.LTorDn, QStringLiteral("20")); // equal: still red
        QVERIFY(IsRed(page.LTorDn));
        TypeInto(page.LTorDn, QStringLiteral("30"));
        QVERIFY(IsInput(page.LTorDn));
        // Flagged, not refused: the inductance comes out negative.
        TypeInto(page.LTorW, QStringLiteral("10"));
        TypeInto(page.LTorM, QStringLiteral("2000"));
        TypeInto(page.LTorH, QStringLiteral("5"));
        QCOMPARE(page.LTorL->text(), QStringLiteral("80"));
        TypeInto(page.LTorDn, QStringLiteral("10"));
        QVERIFY(IsRed(page.LTorDn));
        QCOMPARE(page.LTorL->text(), QStringLiteral("-133,333333333333"));
        QCOMPARE(errors.shown, QStringList());
        QTest::mouseClick(page.LTorButton, Qt::LeftButton);
        QVERIFY(IsInput(page.LTorDn));
    }

    void ringErrors()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TLTorPage page;
        // Dn target with g = 1: W^2 mu H = 2500 L.
        TypeInto(page.LTorW, QStringLiteral("10"));
        TypeInto(page.LTorM, QStringLiteral("25"));
        TypeInto(page.LTorDv, QStringLiteral("10"));
        TypeInto(page.LTorH, QStringLiteral("1"));
        TypeInto(page.LTorL, QStringLiteral("1"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QCOMPARE(page.LTorDn->text(), QStringLiteral("0"));
        errors.shown.clear();
        TypeInto(page.LTorL, QStringLiteral("2")); // g = 0.5: a negative outer diameter
        QCOMPARE(page.LTorDn->text(), QStringLiteral("-30"));
        QVERIFY(IsResult(page.LTorDn));
        QCOMPARE(errors.shown, QStringList());
    }

    // ---- core of given AL --------------------------------------------------------------------

    void coreWorkedExample_data() { AddLocaleRows(); }
    void coreWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TL5Page page;
        QCOMPARE(page.L5ComboBox->currentText(), QStringLiteral("мкГн"));
        QCOMPARE(page.L5ComboBox->toolTip(), QStringLiteral("Микрогенри"));
        TypeInto(page.L5W, QStringLiteral("10"));
        TypeInto(page.L5Al, QStringLiteral("1000"));
        QCOMPARE(page.L5L->text(), QStringLiteral("100"));
        QVERIFY(IsResult(page.L5L));
        PickUnit(page.L5ComboBox, 1);
        QCOMPARE(page.L5L->text(), L(QStringLiteral("0,1")));
        QCOMPARE(page.L5ComboBox->toolTip(), QStringLiteral("Милигенри"));
        PickUnit(page.L5ComboBox, 2);
        QCOMPARE(page.L5L->text(), L(QStringLiteral("0,0001")));
        // Turns and AL back from an inductance in millihenries.
        QTest::mouseClick(page.L5Button, Qt::LeftButton);
        QCOMPARE(page.L5ComboBox->currentIndex(), 0);
        PickUnit(page.L5ComboBox, 1);
        TypeInto(page.L5Al, QStringLiteral("1000"));
        TypeInto(page.L5L, L(QStringLiteral("0,1")));
        QCOMPARE(page.L5W->text(), QStringLiteral("10"));
        QCOMPARE(errors.shown, QStringList());
        TypeInto(page.L5Al, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
    }

    // Each coil page in the main form, filled in: its pictures drawn, nothing outside the page;
    // with SCREENSHOT_DIR set, saved as PNG.
    void pagesInTheMainForm_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("button"); // clicked first, when given
        QTest::newRow("TS7") << QStringLiteral("N18") << QStringLiteral("TS7")
                             << QStringList{QStringLiteral("LW1"), QStringLiteral("LDk1"), QStringLiteral("LDp1"),
                                            QStringLiteral("LJ1")}
                             << QStringList{QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0,5"),
                                            QStringLiteral("4")}
                             << QString();
        QTest::newRow("TS10") << QStringLiteral("N25") << QStringLiteral("TS10")
                              << QStringList{QStringLiteral("L4J"), QStringLiteral("L4D")}
                              << QStringList{QStringLiteral("100"), QStringLiteral("1")} << QString();
        QTest::newRow("TS11") << QStringLiteral("N26") << QStringLiteral("TS11")
                              << QStringList{QStringLiteral("LTorW"), QStringLiteral("LTorM"), QStringLiteral("LTorDv"),
                                             QStringLiteral("LTorDn"), QStringLiteral("LTorH")}
                              << QStringList{QStringLiteral("10"), QStringLiteral("2000"), QStringLiteral("20"),
                                             QStringLiteral("10"), QStringLiteral("5")}
                              << QString();
        QTest::newRow("TS31") << QStringLiteral("N20") << QStringLiteral("TS31")
                              << QStringList{QStringLiteral("L5W"), QStringLiteral("L5Al")}
                              << QStringList{QStringLiteral("10"), QStringLiteral("1000")} << QString();
        QTest::newRow("TS8") << QStringLiteral("N19") << QStringLiteral("TS8")
                             << QStringList{QStringLiteral("L2W"), QStringLiteral("L2Dn"), QStringLiteral("L2Dv"),
                                            QStringLiteral("L2J")}
                             << QStringList{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("10"),
                                            QStringLiteral("10")}
                             << QStringLiteral("L2RB1");
        QTest::newRow("TS8 exact") << QStringLiteral("N19") << QStringLiteral("TS8")
                                   << QStringList{QStringLiteral("L2W"), QStringLiteral("L2Dn"), QStringLiteral("L2Dv"),
                                                  QStringLiteral("L2J")}
                                   << QStringList{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("0,5"),
                                                  QStringLiteral("10")}
                                   << QStringLiteral("L2CB1");
        QTest::newRow("TS26") << QStringLiteral("N8") << QStringLiteral("TS26")
                              << QStringList{QStringLiteral("TS26C"),     QStringLiteral("TS26L"),
                                             QStringLiteral("TS26EditJ"), QStringLiteral("TS26W"),
                                             QStringLiteral("TS26Dk"),    QStringLiteral("TS26Dp"),
                                             QStringLiteral("TS26J")}
                              << QStringList{QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("40"),
                                             QStringLiteral("20"),  QStringLiteral("10"), QStringLiteral("0,5"),
                                             QStringLiteral("10")}
                              << QString();
    }
    void pagesInTheMainForm()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, page);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, values);
        QFETCH(QString, button);
        QLocale::setDefault(CommaLocale());
        TForm1 form;
        form.show();
        form.findChild<QAction*>(menuItem)->trigger();
        auto* widget = form.findChild<QWidget*>(page);
        QVERIFY(widget && widget->isVisible());
        if (!button.isEmpty())
            widget->findChild<QAbstractButton*>(button)->click();
        for (int i = 0; i < fields.size(); ++i)
            TypeInto(widget->findChild<QLineEdit*>(fields[i]), values[i]);
        for (QLabel* picture : widget->findChildren<QLabel*>())
            if (picture->property("picture").isValid())
                QVERIFY(!picture->pixmap().isNull());
        CheckFitsAndSave(widget, &form, QString::fromLatin1(QTest::currentDataTag()));
    }

    // Every drawing of the coil pages renders at 100 % and 200 %, with ink, at its size.
    void picturesAtBothScales_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PIC34") << QStringLiteral("PIC34") << QSize(47, 79);
        QTest::newRow("PIC35") << QStringLiteral("PIC35") << QSize(50, 63);
        QTest::newRow("L1Image1") << QStringLiteral("L1Image1") << QSize(260, 300);
        QTest::newRow("L4Image1") << QStringLiteral("L4Image1") << QSize(300, 200);
        QTest::newRow("LTorImage1") << QStringLiteral("LTorImage1") << QSize(300, 260);
        QTest::newRow("L5Image1") << QStringLiteral("L5Image1") << QSize(260, 220);
        QTest::newRow("TS26Image1") << QStringLiteral("TS26Image1") << QSize(200, 175);
        QTest::newRow("TS26Image2") << QStringLiteral("TS26Image2") << QSize(200, 125);
        QTest::newRow("TS26Image3") << QStringLiteral("TS26Image3") << QSize(200, 160);
    }
    void picturesAtBothScales()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QSize given = NamedPictureSize(name).isValid() ? QSize() : size;
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = RenderPicture(name, given, ratio);
            QCOMPARE(pixmap.size(), size * ratio);
            QVERIFY(InkPixels(pixmap.toImage()) > 50);
            SaveRender(pixmap, QStringLiteral("%1@%2x").arg(name).arg(ratio));
        }
    }
};

QTEST_MAIN(TestCoils)
#include "tst_coils.moc"

// The coil pages driven through their widgets: single-layer coil (its own page and the extended
// page's coil group), straight wire, ferrite ring and the core of given AL value, under a comma and
// a point separator.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>
#include <utility>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Pictures.h"
#include "TestSupport.h"
#include "pages/coils/TL1Page.h"
#include "pages/coils/TL4Page.h"
#include "pages/coils/TL5Page.h"
#include "pages/coils/TLTorPage.h"
#include "pages/coils/TTS26Page.h"
#include "pages/coils/coils_formulas.h"
#include "shell/TForm1.h"

namespace {

// The single-layer coil's controls on a page that carries it: its own page (TS7) or the coil
// group of the extended page (TS26).
struct SingleLayer {
    // Maps the controls of either page onto one set of names, so that a single test body can drive
    // both. "TS7" selects the coil's own page; a different name gives the extended page, so a
    // misspelt name is not reported.
    explicit SingleLayer(const QString& name)
    {
        // The unique_ptr takes over the page before its widgets are read. The assignments here and
        // in the other branch must fill the same names, because a pointer left null would crash
        // the test at its first use.
        if (name == QLatin1String("TS7")) {
            auto* p = new TL1Page;
            page.reset(p);
            W = p->LW1, Dk = p->LDk1, Dp = p->LDp1, J = p->LJ1, L = p->LL1;
            close = p->LCB1, clear = p->L1Button;
            ratio = p->LLabel1, fit = p->LLabel2, drawing = p->L1Image1;
            picture = QStringLiteral("L1Image1");
        } else {
            auto* p = new TTS26Page;
            page.reset(p);
            W = p->TS26W, Dk = p->TS26Dk, Dp = p->TS26Dp, J = p->TS26J, L = p->TS26Ll;
            close = p->TS26ChB1, clear = p->TS26Button3;
            ratio = p->TS26Label1, fit = p->TS26Label2, drawing = p->TS26Image3;
            picture = QStringLiteral("TS26Image3");
        }
    }
    // Owns the page. The raw pointers below refer to that page's widgets and own nothing, so they
    // are valid only as long as this object lives. The unique_ptr also makes the struct
    // non-copyable.
    std::unique_ptr<QWidget> page;
    QLineEdit *W = nullptr, *Dk = nullptr, *Dp = nullptr, *J = nullptr, *L = nullptr;
    QAbstractButton *close = nullptr, *clear = nullptr;
    QLabel *ratio = nullptr, *fit = nullptr, *drawing = nullptr;
    QString picture;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without it. Tests that need a page build their
// own, so the default locale is the state that could leak from one to the next.
class TestCoils : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test slot.
    void initTestCase() { SetUpApplication(*qApp); }
    // Runs after every row, also when a QCOMPARE has failed and left the slot early. It undoes the
    // setDefault calls, so a test cannot pass or fail because of the separator its predecessor
    // chose.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // ---- single-layer coil ------------------------------------------------------------------

    // The worked example through both pages that carry the coil: its own page and the coil group
    // of the extended page. Too short a length first (both limits red), then the example's, close
    // winding and open again, then a former too thin and the group's clear.
    void singleLayerWorkedExample_data()
    {
        // The values of a row must be streamed in the order the columns were added. The locale
        // column comes first here, hence the locale and then the page name; tables that call
        // AddLocaleColumns last stream the locale last.
        AddLocaleColumns();
        QTest::addColumn<QString>("page");
        // Two pages times two separators give four rows, with tags such as "TS7, comma".
        for (const char* page : {"TS7", "TS26"})
            for (const auto& [tag, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}})
                QTest::addRow("%s, %s", page, tag) << locale << QString::fromLatin1(page);
    }
    void singleLayerWorkedExample()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, page);
        // The locale is set before the page is built and before L() is applied. Numbers are
        // written with a comma throughout and pass through L(), so that one literal serves both
        // separators.
        QLocale::setDefault(locale);
        // Collects the errors in shown until the test clears it. It is declared ahead of the page,
        // so it is in place while the page is built and is destroyed after it.
        ErrorRecorder errors;
        const SingleLayer coil(page);
        // An invalid QVariant means the property was not set: the picture name belongs to the
        // drawing label checked next, not to the page as a whole.
        QCOMPARE(coil.page->property("picture"), QVariant());
        QCOMPARE(coil.drawing->property("picture").toString(), coil.picture);
        QVERIFY(!coil.drawing->pixmap().isNull());
        QCOMPARE(coil.ratio->text(), QStringLiteral("0.45 < ?? < 2.5"));
        QCOMPARE(coil.ratio->toolTip(), QStringLiteral("В пределах 0.45-2.5 погрешность вычисления составляет 1%"));
        QCOMPARE(coil.fit->text(), QStringLiteral("J < W*Dп"));
        TypeInto(coil.W, QStringLiteral("20"));
        TypeInto(coil.Dk, QStringLiteral("10"));
        TypeInto(coil.Dp, L(QStringLiteral("0,5")));
        QCOMPARE(coil.ratio->text(), QStringLiteral("0.45 < ?? < 2.5")); // no target yet

        // 20 turns of 0.5 mm wire do not fit a length of 4 mm, and 4 / 10.5 is below 0.45.
        TypeInto(coil.J, QStringLiteral("4"));
        // With D = Dk + Dp = 10.5 the expected values agree with L = D²W² / (460 D + 1000 J). For
        // J = 4 that is 44100 / 8830 = 4.9943.
        QCOMPARE(coil.L->text(), L(QStringLiteral("4,99433748584371")));
        QCOMPARE(coil.ratio->text(), L(QStringLiteral("0.45 < 0,380952380952381 < 2.5")));
        QVERIFY(IsRed(coil.ratio));
        QVERIFY(IsRed(coil.fit));

        // Now 44100 / 14830 = 2.9737 and J / D = 10 / 10.5 = 0.952. L stays the target, so
        // changing a typed field again recomputes it.
        TypeInto(coil.J, QStringLiteral("10"));
        QCOMPARE(coil.L->text(), L(QStringLiteral("2,97370195549562")));
        QVERIFY(IsResult(coil.L));
        QCOMPARE(coil.ratio->text(), L(QStringLiteral("0.45 < 0,952380952380952 < 2.5")));
        QVERIFY(!IsRed(coil.ratio));
        QVERIFY(!IsRed(coil.fit)); // W*Dp = 10 is not above J = 10
        // Being used in a calculation must not change the look of the four typed fields; the
        // target alone is marked as a result.
        for (QLineEdit* e : {coil.W, coil.Dk, coil.Dp, coil.J})
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));

        // Close winding: J = W*Dp = 10, the same inductance, the length a result.
        coil.close->click();
        QCOMPARE(coil.J->text(), QStringLiteral("10"));
        QVERIFY(IsResult(coil.J));
        QCOMPARE(coil.L->text(), L(QStringLiteral("2,97370195549562")));
        // Open again: the length is typed again.
        coil.close->click();
        QVERIFY(IsInput(coil.J));
        QCOMPARE(errors.shown, QStringList());

        // Closed once more on a former of 1 mm: far beyond 2.5. Clearing unchecks the box and
        // resets the labels.
        coil.close->click();
        // D is now 1 + 0.5 = 1.5 while close winding holds J at 20 * 0.5 = 10, so the ratio is
        // about 6.7.
        TypeInto(coil.Dk, QStringLiteral("1"));
        QVERIFY(IsRed(coil.ratio));
        QTest::mouseClick(coil.clear, Qt::LeftButton);
        // The box has to be released together with the fields, since while it is checked the
        // length is a result and could not return to being an input.
        QVERIFY(!coil.close->isChecked());
        for (QLineEdit* e : {coil.W, coil.Dk, coil.Dp, coil.J, coil.L}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        }
        QCOMPARE(coil.ratio->text(), QStringLiteral("0.45 < ?? < 2.5"));
        QVERIFY(!IsRed(coil.ratio));
        QVERIFY(!IsRed(coil.fit));
        QCOMPARE(errors.shown, QStringList());
    }

    void singleLayerLimitLabels_data()
    {
        // The coil is fixed at W = 20, Dk = 10, Dp = 0.5, so D = 10.5 and W*Dp = 10. The ratio
        // label depends on J / 10.5 and the fit label on J < 10, and the rows show that each can
        // turn red without the other.
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("ratioRed");
        QTest::addColumn<bool>("fitRed");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("inside") << QStringLiteral("10") << false << false << QStringLiteral("0,952380952380952");
        QTest::newRow("turns do not fit") << QStringLiteral("4") << true << true << QStringLiteral("0,380952380952381");
        QTest::newRow("short but fits") << QStringLiteral("5,25") << false << true << QStringLiteral("0,5");
        QTest::newRow("ratio 3") << QStringLiteral("31,5") << true << false << QStringLiteral("3");
        // 26.25 / 10.5 is exactly 2.5 and must stay unflagged: the limit itself still belongs to
        // the allowed range.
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
        // The four typed fields leave L as the target. The labels are read after this check
        // because the ratio is shown once there is a result.
        QVERIFY(IsResult(page.LL1));
        QCOMPARE(page.LLabel1->text(), QStringLiteral("0.45 < ") + ratio + QStringLiteral(" < 2.5"));
        QCOMPARE(IsRed(page.LLabel1), ratioRed);
        QCOMPARE(IsRed(page.LLabel2), fitRed);
    }

    // Each target with and without close winding, from the worked example's coil.
    void singleLayerTargets_data()
    {
        // The empty column is an index into the edits list of the test: 0 for W, 1 for Dk, 2 for
        // Dp, 3 for J and 4 for L. J with close winding is left to singleLayerCloseFromStart, and
        // L with open winding to the worked example.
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
            // The inductance typed in has been rounded to 15 digits, so solving back for Dp misses
            // 0.5 in the last places. The expected text fixes that rounding; a change in the order
            // of the arithmetic may show up here first.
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
        // The order must match both the values list below and the indexes in the empty column.
        const QList<QLineEdit*> edits = {page.LW1, page.LDk1, page.LDp1, page.LJ1, page.LL1};
        const QStringList values = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0,5"),
                                    QStringLiteral("10"), QStringLiteral("2,97370195549562")};
        // The target is not chosen explicitly: filling four of the five fields makes the remaining
        // one the result.
        for (int i = 0; i < edits.size(); ++i)
            if (i != empty)
                TypeInto(edits[i], L(values[i]));
        QVERIFY(IsResult(edits[empty]));
        if (close) {
            // Two fields are results after this click: J, which now follows from W*Dp, and the
            // earlier target, which is solved again with that J.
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
        // The second argument is the mean diameter, 10 + 0.5, whereas CoilWireClose below takes
        // the former's diameter 10 and finds the wire itself.
        const double l = ToDouble(CoilInductance(20, 10.5, 10));
        QCOMPARE(FloatToText(l, u'.'), QStringLiteral("2.97370195549562"));
        // With J = W*Dp the equation for Dp becomes roughly x² - 132.1 x + 65.8 = 0. Its roots are
        // 0.5 and 131.6, and both satisfy the formula, so the choice of root has to be tested.
        QCOMPARE(ToDouble(CoilWireClose(20, 10, l)), 0.5);
        // The larger root would be about 131.6 mm.
        QVERIFY(ToDouble(CoilWireClose(20, 10, l)) < 1);
    }

    // Checked from the start, the length can only become the target: J = W*Dp on every change.
    void singleLayerCloseFromStart()
    {
        QLocale::setDefault(CommaLocale());
        TL1Page page;
        // The box is checked while the fields are still empty, so J is taken as the target before
        // anything has been typed.
        page.LCB1->click();
        QVERIFY(IsResult(page.LJ1));
        TypeInto(page.LW1, QStringLiteral("20"));
        TypeInto(page.LDk1, QStringLiteral("10"));
        TypeInto(page.LDp1, QStringLiteral("0,5"));
        // W and Dp would already give 10, but the length stays 0 until L has been entered as well.
        QCOMPARE(page.LJ1->text(), QStringLiteral("0"));
        TypeInto(page.LL1, QStringLiteral("3"));
        QCOMPARE(page.LJ1->text(), QStringLiteral("10"));
        QCOMPARE(page.LL1->text(), QStringLiteral("3")); // not computed
        // 30 * 0.5 = 15, and 15 / 10.5 gives the ratio 1.428... expected below. L keeps the typed
        // 3, so the label is refreshed although no inductance is computed.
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
        // J = 4 is less than W*Dp = 10.
        QVERIFY(IsRed(page.LLabel2));
        page.LCB1->click(); // J = 10 on a former of 1 mm: far beyond 2.5
        QVERIFY(IsRed(page.LLabel1));
        // Close winding makes J equal to W*Dp, and the fit label turns red only when J is below
        // it.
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
        // setText puts in the whole value at once, so the list of exactly one error belongs to -3
        // and not to a partly typed number.
        page.LL1->setText(QStringLiteral("-3")); // root of a negative
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        errors.shown.clear();
        // Opening the winding recomputes W by the other formula, which also needs a root of the
        // negative L. The error is therefore expected once more, and W stays at 0.
        page.LCB1->click();
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        QCOMPARE(page.LW1->text(), QStringLiteral("0"));

        TL1Page other;
        errors.shown.clear();
        // W is squared, and 1E400 is beyond the range of a double. The check below uses contains
        // because further edits may add errors of their own.
        other.LW1->setText(QStringLiteral("1E200"));
        TypeInto(other.LDk1, QStringLiteral("10"));
        TypeInto(other.LDp1, QStringLiteral("0,5"));
        TypeInto(other.LJ1, QStringLiteral("10"));
        QVERIFY(errors.shown.contains(kOverflow));
        QCOMPARE(other.LL1->text(), QStringLiteral("0"));
        errors.shown.clear();
        other.LW1->setText(QStringLiteral("20"));
        // -0.5 + 0.5 = 0, and the ratio J / D has no value then. W is restored first so that the
        // overflow cannot be reported again.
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
            // The expected value agrees with L = 0.0002 J (ln(4J / D) - 1): for J = 100 and D = 1
            // it is 0.02 * (5.9915 - 1) = 0.09983. The number at the head of each row is the index
            // of the field left empty: 0 for J, 1 for D, 2 for L.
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
        // The first two arguments are the highest and lowest powers of ten of the search, so -5
        // gives steps of 0.00001 and sets the tolerance used here. The diameter and the inductance
        // follow.
        QVERIFY(std::abs(SolveWireLength(12, -5, 1, 0.0998292909421596) - 100) < 1e-5);
        // The root from below: one step less than where g turns positive.
        const double j = SolveWireLength(12, -5, 1, ToDouble(WireInductance(1234.56789, 1)));
        QVERIFY(std::abs(j - 1234.56789) <= 1e-5);
        // This and the next check pin the root to one grid step: the excess is not yet positive at
        // j and is positive one step further on.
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
        // By the wire formula with D = 1, 5E9 belongs to a length of about 9E11 mm and 6E9 to
        // about 1.07E12 mm. The two rows thus hold the length limit between them.
        QTest::newRow("just above the limit") << QStringLiteral("1") << QStringLiteral("6E9") << kOverflow;
        QTest::newRow("just below the limit") << QStringLiteral("1") << QStringLiteral("5E9") << QString();
        QTest::newRow("huge diameter") << QStringLiteral("1E300") << QStringLiteral("1") << kOverflow;
        QTest::newRow("largest double diameter") << QStringLiteral("1,7E308") << QStringLiteral("1E-300") << kOverflow;
        QTest::newRow("tiny inductance") << QStringLiteral("1") << QStringLiteral("1E-300") << QString();
        QTest::newRow("tiny diameter") << QStringLiteral("1E-300") << QStringLiteral("1") << QString();
        QTest::newRow("tiny both") << QStringLiteral("1E-300") << QStringLiteral("1E-300") << QString();
        QTest::newRow("zero inductance") << QStringLiteral("1") << QStringLiteral("0") << QString();
        // For D = 1 the formula reaches its lowest value, -0.00005, at J = 0.25, so -1 has no
        // solution. The row asks for a plain number and no error box.
        QTest::newRow("negative inductance") << QStringLiteral("1") << QStringLiteral("-1") << QString();
        QTest::newRow("huge negative inductance") << QStringLiteral("1") << QStringLiteral("-1E300") << QString();
        QTest::newRow("zero diameter") << QStringLiteral("0") << QStringLiteral("1") << kDivZero;
        QTest::newRow("negative diameter") << QStringLiteral("-1") << QStringLiteral("1") << kInvalidOp;
    }
    void wireExtremes()
    {
        QFETCH(QString, D);
        // The variable bears the name of the L() helper of the other tests. The texts go in as
        // written, with a comma, which suits the locale set below.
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
        // Each setText recalculates, so the new D is first combined with the old L = 1. Rows
        // without an error must get through that intermediate pair silently too, while rows with
        // one may record it more than once.
        page.L4D->setText(D);
        page.L4L->setText(L);
        // Accepts digits with an optional comma fraction and exponent. An empty field, a minus
        // sign, inf and nan all fail, and this holds for the error rows as well: the field must
        // still show a number.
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
        // The diameter stands under the logarithm as 4J / D: zero is a division by zero, and the
        // -1 below asks for the logarithm of a negative number.
        TypeInto(page.L4D, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        errors.shown.clear();
        page.L4D->setText(QStringLiteral("-1"));
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        // L was the target up to here. The clear releases it, so that typing J and L next makes D
        // the target.
        QTest::mouseClick(page.L4Button, Qt::LeftButton);
        for (QLineEdit* e : {page.L4J, page.L4D, page.L4L})
            QVERIFY(IsInput(e) && e->text() == QStringLiteral("0"));
        // D from a huge negative inductance: e^x beyond range.
        errors.shown.clear();
        TypeInto(page.L4J, QStringLiteral("1"));
        // Solving for D needs e to the power of about -L / (0.0002 J), here 5E13, while a double
        // already overflows a little above e^709.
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
        // The expected values agree with L = W² mu H (Dn - Dv) / (2500 (Dn + Dv)): 100 * 2000 * 5
        // * 10 / (2500 * 30) = 133.33.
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
        // The diameters are compared as soon as both are known; W, mu and H are still missing at
        // this point.
        QVERIFY(IsRed(page.LTorDn));
        TypeInto(page.LTorDn, QStringLiteral("20")); // equal: still red
        QVERIFY(IsRed(page.LTorDn));
        TypeInto(page.LTorDn, QStringLiteral("30"));
        QVERIFY(IsInput(page.LTorDn));
        // Flagged, not refused: the inductance comes out negative.
        TypeInto(page.LTorW, QStringLiteral("10"));
        TypeInto(page.LTorM, QStringLiteral("2000"));
        TypeInto(page.LTorH, QStringLiteral("5"));
        // 400 * (30 - 20) / (30 + 20) = 80, where 400 is W² mu H / 2500. With Dn = 10 the factor
        // becomes -10 / 30, which gives the negative value below.
        QCOMPARE(page.LTorL->text(), QStringLiteral("80"));
        TypeInto(page.LTorDn, QStringLiteral("10"));
        QVERIFY(IsRed(page.LTorDn));
        QCOMPARE(page.LTorL->text(), QStringLiteral("-133,333333333333"));
        QCOMPARE(errors.shown, QStringList());
        QTest::mouseClick(page.LTorButton, Qt::LeftButton);
        // The red mark has to go with the clear, or it would remain on a field that no longer
        // holds the diameter it was about.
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
        // 10 * 1.5 / -0.5 = -30. As the target, Dn must look like a result even though it is below
        // Dv.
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
        // W² AL = 100 * 1000 = 100000 nH, which is 100 in the first unit of the list, 0.1 in the
        // second and 0.0001 in the third. Picking a unit has to rewrite the shown result and the
        // tooltip.
        QCOMPARE(page.L5L->text(), QStringLiteral("100"));
        QVERIFY(IsResult(page.L5L));
        PickUnit(page.L5ComboBox, 1);
        QCOMPARE(page.L5L->text(), L(QStringLiteral("0,1")));
        QCOMPARE(page.L5ComboBox->toolTip(), QStringLiteral("Милигенри"));
        PickUnit(page.L5ComboBox, 2);
        QCOMPARE(page.L5L->text(), L(QStringLiteral("0,0001")));
        // Turns and AL back from an inductance in millihenries.
        QTest::mouseClick(page.L5Button, Qt::LeftButton);
        // The clear also puts the unit back to the first entry, so millihenries must be picked
        // again before L is typed.
        QCOMPARE(page.L5ComboBox->currentIndex(), 0);
        PickUnit(page.L5ComboBox, 1);
        TypeInto(page.L5Al, QStringLiteral("1000"));
        TypeInto(page.L5L, L(QStringLiteral("0,1")));
        QCOMPARE(page.L5W->text(), QStringLiteral("10"));
        QCOMPARE(errors.shown, QStringList());
        // W is the target and equals the root of L / AL, so an AL of zero divides by zero.
        TypeInto(page.L5Al, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
    }
};

// Supplies main() and creates the application object before the tests run, which the widgets need.
// The moc include after it is required because a class with Q_OBJECT is defined in a source file,
// not in a header.
QTEST_MAIN(TestCoils)
#include "tst_coils.moc"

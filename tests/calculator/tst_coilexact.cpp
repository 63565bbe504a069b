// The exact coil page "Катушка точно": its formulas against published tables (Nagaoka's
// coefficient, complete elliptic integrals, copper wire by AWG gauge) and the worked cases, then
// the page driven through its widgets under a comma and a point separator: the worked cases,
// every result's empty state, the warning, the units, and the page in the main form.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <numbers>

#include "TestSupport.h"
#include "pages/coils/TCoilPage.h"
#include "pages/coils/coilexact_formulas.h"
#include "pages/coils/coils_formulas.h"
#include "shell/TCalcPage.h"
#include "shell/TForm1.h"
#include "shell/TPageControl.h"

namespace {
QList<QLabel*> CalResults(const TCoilPage& p) { return {p.CalAL, p.CalAL100, p.CalMu, p.CalN, p.CalNr, p.CalLr}; }
QList<QLabel*> ExResults(const TCoilPage& p)
{
    return {p.ExL, p.ExLApprox, p.ExLApproxErr, p.ExWire, p.ExRdc, p.ExCs, p.ExSrf, p.ExWarn};
}
QStringList Texts(const QList<QLabel*>& labels)
{
    QStringList texts;
    for (QLabel* label : labels)
        texts << label->text();
    return texts;
}

void FillCalibration(TCoilPage& p)
{
    TypeInto(p.CalW, QStringLiteral("10"));
    TypeInto(p.CalL, L(QStringLiteral("0,49")));
    TypeInto(p.CalD, L(QStringLiteral("12,7")));
    TypeInto(p.Cald, L(QStringLiteral("7,62")));
    TypeInto(p.CalH, L(QStringLiteral("4,826")));
    TypeInto(p.CalLt, QStringLiteral("2"));
}
void FillExact(TCoilPage& p)
{
    TypeInto(p.ExD, QStringLiteral("20"));
    TypeInto(p.Exd, QStringLiteral("1"));
    TypeInto(p.ExN, QStringLiteral("20"));
}
// The worked cases' results, with ',' standing for the separator.
const QStringList kCalWorked = {QStringLiteral("4,9"),  QStringLiteral("49"), QStringLiteral("9,938"),
                                QStringLiteral("20,2"), QStringLiteral("20"), QStringLiteral("1,96")};
const QStringList kExWorked = {
    QStringLiteral("5,899"), QStringLiteral("5,947"), QStringLiteral("+0,81 %"), QStringLiteral("1,32"),
    QStringLiteral("0,029"), QStringLiteral("0,648"), QStringLiteral("81,4"),    QString()};
QStringList Localised(QStringList texts)
{
    for (QString& t : texts)
        t = L(t);
    return texts;
}
} // namespace

class TestCoilExact : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // ---- formulas ---------------------------------------------------------------------------

    // Abramowitz & Stegun table 17.1 (parameter m = k^2).
    void ellipticIntegrals_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("E");
        QTest::newRow("m 0") << 0.0 << 1.570796326794897 << 1.570796326794897;
        QTest::newRow("m 0.5") << 0.5 << 1.854074677301372 << 1.350643881047676;
        QTest::newRow("m 0.81") << 0.81 << 2.280549138422770 << 1.171697052781614;
        QTest::newRow("m 0.99") << 0.99 << 3.695637362989874 << 1.015993545025224;
    }
    void ellipticIntegrals()
    {
        QFETCH(double, m);
        QFETCH(double, K);
        QFETCH(double, E);
        const EllipticPair e = CompleteElliptic(std::sqrt(static_cast<long double>(m)), std::sqrt(1.0L - m));
        QVERIFY2(std::fabs(static_cast<double>(e.K) - K) < 1e-14, qPrintable(QString::number(double(e.K), 'g', 17)));
        QVERIFY2(std::fabs(static_cast<double>(e.E()) - E) < 1e-14,
                 qPrintable(QString::number(double(e.E()), 'g', 17)));
    }

    // Nagaoka's table (Grover, Inductance Calculations, table 36) at D/l, four decimals, and the
    // two values the page quotes to five.
    void nagaokaTable_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("published");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("D/l 0.1") << 0.1 << 0.9588 << 5e-5;
        QTest::newRow("D/l 0.2") << 0.2 << 0.9201 << 5e-5;
        QTest::newRow("D/l 0.5") << 0.5 << 0.8181 << 5e-5;
        QTest::newRow("D/l 0.5, five decimals") << 0.5 << 0.81814 << 5e-6;
        QTest::newRow("D/l 1") << 1.0 << 0.6884 << 5e-5;
        QTest::newRow("D/l 1, five decimals") << 1.0 << 0.68842 << 5e-6;
        QTest::newRow("D/l 2") << 2.0 << 0.5255 << 5e-5;
        QTest::newRow("D/l 5") << 5.0 << 0.3198 << 5e-5;
        QTest::newRow("D/l 10") << 10.0 << 0.2033 << 5e-5;
        QTest::newRow("D/l 20") << 20.0 << 0.1236 << 5e-5;
        QTest::newRow("D/l 100") << 100.0 << 0.0350 << 5e-5;
        // A very long coil is an endless sheet: K = 1.
        QTest::newRow("endless") << 1e-7 << 1.0 << 1e-7;
    }
    void nagaokaTable()
    {
        QFETCH(double, ratio);
        QFETCH(double, published);
        QFETCH(double, tolerance);
        const double k = NagaokaCoefficient(ratio);
        QVERIFY2(std::fabs(k - published) <= tolerance, qPrintable(QString::number(k, 'g', 12)));
    }

    // The familiar approximation against the exact sheet: 11 % low at l/D = 0.1, 4 % low at 0.2,
    // within about 1 % from 0.4 up (percent, two decimals).
    void approximationError_data()
    {
        QTest::addColumn<double>("lOverD");
        QTest::addColumn<double>("percent");
        QTest::newRow("l/D 0.1") << 0.1 << -11.01;
        QTest::newRow("l/D 0.2") << 0.2 << -4.00;
        QTest::newRow("l/D 0.4") << 0.4 << -0.13;
        QTest::newRow("l/D 1") << 1.0 << 0.81;
        QTest::newRow("l/D 10") << 10.0 << 1.03;
    }
    void approximationError()
    {
        QFETCH(double, lOverD);
        QFETCH(double, percent);
        const double D = 10, l = lOverD * D, N = 10; // mm
        const double exact = SheetInductance(D * 1e-3, l * 1e-3, N) * 1e6;
        const double approx = ToDouble(CoilInductance(N, D, l));
        QCOMPARE(std::round((approx / exact - 1) * 10000) / 100, percent);
    }

    // Resistance of annealed copper per kilometre by AWG gauge (diameter 0.127 mm * 92^((36-n)/39)),
    // as the wire tables print it (four significant digits).
    void copperByGauge_data()
    {
        QTest::addColumn<int>("gauge");
        QTest::addColumn<double>("ohmsPerKm");
        QTest::newRow("AWG 10") << 10 << 3.277;
        QTest::newRow("AWG 14") << 14 << 8.286;
        QTest::newRow("AWG 18") << 18 << 20.95;
        QTest::newRow("AWG 20") << 20 << 33.31;
        QTest::newRow("AWG 24") << 24 << 84.22;
        QTest::newRow("AWG 30") << 30 << 338.6;
        QTest::newRow("AWG 36") << 36 << 1361.0;
    }
    void copperByGauge()
    {
        QFETCH(int, gauge);
        QFETCH(double, ohmsPerKm);
        const double d = 0.127e-3 * std::pow(92.0, (36 - gauge) / 39.0);
        const double R = CopperResistance(1000, d);
        QVERIFY2(std::fabs(R / ohmsPerKm - 1) < 2e-4, qPrintable(QString::number(R, 'g', 8)));
    }

    // The worked cases in SI units, to more digits than the page shows.
    void workedCasesExactly()
    {
        const double Dm = 21e-3, l = 20e-3, p = 1e-3, N = 20;
        const double L = SheetInductance(Dm, l, N);
        QVERIFY(std::fabs(L / 5.89934e-6 - 1) < 2e-6);
        const double wire = HelixWireLength(Dm, p, N);
        QVERIFY(std::fabs(wire - 20 * std::sqrt(std::pow(std::numbers::pi * Dm, 2) + p * p)) < 1e-15);
        QVERIFY(std::fabs(wire / 1.3196205 - 1) < 1e-7);
        QVERIFY(std::fabs(CopperResistance(wire, 1e-3) / 0.02896821 - 1) < 1e-6);
        const double Cs = KnightSelfCapacitance(Dm, l, p);
        QVERIFY(std::fabs(Cs / 0.6481656e-12 - 1) < 1e-6);
        QVERIFY(std::fabs(SelfResonance(L, Cs) / 81.39082e6 - 1) < 1e-6);
        // A pitch of a whole turn's circumference or more has no pitch angle.
        QVERIFY(std::isnan(KnightSelfCapacitance(Dm, l, std::numbers::pi * Dm)));
        QVERIFY(std::isnan(KnightSelfCapacitance(Dm, l, 1)));

        const double al = AlValue(0.49e-6, 10);
        QCOMPARE(al, 4.9e-9);
        QVERIFY(std::fabs(RectRingPermeability(0.49e-6, 10, 12.7e-3, 7.62e-3, 4.826e-3) / 9.938162 - 1) < 1e-6);
        QVERIFY(std::fabs(TurnsForInductance(2e-6, al) - 20.2030509) < 1e-7);
    }

    void wholeTurns_data()
    {
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("whole");
        QTest::newRow("20.2") << 20.2 << 20.0;
        QTest::newRow("20.5 half up") << 20.5 << 21.0;
        QTest::newRow("20.49") << 20.49 << 20.0;
        QTest::newRow("1.5 half up") << 1.5 << 2.0;
        QTest::newRow("0.3 at least one") << 0.3 << 1.0;
        QTest::newRow("0 at least one") << 0.0 << 1.0;
    }
    void wholeTurns()
    {
        QFETCH(double, turns);
        QFETCH(double, whole);
        QCOMPARE(WholeTurns(turns), whole);
    }

    // ---- the page ---------------------------------------------------------------------------

    void startsEmpty_data()
    {
        AddLocaleColumns();
        QTest::newRow("comma") << CommaLocale();
        QTest::newRow("point") << PointLocale();
    }
    void startsEmpty()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TCoilPage page;
        QCOMPARE(page.objectName(), QStringLiteral("TSCoil"));
        QCOMPARE(page.CalGB->title(), QStringLiteral("Калибровка по пробной обмотке"));
        QCOMPARE(page.ExGB->title(), QStringLiteral("Однослойная катушка: точный расчёт"));
        for (QLineEdit* e : {page.CalW, page.CalL, page.CalD, page.Cald, page.CalH, page.CalLt, page.ExD, page.Exd,
                             page.ExP, page.ExN, page.ExF}) {
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
            QVERIFY(!e->isReadOnly());
            QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
        }
        const QStringList inductance = {QStringLiteral("нГн"), QStringLiteral("мкГн"), QStringLiteral("мГн")};
        QCOMPARE(Items(page.CalLCB), inductance);
        QCOMPARE(Items(page.CalLtCB), inductance);
        QCOMPARE(page.CalLCB->currentText(), QStringLiteral("мкГн"));
        QCOMPARE(page.CalLtCB->currentText(), QStringLiteral("мкГн"));
        QCOMPARE(Items(page.ExFCB), (QStringList{QStringLiteral("Гц"), QStringLiteral("кГц"), QStringLiteral("МГц")}));
        QCOMPARE(page.ExFCB->currentText(), QStringLiteral("МГц"));
        QCOMPARE(Texts(CalResults(page)), QStringList(6));
        QCOMPARE(Texts(ExResults(page)), QStringList(8));
        QVERIFY(!page.ExNote->text().isEmpty());
        QCOMPARE(page.ExWarn->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(errors.shown, QStringList());
    }

    void workedCases_data()
    {
        AddLocaleColumns();
        QTest::newRow("comma") << CommaLocale();
        QTest::newRow("point") << PointLocale();
    }
    void workedCases()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TCoilPage page;
        FillCalibration(page);
        QCOMPARE(Texts(CalResults(page)), Localised(kCalWorked));
        FillExact(page);
        QCOMPARE(Texts(ExResults(page)), Localised(kExWorked));
        // Close winding typed as 0, or as the wire's own diameter, is the same coil.
        TypeInto(page.ExP, QStringLiteral("0"));
        QCOMPARE(Texts(ExResults(page)), Localised(kExWorked));
        TypeInto(page.ExP, QStringLiteral("1"));
        QCOMPARE(Texts(ExResults(page)), Localised(kExWorked));
        // Spaced at 2 mm: twice as long, a smaller inductance, the approximation nearer.
        TypeInto(page.ExP, QStringLiteral("2"));
        QCOMPARE(Texts(ExResults(page)),
                 Localised({QStringLiteral("3,528"), QStringLiteral("3,552"), QStringLiteral("+0,69 %"),
                            QStringLiteral("1,32"), QStringLiteral("0,029"), QStringLiteral("0,795"),
                            QStringLiteral("95"), QString()}));
        QCOMPARE(errors.shown, QStringList());
    }

    // Coils either side of the approximation's range: its error signed, and unsigned where it
    // rounds to zero (from below and from above).
    void coils_data()
    {
        AddLocaleColumns();
        QTest::addColumn<QStringList>("inputs"); // D, d, p, N
        QTest::addColumn<QStringList>("results");
        const QStringList shortCoil = {
            QStringLiteral("0,06313"), QStringLiteral("0,06061"), QStringLiteral("-4,00 %"), QStringLiteral("0,0629"),
            QStringLiteral("0,00138"), QStringLiteral("0,399"),   QStringLiteral("1000"),    QString()};
        const QStringList below = {
            QStringLiteral("0,1825"),  QStringLiteral("0,1825"), QStringLiteral("0,00 %"), QStringLiteral("0,126"),
            QStringLiteral("0,00276"), QStringLiteral("0,32"),   QStringLiteral("659"),    QString()};
        const QStringList above = {
            QStringLiteral("0,1822"),  QStringLiteral("0,1822"), QStringLiteral("0,00 %"), QStringLiteral("0,126"),
            QStringLiteral("0,00276"), QStringLiteral("0,32"),   QStringLiteral("659"),    QString()};
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma, ") : QStringLiteral("point, ");
            QTest::newRow(qPrintable(sep + QStringLiteral("l/D 0.2")))
                << locale << QStringList{QStringLiteral("9"), QStringLiteral("1"), QString(), QStringLiteral("2")}
                << shortCoil;
            QTest::newRow(qPrintable(sep + QStringLiteral("error -0.004 %")))
                << locale
                << QStringList{QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1,042"), QStringLiteral("4")}
                << below;
            QTest::newRow(qPrintable(sep + QStringLiteral("error +0.004 %")))
                << locale
                << QStringList{QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1,045"), QStringLiteral("4")}
                << above;
        }
    }
    void coils()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TCoilPage page;
        const QList<QLineEdit*> fields = {page.ExD, page.Exd, page.ExP, page.ExN};
        for (int i = 0; i < fields.size(); ++i)
            if (!inputs[i].isEmpty())
                TypeInto(fields[i], L(inputs[i]));
        QCOMPARE(Texts(ExResults(page)), Localised(results));
        QCOMPARE(errors.shown, QStringList());
    }

    // The units: a measured inductance in another unit, the wanted one in nanohenries (the turns
    // never fall below one, and the inductance they give follows the target's unit).
    void units_data()
    {
        AddLocaleColumns();
        QTest::addColumn<int>("measuredUnit");
        QTest::addColumn<int>("targetUnit");
        QTest::addColumn<QStringList>("results");
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma, ") : QStringLiteral("point, ");
            QTest::newRow(qPrintable(sep + QStringLiteral("uH, uH"))) << locale << 1 << 1 << kCalWorked;
            QTest::newRow(qPrintable(sep + QStringLiteral("nH, uH")))
                << locale << 0 << 1
                << QStringList{QStringLiteral("0,0049"), QStringLiteral("0,049"), QStringLiteral("0,009938"),
                               QStringLiteral("638,88"), QStringLiteral("639"),   QStringLiteral("2,001")};
            QTest::newRow(qPrintable(sep + QStringLiteral("mH, mH")))
                << locale << 2 << 2
                << QStringList{QStringLiteral("4900"), QStringLiteral("49000"), QStringLiteral("9938"),
                               QStringLiteral("20,2"), QStringLiteral("20"),    QStringLiteral("1,96")};
            QTest::newRow(qPrintable(sep + QStringLiteral("uH, nH")))
                << locale << 1 << 0
                << QStringList{QStringLiteral("4,9"),  QStringLiteral("49"), QStringLiteral("9,938"),
                               QStringLiteral("0,64"), QStringLiteral("1"),  QStringLiteral("4,9")};
        }
    }
    void units()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, measuredUnit);
        QFETCH(int, targetUnit);
        QFETCH(QStringList, results);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TCoilPage page;
        FillCalibration(page);
        PickUnit(page.CalLCB, measuredUnit);
        PickUnit(page.CalLtCB, targetUnit);
        QCOMPARE(Texts(CalResults(page)), Localised(results));
        QCOMPARE(page.CalLrCaption->text(), QStringLiteral("L при этих витках, ") + page.CalLtCB->currentText());
        const QStringList hints = {QStringLiteral("Наногенри"), QStringLiteral("Микрогенри"),
                                   QStringLiteral("Миллигенри")};
        QCOMPARE(page.CalLCB->toolTip(), hints[measuredUnit]);
        QCOMPARE(page.CalLtCB->toolTip(), hints[targetUnit]);
        QCOMPARE(errors.shown, QStringList());
    }

    // Each input emptied, zero, negative, not a number or out of range: the results that depend
    // on it are empty, the others stay, no error box, never inf or nan.
    void emptyStates_data()
    {
        AddLocaleColumns();
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cal"); // the calibration results expected
        QTest::addColumn<QStringList>("ex");  // the exact coil's results expected
        const QStringList none6(6), none8(8);
        const QStringList noRing = {kCalWorked[0], kCalWorked[1], QString(),
                                    kCalWorked[3], kCalWorked[4], kCalWorked[5]};
        const QStringList noTarget = {kCalWorked[0], kCalWorked[1], kCalWorked[2], QString(), QString(), QString()};
        struct Case {
            const char* name;
            const char* field;
            const char* text;
            QStringList cal, ex;
        };
        const Case cases[] = {
            {"turns empty", "CalW", "", none6, kExWorked},
            {"turns 0", "CalW", "0", none6, kExWorked},
            {"turns negative", "CalW", "-10", none6, kExWorked},
            {"turns letters", "CalW", "abc", none6, kExWorked},
            {"measured L empty", "CalL", "", none6, kExWorked},
            {"measured L negative", "CalL", "-0,49", none6, kExWorked},
            {"outer diameter empty", "CalD", "", noRing, kExWorked},
            {"outer equals inner", "CalD", "7,62", noRing, kExWorked},
            {"outer below inner", "CalD", "5", noRing, kExWorked},
            {"inner 0", "Cald", "0", noRing, kExWorked},
            {"inner negative", "Cald", "-7,62", noRing, kExWorked},
            {"height 0", "CalH", "0", noRing, kExWorked},
            {"height empty", "CalH", "", noRing, kExWorked},
            {"target empty", "CalLt", "", noTarget, kExWorked},
            {"target 0", "CalLt", "0", noTarget, kExWorked},
            {"target negative", "CalLt", "-2", noTarget, kExWorked},
            {"former 0", "ExD", "0", kCalWorked, none8},
            {"former empty", "ExD", "", kCalWorked, none8},
            {"former negative", "ExD", "-20", kCalWorked, none8},
            {"wire 0", "Exd", "0", kCalWorked, none8},
            {"wire negative", "Exd", "-1", kCalWorked, none8},
            {"turns of the coil 0", "ExN", "0", kCalWorked, none8},
            {"turns of the coil letters", "ExN", "x", kCalWorked, none8},
            {"pitch below the wire", "ExP", "0,5", kCalWorked, none8},
            {"pitch negative", "ExP", "-1", kCalWorked, none8},
            {"frequency 0", "ExF", "0", kCalWorked, kExWorked},
            {"frequency negative", "ExF", "-100", kCalWorked, kExWorked},
            {"frequency empty", "ExF", "", kCalWorked, kExWorked},
        };
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma, ") : QStringLiteral("point, ");
            for (const Case& c : cases)
                QTest::newRow(qPrintable(sep + QLatin1String(c.name)))
                    << locale << QString::fromLatin1(c.field) << QString::fromUtf8(c.text) << c.cal << c.ex;
        }
    }
    void emptyStates()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, cal);
        QFETCH(QStringList, ex);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TCoilPage page;
        FillCalibration(page);
        FillExact(page);
        QCOMPARE(Texts(CalResults(page)), Localised(kCalWorked));
        QCOMPARE(Texts(ExResults(page)), Localised(kExWorked));
        // A sign is dropped while it dangles alone, so a negative number comes pasted.
        if (text.startsWith(u'-'))
            page.findChild<QLineEdit*>(field)->setText(L(text));
        else
            TypeInto(page.findChild<QLineEdit*>(field), L(text));
        const QString typed = page.findChild<QLineEdit*>(field)->text();
        if (text.isEmpty() || text.front().isLetter()) // the cleaning leaves 0 (an untouched field stays empty)
            QVERIFY2(typed.isEmpty() || typed == QStringLiteral("0"), qPrintable(typed));
        else
            QCOMPARE(typed, L(text));
        QCOMPARE(Texts(CalResults(page)), Localised(cal));
        QCOMPARE(Texts(ExResults(page)), Localised(ex));
        QCOMPARE(errors.shown, QStringList());
        // Typed back, the results return.
        FillCalibration(page);
        FillExact(page);
        if (field == QStringLiteral("ExP"))
            TypeInto(page.ExP, QString());
        if (field == QStringLiteral("ExF"))
            TypeInto(page.ExF, QString());
        QCOMPARE(Texts(CalResults(page)), Localised(kCalWorked));
        QCOMPARE(Texts(ExResults(page)), Localised(kExWorked));
    }

    // Numbers at the ends of the range: results are numbers or empty, never inf, nan or an error.
    void extremes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const char* field : {"CalW", "CalL", "CalD", "CalLt", "ExD", "Exd", "ExP", "ExN", "ExF"})
            for (const char* text : {"1E300", "1E-300", "1E4000", "0,000000001"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(field), QLatin1String(text))))
                    << QString::fromLatin1(field) << QString::fromLatin1(text);
    }
    void extremes()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QLocale::setDefault(CommaLocale());
        TCoilPage page;
        FillCalibration(page);
        FillExact(page);
        TypeInto(page.ExF, QStringLiteral("50"));
        ErrorRecorder errors;
        page.findChild<QLineEdit*>(field)->setText(text);
        for (QLabel* label : CalResults(page) + ExResults(page)) {
            const QString t = label->text();
            QVERIFY2(!t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)
                         && !t.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                     qPrintable(label->objectName() + u'=' + t));
            if (!t.isEmpty() && label != page.ExWarn && label != page.ExLApproxErr) {
                bool ok = false;
                QLocale().toDouble(t, &ok);
                QVERIFY2(ok, qPrintable(label->objectName() + u'=' + t));
            }
        }
        QCOMPARE(errors.shown, QStringList());
    }

    // The warning: red text when the working frequency is above 0.7 of the self-resonance
    // (81.39 MHz for the worked coil, so 56.97 MHz), empty otherwise; the unit box counts.
    void resonanceWarning_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("warned");
        QTest::newRow("57 MHz") << QStringLiteral("57") << 2 << true;
        QTest::newRow("56,9 MHz") << QStringLiteral("56,9") << 2 << false;
        QTest::newRow("1 GHz as MHz") << QStringLiteral("1000") << 2 << true;
        QTest::newRow("57 kHz") << QStringLiteral("57") << 1 << false;
        QTest::newRow("57000 kHz") << QStringLiteral("57000") << 1 << true;
        QTest::newRow("56900000 Hz") << QStringLiteral("56900000") << 0 << false;
        QTest::newRow("57000000 Hz") << QStringLiteral("57000000") << 0 << true;
    }
    void resonanceWarning()
    {
        QFETCH(QString, frequency);
        QFETCH(int, unit);
        QFETCH(bool, warned);
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            QLocale::setDefault(locale);
            ErrorRecorder errors;
            TCoilPage page;
            FillExact(page);
            TypeInto(page.ExF, L(frequency));
            PickUnit(page.ExFCB, unit);
            QCOMPARE(page.ExWarn->text(),
                     warned ? QStringLiteral("Рабочая частота выше 0,7 собственного резонанса") : QString());
            // No working frequency, no warning; without a coil there is no resonance to warn of.
            TypeInto(page.ExF, QStringLiteral("0"));
            QCOMPARE(page.ExWarn->text(), QString());
            TypeInto(page.ExF, L(frequency));
            QCOMPARE(page.ExWarn->text().isEmpty(), !warned);
            TypeInto(page.ExN, QStringLiteral("0"));
            QCOMPARE(page.ExWarn->text(), QString());
            QCOMPARE(errors.shown, QStringList());
        }
    }

    // ---- in the main form ---------------------------------------------------------------------

    // The menu item behind a separator at the end of "Индуктивность" opens the page as the last
    // tab; with every other page open too the page still fits its tab. Renders at 100 % and 200 %
    // are saved when SCREENSHOT_DIR is set.
    void inTheMainForm()
    {
        QLocale::setDefault(CommaLocale());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* item = form.findChild<QAction*>(QStringLiteral("NCoil"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Калибровка и точный расчёт"));
        const QList<QAction*> actions = form.findChild<QAction*>(QStringLiteral("N10"))->menu()->actions();
        QCOMPARE(actions.last(), item);
        QVERIFY(actions[actions.size() - 2]->isSeparator());

        for (QAction* a : form.findChildren<QAction*>())
            if (!a->menu() && !a->objectName().isEmpty() && a->objectName() != QStringLiteral("N6")
                && a->objectName() != QStringLiteral("N23"))
                a->trigger();
        item->trigger();
        QCOMPARE(form.size(), QSize(728, 600));
        auto* page = form.findChild<TCoilPage*>(QStringLiteral("TSCoil"));
        QVERIFY(page && page->isVisible());
        const int index = form.PageControl1->ActivePageIndex();
        QCOMPARE(form.PageControl1->TabButton(index)->text(), QStringLiteral("Катушка точно"));
        QCOMPARE(form.PageControl1->TabButton(index)->property("tabPage").toString(), QStringLiteral("TSCoil"));
        FillCalibration(*page);
        FillExact(*page);
        TypeInto(page->ExF, QStringLiteral("60"));
        QVERIFY(!page->ExWarn->text().isEmpty());
        for (const qreal ratio : {1.0, 2.0}) {
            QPixmap pixmap(form.size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::white);
            form.render(&pixmap);
            const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                QVERIFY(pixmap.save(dir + QStringLiteral("/calculator-coil-exact@%1x.png").arg(ratio)));
            }
        }
        for (QWidget* child : page->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            const QRect r(child->mapTo(page, QPoint(0, 0)), child->size());
            QVERIFY2(page->rect().contains(r), qPrintable(child->objectName()));
            // Every label shows its whole text.
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
    }
};

QTEST_MAIN(TestCoilExact)
#include "tst_coilexact.moc"

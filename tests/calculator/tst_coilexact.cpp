// The exact coil page "Катушка точно": its formulas against published tables (Nagaoka's
// coefficient, complete elliptic integrals, copper wire by AWG gauge) and the worked cases, then
// the page driven through its widgets under a comma and a point separator: the worked cases,
// every result's empty state, the warning, the units, and the page in the main form.
#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <numbers>

#include "ProFun/Fields.h"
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
    return {p.ExL,    p.ExLSheet, p.ExLSheetErr, p.ExLApprox, p.ExLApproxErr,
            p.ExWire, p.ExRdc,    p.ExCs,        p.ExSrf,     p.ExWarn};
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
// The exact coil's figures from a separate mpmath computation (turn-by-turn sum, Nagaoka, Knight).
// clang-format off
const QStringList kCalWorked = {QStringLiteral("4,9"), QStringLiteral("49"), QStringLiteral("9,938"),
                                QStringLiteral("20,2"), QStringLiteral("20 → 1,96 мкГн; 21 → 2,161 мкГн"),
                                QStringLiteral("1,96")};
const QStringList kExWorked = {QStringLiteral("5,673"), QStringLiteral("5,899"), QStringLiteral("+4,00 %"),
                               QStringLiteral("5,947"), QStringLiteral("+4,84 %"), QStringLiteral("1,32"),
                               QStringLiteral("0,029"), QStringLiteral("0,648"), QStringLiteral("83"), QString()};
// clang-format on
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
        const EllipticPair<long double> e =
            CompleteElliptic(std::sqrt(static_cast<long double>(m)), std::sqrt(1.0L - m));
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

    // The real round-wire coil: the sum over turns against a separate mpmath computation of every
    // pair of turns one by one (30 digits, the same inputs as doubles).
    void roundWireCoils_data()
    {
        QTest::addColumn<double>("Dm");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("N");
        QTest::addColumn<double>("L");
        // clang-format off
        QTest::newRow("10 mm former, 0.5 mm wire, 20 turns") << 10.5e-3 << 0.5e-3 << 0.5e-3 << 20 << 2.836316173455648e-6;
        QTest::newRow("20 mm former, 1 mm wire, 20 turns") << 21e-3 << 1e-3 << 1e-3 << 20 << 5.672632346911296e-6;
        QTest::newRow("spaced twice the wire, 10 turns") << 21e-3 << 1e-3 << 2e-3 << 10 << 1.456087882287181e-6;
        QTest::newRow("thin wire, 100 turns") << 5.2e-3 << 0.2e-3 << 0.25e-3 << 100 << 9.57296147830639e-6;
        QTest::newRow("five spaced turns") << 31e-3 << 1e-3 << 3e-3 << 5 << 8.486733004339539e-7;
        QTest::newRow("300 turns of 0.1 mm") << 50.1e-3 << 0.1e-3 << 0.1e-3 << 300 << 4.221852515406271e-3;
        QTest::newRow("one turn") << 11e-3 << 1e-3 << 1e-3 << 1 << 1.884999887076687e-8;
        QTest::newRow("two turns") << 11e-3 << 1e-3 << 1.5e-3 << 2 << 5.734260564143436e-8;
        QTest::newRow("2000 turns") << 6e-3 << 0.3e-3 << 0.3e-3 << 2000 << 2.29123934816676e-4;
        // clang-format on
    }
    void roundWireCoils()
    {
        QFETCH(double, Dm);
        QFETCH(double, d);
        QFETCH(double, p);
        QFETCH(int, N);
        QFETCH(double, L);
        const double got = RoundWireInductance(Dm, d, p, N);
        QVERIFY2(std::fabs(got / L - 1) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
    }

    // Pairs at the same distance counted once with their number give the sum of a plain double
    // loop over every ordered pair of turns.
    void sumEqualsEveryPair_data()
    {
        QTest::addColumn<int>("N");
        QTest::addColumn<double>("p");
        for (const int N : {1, 2, 3, 7, 64, 333, 1000, 2000})
            QTest::newRow(qPrintable(QStringLiteral("%1 turns").arg(N))) << N << (N % 2 ? 0.5e-3 : 0.8e-3);
    }
    void sumEqualsEveryPair()
    {
        QFETCH(int, N);
        QFETCH(double, p);
        const double Dm = 10.5e-3, d = 0.5e-3;
        double direct = 0;
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                direct +=
                    i == j ? LoopSelfInductance(Dm / 2, d / 2) : CoaxialMutualInductance(Dm / 2, std::abs(i - j) * p);
        const double summed = RoundWireInductance(Dm, d, p, N);
        QVERIFY2(std::fabs(summed / direct - 1) < 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(summed, 0, 'g', 17).arg(direct, 0, 'g', 17)));
    }

    // Maxwell's formula near and far (mpmath): the far loops keep their digits.
    void mutualInductance_data()
    {
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("M");
        QTest::newRow("0.1 mm") << 0.1e-3 << 2.5081777668678769e-8;
        QTest::newRow("one radius") << 5e-3 << 2.4703923167439557e-9;
        QTest::newRow("10 cm") << 0.1 << 1.2245194984117279e-12;
        QTest::newRow("1 m") << 1.0 << 1.2336080304945798e-15;
        QTest::newRow("100 m") << 100.0 << 1.2337005415550125e-21;
    }
    void mutualInductance()
    {
        QFETCH(double, z);
        QFETCH(double, M);
        const double got = CoaxialMutualInductance(5e-3, z);
        QVERIFY2(std::fabs(got / M - 1) < 1e-13, qPrintable(QString::number(got, 'g', 17)));
    }

    // Knight's self-capacitance with the former's permittivity inside the winding (mpmath).
    void selfCapacitanceOnFormer_data()
    {
        QTest::addColumn<double>("Dm");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("eps");
        QTest::addColumn<double>("C");
        QTest::newRow("polystyrene, 10 mm") << 10.5e-3 << 10e-3 << 0.5e-3 << 2.5 << 4.8257422862641752e-13;
        QTest::newRow("polystyrene, 20 mm") << 21e-3 << 20e-3 << 1e-3 << 2.5 << 9.6514845725283504e-13;
        QTest::newRow("air") << 21e-3 << 20e-3 << 1e-3 << 1.0 << 6.4816562796226872e-13;
        QTest::newRow("glass fibre, spaced") << 31e-3 << 15e-3 << 3e-3 << 4.0 << 2.161299848597079e-12;
    }
    void selfCapacitanceOnFormer()
    {
        QFETCH(double, Dm);
        QFETCH(double, l);
        QFETCH(double, p);
        QFETCH(double, eps);
        QFETCH(double, C);
        const double got = KnightSelfCapacitance(Dm, l, p, eps);
        QVERIFY2(std::fabs(got / C - 1) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
    }

    // 20 turns of 0,5 mm close-wound on a 10 mm former: the current sheet about 4,0 % above.
    void currentSheetAboveRealWire()
    {
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            QLocale::setDefault(locale);
            TCoilPage page;
            TypeInto(page.ExD, QStringLiteral("10"));
            TypeInto(page.Exd, L(QStringLiteral("0,5")));
            TypeInto(page.ExP, L(QStringLiteral("0,5")));
            TypeInto(page.ExN, QStringLiteral("20"));
            QCOMPARE(page.ExL->text(), L(QStringLiteral("2,836")));
            QCOMPARE(page.ExLSheet->text(), L(QStringLiteral("2,95")));
            QCOMPARE(page.ExLSheetErr->text(), L(QStringLiteral("+4,00 %")));
            QCOMPARE(page.ExLApproxErr->text(), L(QStringLiteral("+4,84 %")));
            QCOMPARE(page.ExSrf->text(), L(QStringLiteral("166")));
            QCOMPARE(page.ExNote->text().count(u'\n'), 0);
        }
    }

    // Both whole neighbours of the turns found, each with its inductance: AL 240 nH, 100 µH wanted.
    void wholeNeighbours()
    {
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            QLocale::setDefault(locale);
            TCoilPage page;
            TypeInto(page.CalW, QStringLiteral("10"));
            TypeInto(page.CalL, QStringLiteral("24"));
            TypeInto(page.CalLt, QStringLiteral("100"));
            QCOMPARE(page.CalAL->text(), QStringLiteral("240"));
            QCOMPARE(page.CalN->text(), L(QStringLiteral("20,41")));
            QCOMPARE(page.CalNr->text(), L(QStringLiteral("20 → 96 мкГн; 21 → 105,8 мкГн")));
            QCOMPARE(page.CalLr->text(), QStringLiteral("96"));
            // A whole count is its own neighbour.
            TypeInto(page.CalLt, QStringLiteral("96"));
            QCOMPARE(page.CalNr->text(), QStringLiteral("20 → 96 мкГн"));
        }
    }

    // A result left empty says why: the field that keeps it empty turns red with a hint, and
    // typed right again it is back in the window colour without one.
    void reasonsForEmptyResults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("empty"); // a result the mark explains
        // clang-format off
        QTest::newRow("pitch below the wire") << "ExP" << "0,5" << "ExP" << "Шаг меньше диаметра провода: такую катушку не намотать" << "ExL";
        QTest::newRow("pitch beyond a turn") << "ExP" << "70" << "ExP" << "Шаг не меньше длины витка: ёмкость не найти" << "ExCs";
        QTest::newRow("half a turn") << "ExN" << "20,5" << "ExN" << "Точная L — для целого числа витков от 1 до 10000" << "ExL";
        QTest::newRow("too many turns") << "ExN" << "20000" << "ExN" << "Точная L — для целого числа витков от 1 до 10000" << "ExL";
        QTest::newRow("former 0") << "ExD" << "0" << "ExD" << "Нужно число больше нуля" << "ExL";
        QTest::newRow("permittivity below air") << "ExEps" << "0,5" << "ExEps" << "Проницаемость не меньше 1 (1 — воздух)" << "ExCs";
        QTest::newRow("inner diameter D <= d") << "CalD" << "7,62" << "Cald" << "Внутренний диаметр не меньше наружного D: такого кольца нет" << "CalMu";
        QTest::newRow("test winding 0 turns") << "CalW" << "0" << "CalW" << "Нужно число больше нуля" << "CalAL";
        // clang-format on
    }
    void reasonsForEmptyResults()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, marked);
        QFETCH(QString, hint);
        QFETCH(QString, empty);
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            QLocale::setDefault(locale);
            ErrorRecorder errors;
            TCoilPage page;
            FillCalibration(page);
            FillExact(page);
            auto* edit = page.findChild<QLineEdit*>(field);
            auto* mark = page.findChild<QLineEdit*>(marked);
            const QString before = mark->toolTip();
            TypeInto(edit, L(text));
            QCOMPARE(page.findChild<QLabel*>(empty)->text(), QString());
            QCOMPARE(BaseColour(mark, QPalette::Active), kMarkColor);
            QCOMPARE(mark->toolTip(), hint);
            // Only the field at fault is marked.
            for (QLineEdit* other : page.findChildren<QLineEdit*>())
                if (other != mark)
                    QVERIFY2(BaseColour(other, QPalette::Active) != kMarkColor, qPrintable(other->objectName()));
            FillCalibration(page);
            FillExact(page);
            TypeInto(page.ExP, QString());
            TypeInto(page.ExEps, QStringLiteral("1"));
            QVERIFY(!page.findChild<QLabel*>(empty)->text().isEmpty());
            QCOMPARE(BaseColour(mark, QPalette::Active), WindowColor());
            QCOMPARE(mark->toolTip(), before);
            QCOMPARE(errors.shown, QStringList());
        }
    }

    // Copying the page gives every value and every result the page shows, with its caption.
    void resultLinesCarryEveryLabel()
    {
        QLocale::setDefault(CommaLocale());
        TCoilPage page;
        FillCalibration(page);
        FillExact(page);
        TypeInto(page.ExF, QStringLiteral("60"));
        const std::vector<PageLine> lines = page.ResultLines();
        QStringList text;
        for (const PageLine& line : lines)
            text << line.caption + u' ' + line.value;
        const QString all = text.join(u'\n');
        for (QLabel* label : CalResults(page) + ExResults(page)) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            QVERIFY2(all.contains(label->text()), qPrintable(label->objectName()));
        }
        QVERIFY(all.contains(QStringLiteral("Токовый слой, мкГн 5,899 (+4,00 %)")));
        QCOMPARE(page.FieldGroups().size(), std::size_t(2));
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
        QCOMPARE(Items(page.ExFCB), (QStringList{QStringLiteral("Гц"), QStringLiteral("кГц"), QStringLiteral("МГц"),
                                                 QStringLiteral("ГГц")}));
        QCOMPARE(page.ExFCB->currentText(), QStringLiteral("МГц"));
        // Every unit box names its unit in full.
        QCOMPARE(page.CalLCB->toolTip(), QStringLiteral("Микрогенри"));
        QCOMPARE(page.CalLtCB->toolTip(), QStringLiteral("Микрогенри"));
        QCOMPARE(page.ExFCB->toolTip(), QStringLiteral("Мегагерц"));
        // The former's permittivity starts at air.
        QCOMPARE(page.ExEps->text(), QStringLiteral("1"));
        QVERIFY(!page.ExEps->isReadOnly());
        QCOMPARE(page.ExEps->accessibleName(), QStringLiteral("Проницаемость каркаса ε"));
        QCOMPARE(page.Exd->accessibleName(), QStringLiteral("Диаметр провода по меди d, мм"));
        QCOMPARE(Texts(CalResults(page)), QStringList(6));
        QCOMPARE(Texts(ExResults(page)), QStringList(10));
        // Nothing is marked while nothing is typed.
        for (QLineEdit* e : page.findChildren<QLineEdit*>())
            QVERIFY2(e->toolTip().isEmpty() || e == page.ExP, qPrintable(e->objectName()));
        // No caption says "Ошибка": an error is a "Погрешность".
        for (QLabel* label : page.findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QStringLiteral("Ошибка")), qPrintable(label->objectName()));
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
        // Spaced at 2 mm: twice as long, a smaller inductance, the current sheet nearer.
        TypeInto(page.ExP, QStringLiteral("2"));
        QCOMPARE(Texts(ExResults(page)),
                 Localised({QStringLiteral("3,483"), QStringLiteral("3,528"), QStringLiteral("+1,30 %"),
                            QStringLiteral("3,552"), QStringLiteral("+1,99 %"), QStringLiteral("1,32"),
                            QStringLiteral("0,029"), QStringLiteral("0,795"), QStringLiteral("95,7"), QString()}));
        // On a polystyrene former the capacitance grows and the resonance falls.
        TypeInto(page.ExP, QString());
        TypeInto(page.ExEps, L(QStringLiteral("2,5")));
        QCOMPARE(page.ExCs->text(), L(QStringLiteral("0,965")));
        QCOMPARE(page.ExSrf->text(), L(QStringLiteral("68")));
        QCOMPARE(page.ExL->text(), L(QStringLiteral("5,673")));
        QCOMPARE(errors.shown, QStringList());
    }

    // Short and spaced coils: the round wire well below the current sheet.
    void coils_data()
    {
        AddLocaleColumns();
        QTest::addColumn<QStringList>("inputs"); // D, d, p, N
        QTest::addColumn<QStringList>("results");
        // clang-format off
        const QStringList shortCoil = {
            QStringLiteral("0,05461"), QStringLiteral("0,06313"), QStringLiteral("+15,60 %"), QStringLiteral("0,06061"),
            QStringLiteral("+10,97 %"), QStringLiteral("0,0629"), QStringLiteral("0,00138"), QStringLiteral("0,399"),
            QStringLiteral("1080"), QString()};
        const QStringList below = {
            QStringLiteral("0,1643"), QStringLiteral("0,1825"), QStringLiteral("+11,07 %"), QStringLiteral("0,1825"),
            QStringLiteral("+11,07 %"), QStringLiteral("0,126"), QStringLiteral("0,00276"), QStringLiteral("0,32"),
            QStringLiteral("694"), QString()};
        const QStringList above = {
            QStringLiteral("0,1641"), QStringLiteral("0,1822"), QStringLiteral("+11,04 %"), QStringLiteral("0,1822"),
            QStringLiteral("+11,04 %"), QStringLiteral("0,126"), QStringLiteral("0,00276"), QStringLiteral("0,32"),
            QStringLiteral("695"), QString()};
        // clang-format on
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma, ") : QStringLiteral("point, ");
            QTest::newRow(qPrintable(sep + QStringLiteral("l/D 0.2")))
                << locale << QStringList{QStringLiteral("9"), QStringLiteral("1"), QString(), QStringLiteral("2")}
                << shortCoil;
            QTest::newRow(qPrintable(sep + QStringLiteral("spaced 1.042")))
                << locale
                << QStringList{QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1,042"), QStringLiteral("4")}
                << below;
            QTest::newRow(qPrintable(sep + QStringLiteral("spaced 1.045")))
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
                << QStringList{QStringLiteral("0,0049"),
                               QStringLiteral("0,049"),
                               QStringLiteral("0,009938"),
                               QStringLiteral("638,88"),
                               QStringLiteral("638 → 1,995 мкГн; 639 → 2,001 мкГн"),
                               QStringLiteral("2,001")};
            QTest::newRow(qPrintable(sep + QStringLiteral("mH, mH")))
                << locale << 2 << 2
                << QStringList{QStringLiteral("4900"),
                               QStringLiteral("49000"),
                               QStringLiteral("9938"),
                               QStringLiteral("20,2"),
                               QStringLiteral("20 → 1,96 мГн; 21 → 2,161 мГн"),
                               QStringLiteral("1,96")};
            QTest::newRow(qPrintable(sep + QStringLiteral("uH, nH")))
                << locale << 1 << 0
                << QStringList{QStringLiteral("4,9"),  QStringLiteral("49"),          QStringLiteral("9,938"),
                               QStringLiteral("0,64"), QStringLiteral("1 → 4,9 нГн"), QStringLiteral("4,9")};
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
        const QStringList none6(6), none10(10);
        const QStringList noRing = {kCalWorked[0], kCalWorked[1], QString(),
                                    kCalWorked[3], kCalWorked[4], kCalWorked[5]};
        const QStringList noTarget = {kCalWorked[0], kCalWorked[1], kCalWorked[2], QString(), QString(), QString()};
        // A former below air: no capacitance, so no resonance.
        QStringList noCapacitance = kExWorked;
        noCapacitance[7] = noCapacitance[8] = QString();
        // Half a turn: no turn-by-turn sum, so no real L, no error against it, no resonance.
        const QStringList sheetOnly = {QString(),
                                       QStringLiteral("6,095"),
                                       QString(),
                                       QStringLiteral("6,145"),
                                       QString(),
                                       QStringLiteral("1,35"),
                                       QStringLiteral("0,0297"),
                                       QStringLiteral("0,65"),
                                       QString(),
                                       QString()};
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
            {"former 0", "ExD", "0", kCalWorked, none10},
            {"former empty", "ExD", "", kCalWorked, none10},
            {"former negative", "ExD", "-20", kCalWorked, none10},
            {"wire 0", "Exd", "0", kCalWorked, none10},
            {"wire negative", "Exd", "-1", kCalWorked, none10},
            {"turns of the coil 0", "ExN", "0", kCalWorked, none10},
            {"turns of the coil letters", "ExN", "x", kCalWorked, none10},
            {"pitch below the wire", "ExP", "0,5", kCalWorked, none10},
            {"pitch negative", "ExP", "-1", kCalWorked, none10},
            {"frequency 0", "ExF", "0", kCalWorked, kExWorked},
            {"frequency negative", "ExF", "-100", kCalWorked, kExWorked},
            {"frequency empty", "ExF", "", kCalWorked, kExWorked},
            {"permittivity below air", "ExEps", "0,5", kCalWorked, noCapacitance},
            {"permittivity 0", "ExEps", "0", kCalWorked, noCapacitance},
            {"half a turn", "ExN", "20,5", kCalWorked, sheetOnly},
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
        if (field == QStringLiteral("ExEps"))
            TypeInto(page.ExEps, QStringLiteral("1"));
        QCOMPARE(Texts(CalResults(page)), Localised(kCalWorked));
        QCOMPARE(Texts(ExResults(page)), Localised(kExWorked));
    }

    // Numbers at the ends of the range: results are numbers or empty, never inf, nan or an error.
    void extremes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const char* field : {"CalW", "CalL", "CalD", "CalLt", "ExD", "Exd", "ExP", "ExN", "ExEps", "ExF"})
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
            if (!t.isEmpty() && label != page.ExWarn && label != page.ExLApproxErr && label != page.ExLSheetErr
                && label != page.CalNr) {
                bool ok = false;
                QLocale().toDouble(t, &ok);
                QVERIFY2(ok, qPrintable(label->objectName() + u'=' + t));
            }
        }
        QCOMPARE(errors.shown, QStringList());
    }

    // The warning: red text when the working frequency is above 0.7 of the self-resonance
    // of the real coil (83.00 MHz for the worked coil, so 58.10 MHz), empty otherwise; the unit box
    // counts.
    void resonanceWarning_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("warned");
        QTest::newRow("58,2 MHz") << QStringLiteral("58,2") << 2 << true;
        QTest::newRow("58 MHz") << QStringLiteral("58") << 2 << false;
        QTest::newRow("1 GHz as MHz") << QStringLiteral("1000") << 2 << true;
        QTest::newRow("1 GHz") << QStringLiteral("1") << 3 << true;
        QTest::newRow("58,2 kHz") << QStringLiteral("58,2") << 1 << false;
        QTest::newRow("58200 kHz") << QStringLiteral("58200") << 1 << true;
        QTest::newRow("58000000 Hz") << QStringLiteral("58000000") << 0 << false;
        QTest::newRow("58200000 Hz") << QStringLiteral("58200000") << 0 << true;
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
                     warned ? QStringLiteral("Рабочая частота выше 0,7 частоты собственного резонанса") : QString());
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

    // Opened alone (one tab row) at 728 x 600 with every result and the warning shown, the page
    // needs no scrolling: its scroll area shows no bar and every control lies inside its view.
    void fitsWithOneTabRow()
    {
        QLocale::setDefault(CommaLocale());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("NCoil"))->trigger();
        auto* page = form.findChild<TCoilPage*>(QStringLiteral("TSCoil"));
        QVERIFY(page && page->isVisible());
        FillCalibration(*page);
        FillExact(*page);
        TypeInto(page->ExF, QStringLiteral("60"));
        QVERIFY(!page->ExWarn->text().isEmpty());
        QApplication::processEvents();
        QScrollArea* area = form.PageControl1->PageScroller(form.PageControl1->ActivePageIndex());
        QVERIFY(area);
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        const QRect view = area->viewport()->rect();
        for (QWidget* child : page->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            const QRect r(child->mapTo(area->viewport(), QPoint(0, 0)), child->size());
            QVERIFY2(view.contains(r), qPrintable(child->objectName()));
        }
        const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(form.grab().save(dir + QStringLiteral("/calculator-coil-exact-alone.png")));
        }
    }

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

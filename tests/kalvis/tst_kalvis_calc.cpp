// The transformer calculation without the window: worked examples, coefficient tables
// and their boundaries, the stacking factor, the verdict, and the inputs that allow no
// result.

#include <QtTest>

#include "RegionalNumber.h"
#include "TransformerCalc.h"
#include "kalvis_examples.h"

namespace {

QStringList LabelsOf(const TransformerResult& r) { return QStringList(r.labels.begin(), r.labels.end()); }

QString Exact(double v) { return QString::number(v, 'g', 17); }

} // namespace

class TestKalvisCalc : public QObject {
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void quantitiesOfForm1();
    void ladders_data();
    void ladders();
    void stackingFactor_data();
    void stackingFactor();
    void verdictComparesRoundedPs_data();
    void verdictComparesRoundedPs();
    void failures_data();
    void failures();
    void noHistory_data();
    void noHistory();
};

void TestKalvisCalc::examples_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QStringList>("labels");
    for (const char* name : {"ru", "c", "en"})
        for (const Example& e : Examples())
            QTest::addRow("%s: %s", name, e.name) << QString::fromLatin1(name) << e.boxes << e.labels;
}

void TestKalvisCalc::examples()
{
    QFETCH(QString, region);
    QFETCH(Boxes, boxes);
    QFETCH(QStringList, labels);
    const QLocale locale = Region(region);
    TransformerQuantities q;
    const TransformerResult r = CalculateTransformer(boxes, q, locale);
    QCOMPARE(LabelsOf(r), Regional(labels, locale));
    QCOMPARE(r.verdict, labels[7] == SuitableText() ? Verdict::Suitable : Verdict::Unsuitable);
}

void TestKalvisCalc::quantitiesOfForm1()
{
    TransformerQuantities q;
    const TransformerResult r = CalculateTransformer(With(Defaults(), 1, "1"), q, Russian());
    QCOMPARE(r.verdict, Verdict::Suitable);
    QCOMPARE(q.N, 1);
    QCOMPARE(Exact(q.So), Exact(84));
    QCOMPARE(Exact(q.kpd), Exact(0.8));
    QCOMPARE(Exact(q.Bmax), Exact(1.3));
    QCOMPARE(Exact(q.J), Exact(2.6));
    QCOMPARE(Exact(q.Ko), Exact(0.27));
    QCOMPARE(Exact(q.Ks), Exact(0.87));
    QCOMPARE(Exact(q.Ps), Exact(740));
    QCOMPARE(Exact(q.I1), Exact(0.11));
    QCOMPARE(Exact(q.S1), Exact(0.04));
    QCOMPARE(Exact(q.S2), Exact(0.58));
    QCOMPARE(Exact(q.D1), Exact(0.23));
    QCOMPARE(Exact(q.D2), Exact(0.86));
    QCOMPARE(Exact(q.dU1), Exact(13));
    QCOMPARE(Exact(q.dU2), Exact(18));
    QCOMPARE(Exact(q.W1), Exact(683));
    QCOMPARE(Exact(q.W2), Exact(54));
    QCOMPARE(Exact(q.Pi), Exact(1.3 * 18));
}

void TestKalvisCalc::ladders_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("Pn");
    QTest::addColumn<double>("kpd");
    QTest::addColumn<double>("cosFi");
    QTest::addColumn<double>("Bmax");
    QTest::addColumn<double>("J");
    QTest::addColumn<double>("Ko");
    QTest::addColumn<double>("dU1");
    QTest::addColumn<double>("dU2");

    // Loads at or below the first threshold take the first row; the drops stay 0.
    QTest::newRow("form 1, 0 W") << 1 << 0.0 << 0.6 << 0.9 << 1.2 << 3.45 << 0.24 << 0.0 << 0.0;
    QTest::newRow("form 1, negative load") << 1 << -18.0 << 0.6 << 0.9 << 1.2 << 3.45 << 0.24 << 0.0 << 0.0;
    QTest::newRow("form 3, 2 W") << 3 << 2.0 << 0.88 << 0.9 << 1.7 << 4.7 << 0.19 << 0.0 << 0.0;
    QTest::newRow("form 2, 3 W") << 2 << 3.0 << 0.6 << 0.9 << 1.55 << 3.6 << 0.2 << 0.0 << 0.0;
    QTest::newRow("form 1, 5 W") << 1 << 5.0 << 0.6 << 0.9 << 1.2 << 3.45 << 0.24 << 0.0 << 0.0;
    QTest::newRow("form 1, 5.5 W") << 1 << 5.5 << 0.6 << 0.9 << 1.2 << 3.45 << 0.24 << 20.0 << 25.0;
    // Exactly 15 W stays on the 5 W rows (strictly greater).
    QTest::newRow("form 1, 15 W") << 1 << 15.0 << 0.6 << 0.9 << 1.2 << 3.45 << 0.24 << 20.0 << 25.0;
    QTest::newRow("form 2, 15 W") << 2 << 15.0 << 0.6 << 0.9 << 1.55 << 3.6 << 0.2 << 20.0 << 25.0;
    QTest::newRow("form 3, 15 W") << 3 << 15.0 << 0.88 << 0.9 << 1.7 << 4.7 << 0.19 << 7.0 << 7.0;
    QTest::newRow("form 1, 15.01 W") << 1 << 15.01 << 0.8 << 0.93 << 1.3 << 2.6 << 0.27 << 13.0 << 18.0;
    // Form 3 between 5 and 8 W: coefficients of the 5 W row, no voltage drop yet.
    QTest::newRow("form 3, 6 W") << 3 << 6.0 << 0.88 << 0.9 << 1.7 << 4.7 << 0.19 << 0.0 << 0.0;
    QTest::newRow("form 3, 8 W") << 3 << 8.0 << 0.88 << 0.9 << 1.7 << 4.7 << 0.19 << 0.0 << 0.0;
    QTest::newRow("form 3, 9 W") << 3 << 9.0 << 0.88 << 0.9 << 1.7 << 4.7 << 0.19 << 7.0 << 7.0;
    // Dashes: form 3 keeps the 5 W row at 18 W, form 2 keeps Bmax 1.65 above 50 W.
    QTest::newRow("form 3, 18 W") << 3 << 18.0 << 0.88 << 0.93 << 1.7 << 4.7 << 0.19 << 7.0 << 7.0;
    QTest::newRow("form 2, 100 W") << 2 << 100.0 << 0.9 << 0.95 << 1.65 << 2.5 << 0.29 << 6.0 << 10.0;
    QTest::newRow("form 1, 100 W") << 1 << 100.0 << 0.9 << 0.95 << 1.35 << 2.2 << 0.29 << 6.0 << 10.0;
    QTest::newRow("form 3, 100 W") << 3 << 100.0 << 0.92 << 0.95 << 1.7 << 3.5 << 0.23 << 5.0 << 5.0;
    QTest::newRow("form 1, 200 W") << 1 << 200.0 << 0.93 << 0.95 << 1.35 << 1.8 << 0.31 << 4.5 << 8.0;
    QTest::newRow("form 3, 200 W") << 3 << 200.0 << 0.95 << 0.95 << 1.65 << 3.2 << 0.26 << 3.5 << 3.5;
    QTest::newRow("form 3, 260 W") << 3 << 260.0 << 0.95 << 0.95 << 1.65 << 3.2 << 0.26 << 2.5 << 2.5;
    QTest::newRow("form 1, 300 W") << 1 << 300.0 << 0.93 << 0.95 << 1.35 << 1.8 << 0.31 << 4.5 << 8.0;
    QTest::newRow("form 1, 1000 W") << 1 << 1000.0 << 0.95 << 0.94 << 1.4 << 1.4 << 0.34 << 2.0 << 5.0;
    QTest::newRow("form 2, 1000 W") << 2 << 1000.0 << 0.95 << 0.94 << 1.65 << 2.0 << 0.34 << 2.0 << 5.0;
    QTest::newRow("form 3, 1000 W") << 3 << 1000.0 << 0.96 << 0.94 << 1.6 << 3.0 << 0.27 << 2.5 << 2.5;
}

void TestKalvisCalc::ladders()
{
    QFETCH(int, N);
    QFETCH(double, Pn);
    QFETCH(double, kpd);
    QFETCH(double, cosFi);
    QFETCH(double, Bmax);
    QFETCH(double, J);
    QFETCH(double, Ko);
    QFETCH(double, dU1);
    QFETCH(double, dU2);
    QCOMPARE(Exact(KpdFor(N, Pn)), Exact(kpd));
    QCOMPARE(Exact(CosFiFor(Pn)), Exact(cosFi));
    QCOMPARE(Exact(BmaxFor(N, Pn)), Exact(Bmax));
    QCOMPARE(Exact(JFor(N, Pn)), Exact(J));
    QCOMPARE(Exact(KoFor(N, Pn)), Exact(Ko));
    const auto drops = VoltageDropsFor(N, Pn);
    QCOMPARE(Exact(drops.first), Exact(dU1));
    QCOMPARE(Exact(drops.second), Exact(dU2));
}

void TestKalvisCalc::stackingFactor_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<QString>("thickness"); // as typed
    QTest::addColumn<double>("Ks");         // 0: no value

    QTest::newRow("form 1, 0.08") << 1 << "0.08" << 0.73;
    QTest::newRow("form 1, 0.09") << 1 << "0.09" << 0.73;
    QTest::newRow("form 1, 0.1") << 1 << "0.1" << 0.73;
    QTest::newRow("form 1, 0.15") << 1 << "0.15" << 0.87;
    QTest::newRow("form 1, 0.2") << 1 << "0.2" << 0.87;
    QTest::newRow("form 1, 0.35") << 1 << "0.35" << 0.93;
    QTest::newRow("form 1, 0.05") << 1 << "0.05" << 0.0;
    QTest::newRow("form 1, 0.3") << 1 << "0.3" << 0.0;
    QTest::newRow("form 2, 0.08") << 2 << "0.08" << 0.87;
    QTest::newRow("form 2, 0.1") << 2 << "0.1" << 0.87;
    QTest::newRow("form 2, 0.15") << 2 << "0.15" << 0.9;
    QTest::newRow("form 2, 0.2") << 2 << "0.2" << 0.91;
    QTest::newRow("form 2, 0.35") << 2 << "0.35" << 0.93;
    QTest::newRow("form 2, 0.12") << 2 << "0.12" << 0.0;
    QTest::newRow("form 2, written 0.20") << 2 << "0.20" << 0.91;
    QTest::newRow("form 2, written 2E-1") << 2 << "2E-1" << 0.91;
    QTest::newRow("form 3, 0.08") << 3 << "0.08" << 0.85;
    QTest::newRow("form 3, 0.1") << 3 << "0.1" << 0.85;
    QTest::newRow("form 3, 0.2") << 3 << "0.2" << 0.88;
    QTest::newRow("form 3, 0.35") << 3 << "0.35" << 0.88;
    QTest::newRow("form 3, 0.09") << 3 << "0.09" << 0.0;
    QTest::newRow("form 3, 0,2 reads 0") << 3 << "0,2" << 0.0;
}

void TestKalvisCalc::stackingFactor()
{
    QFETCH(int, N);
    QFETCH(QString, thickness);
    QFETCH(double, Ks);
    const std::optional<double> got = KsFor(N, ReadBoxNumber(thickness));
    QCOMPARE(got.has_value(), Ks != 0.0);
    if (got)
        QCOMPARE(Exact(*got), Exact(Ks));
}

void TestKalvisCalc::verdictComparesRoundedPs_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("So");
    QTest::addColumn<double>("Ps");
    QTest::addColumn<bool>("suitable");

    // Form 3, defaults but a = b = 1: Ps = So * 1.7 * 4.7 * 0.19 * 0.88 / 0.901 against Pi = 23.4.
    // c = 4.4892: So 15.82, Ps 23.456 before rounding, 23 after: the rounded power decides.
    // clang-format off
    QTest::newRow("Ps 23.46 rounds to 23") << "4.4892" << "15,82" << 23.0 << false;
    // c = 4.51: So 15.97, Ps 23.68 -> 24.
    QTest::newRow("Ps 23.68 rounds to 24") << "4.51" << "15,97" << 24.0 << true;
    // clang-format on
}

void TestKalvisCalc::verdictComparesRoundedPs()
{
    QFETCH(QString, c);
    QFETCH(QString, So);
    QFETCH(double, Ps);
    QFETCH(bool, suitable);
    Boxes boxes = With(With(Defaults(), 5, "1"), 6, "1");
    boxes = With(boxes, 7, c);
    TransformerQuantities q;
    const TransformerResult r = CalculateTransformer(boxes, q, Russian());
    QCOMPARE(Exact(q.Ps), Exact(Ps));
    QCOMPARE(RoundedText(q.So, Russian()).text, So);
    QVERIFY(q.Ss * q.So * q.Bmax * q.J * q.Ko * q.Ks / 0.901 > q.Pi); // unrounded, the core would do
    if (suitable) {
        QCOMPARE(r.verdict, Verdict::Suitable);
        QCOMPARE(r.Label(31), So);
        QCOMPARE(r.Label(32), QString::number(Ps));
    } else {
        QCOMPARE(r.verdict, Verdict::Unsuitable);
        QCOMPARE(LabelsOf(r), Unsuitable(QStringLiteral("18")));
    }
}

void TestKalvisCalc::failures_data()
{
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QString>("pn");      // Label26, empty when the load power has no value
    QTest::addColumn<QString>("message"); // a part of the verdict label's text

    const Boxes d = Defaults();
    // clang-format off
    QTest::newRow("form 4") << With(d, 1, "4") << "18" << "введите 1, 2 или 3";
    QTest::newRow("form 0") << With(d, 1, "0") << "18" << "введите 1, 2 или 3";
    QTest::newRow("form empty") << With(d, 1, "") << "18" << "введите 1, 2 или 3";
    QTest::newRow("form 3.5 rounds to 4") << With(d, 1, "3.5") << "18" << "введите 1, 2 или 3";
    QTest::newRow("form -1") << With(d, 1, "-1") << "18" << "введите 1, 2 или 3";
    QTest::newRow("form beyond 16 bits") << With(d, 1, "70000") << "18" << "введите 1, 2 или 3";
    QTest::newRow("form overflow") << With(d, 1, "1E999") << "18" << "введите 1, 2 или 3";
    QTest::newRow("U1 0") << With(d, 2, "0") << "18" << "U1 равно 0";
    QTest::newRow("U1 not a number") << With(d, 2, "abc") << "18" << "U1 равно 0";
    QTest::newRow("U1 0 and no load") << With(With(d, 2, "0"), 4, "0") << "0" << "U1 равно 0";
    QTest::newRow("thickness 0,2 reads 0")
        << With(d, 9, "0,2") << "18" << "Толщина 0 мм для формы 3 не предусмотрена: введите 0.08 мм, 0.1 мм или больше 0.1 мм.";
    QTest::newRow("thickness 0.09 for form 3") << With(d, 9, "0.09") << "18" << "Толщина 0.09 мм для формы 3";
    QTest::newRow("thickness 0.3 for form 1")
        << With(With(d, 1, "1"), 9, "0.3") << "18" << "Толщина 0.3 мм для формы 1 не предусмотрена: введите от 0.08 до 0.2 мм или 0.35 мм.";
    QTest::newRow("thickness 0.12 for form 2")
        << With(With(d, 1, "2"), 9, "0.12") << "18" << "введите 0.08, 0.1, 0.15, 0.2 или 0.35 мм.";
    QTest::newRow("negative load: negative wire section")
        << With(d, 3, "-12") << "-18" << "Сечение провода получается отрицательным";
    QTest::newRow("no core cross-section")
        << With(With(With(d, 2, "-220"), 3, "-12"), 5, "0") << "-18" << "Ss равна 0";
    QTest::newRow("load power overflows") << With(With(d, 3, "1E200"), 4, "1E200") << "" << "слишком большое число";
    QTest::newRow("U2 beyond double") << With(d, 3, "1E400") << "" << "Слишком большое число в поле «U2»";
    QTest::newRow("U1 beyond double") << With(d, 2, "-1E400") << "18" << "Слишком большое число в поле «U1»";
    QTest::newRow("thickness beyond double") << With(d, 9, "1E400") << "18" << "«толщина»";
    QTest::newRow("core power overflows")
        << With(With(d, 5, "1E160"), 6, "1E160") << "18" << "слишком большое число";
    // clang-format on
}

void TestKalvisCalc::failures()
{
    QFETCH(Boxes, boxes);
    QFETCH(QString, pn);
    QFETCH(QString, message);
    for (const QLocale& locale : {Russian(), QLocale::c()}) {
        TransformerQuantities q;
        const TransformerResult r = CalculateTransformer(boxes, q, locale);
        QCOMPARE(r.verdict, Verdict::Failed);
        QCOMPARE(r.Label(26), Regional(pn, locale));
        QVERIFY2(r.Label(33).contains(message), qPrintable(r.Label(33)));
        for (int n = 27; n <= 41; ++n) {
            if (n != 33)
                QVERIFY2(r.Label(n).isEmpty(), qPrintable(QStringLiteral("Label%1: %2").arg(n).arg(r.Label(n))));
        }
        for (const QString& text : r.labels) {
            QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                         && !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) && !text.contains(u'∞'),
                     qPrintable(text));
        }
    }
}

void TestKalvisCalc::noHistory_data()
{
    QTest::addColumn<Boxes>("before");
    QTest::addColumn<Boxes>("after");

    const Boxes d = Defaults();
    // 1 W load: below the first threshold of every table.
    QTest::newRow("small load after defaults") << d << With(With(d, 3, "1"), 4, "1");
    QTest::newRow("small load after form 1") << With(d, 1, "1") << With(With(With(d, 1, "1"), 3, "1"), 4, "1");
    QTest::newRow("zero load after defaults") << d << With(d, 4, "0");
    QTest::newRow("unknown thickness after defaults") << d << With(d, 9, "0.05");
    QTest::newRow("bad form after defaults") << d << With(d, 1, "7");
    QTest::newRow("defaults after a failure") << With(d, 2, "0") << d;
}

void TestKalvisCalc::noHistory()
{
    QFETCH(Boxes, before);
    QFETCH(Boxes, after);
    TransformerQuantities fresh;
    const TransformerResult expected = CalculateTransformer(after, fresh, Russian());

    TransformerQuantities used;
    CalculateTransformer(before, used, Russian());
    const TransformerResult got = CalculateTransformer(after, used, Russian());
    QCOMPARE(LabelsOf(got), LabelsOf(expected));
    QCOMPARE(got.verdict, expected.verdict);
}

QTEST_GUILESS_MAIN(TestKalvisCalc)
#include "tst_kalvis_calc.moc"

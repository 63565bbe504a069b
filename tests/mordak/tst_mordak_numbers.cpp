// Number text, the input filter and the two calculations, without widgets.
#include <QLocale>
#include <QTest>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cstdio>

#include "pages/Filters.h"
#include "pages/NumberText.h"
#include "pages/TransformerFormulas.h"

namespace {

// "v:i;v:i;..." lists the filled rows from row 1 on; rows beyond are empty.
WindingInputs Rows(const QString& list)
{
    WindingInputs rows;
    int r = 0;
    for (const QString& pair : list.split(u';', Qt::SkipEmptyParts)) {
        const QStringList vi = pair.split(u':');
        rows[r].voltage = vi.value(0).toStdString();
        rows[r].current = vi.value(1).toStdString();
        ++r;
    }
    return rows;
}

QString Joined(const WindingOutputs& out, bool wire, int count)
{
    QStringList parts;
    for (int r = 0; r < count; ++r)
        parts << QString::fromStdString(out[r] ? (wire ? out[r]->wire : out[r]->turns) : "-");
    return parts.join(u' ');
}

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void readWhole_data();
    void readWhole();
    void readReal_data();
    void readReal();
    void formatFixed_data();
    void formatFixed();
    void formatWhole_data();
    void formatWhole();
    void storeSaturates();
    void filter_data();
    void filter();
    void mains_data();
    void mains();
    void mainsRowsNotTakingPart();
    void pulse_data();
    void pulse();
    void secondaryTurnsWithoutOverflow();
    void checkedProduct_data();
    void checkedProduct();
    void pointUnderCommaLocale();
};

void TestNumbers::readWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("plain") << "220" << 220;
    QTest::newRow("leading blanks") << "  \t42" << 42;
    QTest::newRow("sign") << "-17" << -17;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("ends at other") << "12.7" << 12;
    QTest::newRow("no digits") << "abc" << 0;
    QTest::newRow("sign only") << "-" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("saturates up") << "99999999999999999999" << INT_MAX;
    QTest::newRow("saturates down") << "-99999999999999999999" << INT_MIN;
    QTest::newRow("int max") << "2147483647" << INT_MAX;
}

void TestNumbers::readWhole()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ReadWhole(text.toStdString()), value);
}

void TestNumbers::readReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("whole") << "5" << 5.0f;
    QTest::newRow("point") << "2.5" << 2.5f;
    QTest::newRow("single precision") << "1.6" << 1.6f;
    QTest::newRow("trailing point") << "1." << 1.0f;
    QTest::newRow("leading point") << ".05" << 0.05f;
    QTest::newRow("comma ends") << "1,5" << 1.0f;
    QTest::newRow("second point ends") << "1.2.3" << 1.2f;
    QTest::newRow("blanks and sign") << "  -0.5x" << -0.5f;
    QTest::newRow("hash marks") << "#####" << 0.0f;
    QTest::newRow("point only") << "." << 0.0f;
    QTest::newRow("huge saturates") << QString(400, u'9') << FLT_MAX;
    QTest::newRow("tiny") << "0." + QString(400, u'0') + "1" << 0.0f;
}

void TestNumbers::readReal()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(ReadReal(text.toStdString()), value);
}

void TestNumbers::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << double(14.117647f) << 1 << "14.1";
    QTest::newRow("zero") << 0.0 << 1 << "0.0";
    QTest::newRow("two") << double(0.0322f) << 2 << "0.03";
    QTest::newRow("round half even of exact binary") << 0.125 << 2 << "0.12";
    QTest::newRow("none") << double(71.83f) << 0 << "72";
    QTest::newRow("large") << 1.0e21 << 1 << "1000000000000000000000.0";
    QTest::newRow("inf") << double(INFINITY) << 1 << "#####";
    QTest::newRow("nan") << double(NAN) << 2 << "#####";
}

void TestNumbers::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatFixed(value, decimals)), text);
}

void TestNumbers::formatWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("truncates") << 138.997 << "138";
    QTest::newRow("toward zero") << -2.7 << "-2";
    QTest::newRow("beyond 32 bits") << 5.0e10 << "50000000000";
    QTest::newRow("beyond 64 bits") << 1.0e20 << "100000000000000000000";
    QTest::newRow("inf") << double(INFINITY) << "#####";
}

void TestNumbers::formatWhole()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatWhole(static_cast<long double>(value))), text);
}

void TestNumbers::storeSaturates()
{
    QCOMPARE(Store(1.0e300), FLT_MAX);
    QCOMPARE(Store(-1.0e300), -FLT_MAX);
    QCOMPARE(Store(0.1), 0.1f);
    QVERIFY(std::isnan(Store(NAN)));
}

void TestNumbers::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret"); // index of the character just before the caret
    QTest::addColumn<QString>("once");
    QTest::addColumn<QString>("settled"); // after write-backs with the caret at the end
    // clang-format off
    QTest::newRow("clean") << "2.5" << 2 << "2.5" << "2.5";
    QTest::newRow("letter") << "1a5" << 1 << "15" << "15";
    QTest::newRow("comma dropped") << "1,5" << 2 << "15" << "15";
    QTest::newRow("second point at end") << "1.5." << 3 << "15." << "15.";
    QTest::newRow("second point in middle") << "1.2.5" << 1 << "1.25" << "1.25";
    QTest::newRow("point first") << ".5" << 0 << "0.5" << "0.5";
    QTest::newRow("point alone") << "." << 0 << "0." << "0.";
    QTest::newRow("point then zero") << ".05" << 2 << ".05" << ".05";
    QTest::newRow("leading zero") << "07" << 1 << "7" << "7";
    QTest::newRow("two zeros") << "005" << 2 << "05" << "5";
    QTest::newRow("zero") << "0" << 0 << "0" << "0";
    QTest::newRow("zero point") << "0." << 1 << "0." << "0.";
    QTest::newRow("zero point five") << "0.5" << 2 << "0.5" << "0.5";
    QTest::newRow("pasted mess") << "a1.2.3b" << 6 << "12.3" << "12.3";
    QTest::newRow("minus dropped") << "-3" << 1 << "3" << "3";
    QTest::newRow("empty") << "" << -1 << "" << "";
    // clang-format on
}

void TestNumbers::filter()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, once);
    QFETCH(QString, settled);
    QCOMPARE(FilterNumberTextOnce(text, caret), once);
    QString t = once;
    for (QString next; (next = FilterNumberTextOnce(t, int(t.size()) - 1)) != t;)
        t = next;
    QCOMPARE(t, settled);
}

void TestNumbers::mains_data()
{
    QTest::addColumn<QString>("mains");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("primaryTurns");
    QTest::addColumn<QString>("primaryWire");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("wires");
    // clang-format off
    QTest::newRow("one winding") << "220" << "12:1" << "14.1" << "4.32" << "2545" << "0.20/0.03"
                                 << "138 #####" << "0.80/0.50 #####";
    QTest::newRow("two windings") << "220" << "12:2.5;24:0.5" << "49.4" << "8.08" << "1360"
                                  << "0.38/0.11" << "74 148" << "1.26/1.26 0.57/0.25";
    QTest::newRow("no mains voltage") << "" << "12:1" << "14.1" << "4.32" << "#####" << "#####"
                                      << "138 #####" << "0.80/0.50 #####";
    QTest::newRow("voltage without current") << "220" << "12:" << "#####" << "#####" << "#####"
                                             << "#####" << "##### #####" << "##### #####";
    QTest::newRow("nothing entered") << "220" << "" << "#####" << "#####" << "#####" << "#####"
                                     << "##### #####" << "##### #####";
    QTest::newRow("over the limit") << "220" << "1000:9" << "10588.2" << "118.33" << "92"
                                    << "5.55/24.19" << "422 #####" << "2.40/4.52 #####";
    QTest::newRow("largest fields") << "999999" << "999999:9999999999" << "11764693886566400.0"
                                    << "124734952.00" << "0" << "86772.18/5913585664.00"
                                    << "0 #####" << "80000.00/5026548224.00 #####";
    // clang-format on
}

void TestNumbers::mains()
{
    QFETCH(QString, mains);
    QFETCH(QString, rows);
    const MainsResult r = CalculateMainsValues(mains.toStdString(), Rows(rows));
    QTEST(QString::fromStdString(r.power), "power");
    QTEST(QString::fromStdString(r.coreSection), "core");
    QTEST(QString::fromStdString(r.primaryTurns), "primaryTurns");
    QTEST(QString::fromStdString(r.primaryWire), "primaryWire");
    QTEST(Joined(r.rows, false, 2), "turns");
    QTEST(Joined(r.rows, true, 2), "wires");
}

void TestNumbers::mainsRowsNotTakingPart()
{
    WindingInputs rows = Rows(QStringLiteral("12:1"));
    for (WindingInput& row : rows)
        row.takesPart = false;
    const MainsResult r = CalculateMainsValues("220", rows);
    QCOMPARE(QString::fromStdString(r.power), QStringLiteral("#####"));
    QVERIFY(!r.rows[0].has_value());
}

void TestNumbers::pulse_data()
{
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("ring"); // frequency outer inner height flux saturation
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("overall");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("primaryTurns");
    QTest::addColumn<QString>("primaryWire");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("wires");
    QTest::addColumn<bool>("warning");
    // clang-format off
    QTest::newRow("one winding") << "310" << "50000 32 20 9 0.2 1.6" << "12:5" << "113.1" << "78.0"
                                 << "72" << "0.43/0.14" << "5 #####" << "1.34/1.41 #####" << false;
    QTest::newRow("two windings, small ring")
        << "310" << "30000 20 12 6 0.2 1.6" << "12:5;5:2" << "10.9" << "91.0" << "267"
        << "0.46/0.17" << "20 8" << "1.34/1.41 0.85/0.57" << true;
    QTest::newRow("no ring") << "310" << "     1.6" << "12:5" << "0.0" << "78.0" << "#####"
                             << "0.43/0.14" << "0 #####" << "1.34/1.41 #####" << true;
    QTest::newRow("supply below saturation")
        << "2" << "50000 32 20 9 0.2 1.6" << "12:5" << "113.1" << "78.0" << "#####" << "#####"
        << "0 #####" << "1.34/1.41 #####" << false;
    QTest::newRow("equal powers") << "310" << "50000 32 20 9 0.1 1.6" << "12:3.6218" << "56.5"
                                  << "56.5" << "143" << "0.36/0.10" << "11 #####"
                                  << "1.14/1.02 #####" << false;
    QTest::newRow("limit not reached") << "310" << "50000 32 20 9 0.2 1.6" << "24:19" << "113.1"
                                       << "592.8" << "72" << "1.18/1.09" << "11 #####"
                                       << "2.62/5.37 #####" << true;
    // clang-format on
}

void TestNumbers::pulse()
{
    QFETCH(QString, supply);
    QFETCH(QString, ring);
    QFETCH(QString, rows);
    const QStringList r = ring.split(u' ');
    RingInput in;
    in.frequency = r.value(0).toStdString();
    in.outer = r.value(1).toStdString();
    in.inner = r.value(2).toStdString();
    in.height = r.value(3).toStdString();
    in.fluxDensity = r.value(4).toStdString();
    in.saturation = r.value(5).toStdString();
    const std::string overall = CalculateOverallPowerValue(in);
    QTEST(QString::fromStdString(overall), "overall");
    const PulseResult p = CalculatePulseValues(supply.toStdString(), in, Rows(rows), overall);
    QTEST(QString::fromStdString(p.usedPower), "used");
    QTEST(QString::fromStdString(p.primaryTurns), "primaryTurns");
    QTEST(QString::fromStdString(p.primaryWire), "primaryWire");
    QTEST(Joined(p.rows, false, 2), "turns");
    QTEST(Joined(p.rows, true, 2), "wires");
    QTEST(p.ringTooSmall, "warning");
}

void TestNumbers::secondaryTurnsWithoutOverflow()
{
    QCOMPARE(SecondaryTurns(266.9f, 12, 153), 20.0L);
    QCOMPARE(SecondaryTurns(266.9f, 5, 0), 0.0L);
    QCOMPARE(SecondaryTurns(10.5f, 7, -3), -23.0L); // truncation toward zero
    // trunc(N1) × V does not fit 64 bits: no wrap-around, still the right size.
    const long double big = SecondaryTurns(FLT_MAX, 999999, 1);
    QVERIFY(big > 3.0e44L);
    QVERIFY(std::isfinite(big));
}

void TestNumbers::checkedProduct_data()
{
    QTest::addColumn<qlonglong>("a");
    QTest::addColumn<qlonglong>("b");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qlonglong>("product");
    QTest::newRow("small") << 266LL << 12LL << true << 3192LL;
    QTest::newRow("zero times the largest") << 0LL << LLONG_MAX << true << 0LL;
    QTest::newRow("largest times zero") << LLONG_MIN << 0LL << true << 0LL;
    QTest::newRow("signs") << -7LL << 6LL << true << -42LL;
    QTest::newRow("both negative") << -7LL << -6LL << true << 42LL;
    QTest::newRow("just fits") << 3037000499LL << 3037000499LL << true << 9223372030926249001LL;
    QTest::newRow("just too big") << 3037000500LL << 3037000500LL << false << 0LL;
    QTest::newRow("largest negative") << LLONG_MIN / 2 << 2LL << true << LLONG_MIN;
    QTest::newRow("below the largest negative") << LLONG_MIN / 2 - 1 << 2LL << false << 0LL;
    QTest::newRow("negative times negative over") << -4611686018427387904LL << -2LL << false << 0LL;
    QTest::newRow("smallest times minus one") << LLONG_MIN << -1LL << false << 0LL;
    QTest::newRow("minus one times smallest") << -1LL << LLONG_MIN << false << 0LL;
    QTest::newRow("float primary times volts") << 9000000000000000000LL << 999999LL << false << 0LL;
}

void TestNumbers::checkedProduct()
{
    QFETCH(qlonglong, a);
    QFETCH(qlonglong, b);
    QFETCH(bool, fits);
    QFETCH(qlonglong, product);
    const std::optional<long long> ab = CheckedProduct(a, b);
    const std::optional<long long> ba = CheckedProduct(b, a);
    QCOMPARE(ab.has_value(), fits);
    QCOMPARE(ba.has_value(), fits);
    if (fits) {
        QCOMPARE(qlonglong(*ab), product);
        QCOMPARE(qlonglong(*ba), product);
    }
}

void TestNumbers::pointUnderCommaLocale()
{
    // The program's own Qt setup follows the user's locale (setlocale(LC_ALL, "")),
    // so with Russian settings the C library writes a comma. The transformer pages
    // must still write and read ".".
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const bool commaLocale = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    if (commaLocale) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("1,5")); // the trap is real here
    }
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(QString::fromStdString(FormatFixed(14.117647, 1)), QStringLiteral("14.1"));
    QCOMPARE(ReadReal("2.5"), 2.5f);
    const MainsResult r = CalculateMainsValues("220", Rows(QStringLiteral("12:2.5;24:0.5")));
    QCOMPARE(QString::fromStdString(r.power), QStringLiteral("49.4"));
    QCOMPARE(QString::fromStdString(r.primaryWire), QStringLiteral("0.38/0.11"));
    std::setlocale(LC_NUMERIC, saved.c_str());
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_mordak_numbers.moc"

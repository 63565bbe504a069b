// Reading of the input boxes and the three number texts.

#include <QtTest>

#include <cmath>
#include <limits>

#include "RegionalNumber.h"
#include "kalvis_examples.h"

namespace {
// Exact comparison (QCOMPARE on doubles is fuzzy): all 17 significant digits.
QString Exact(double v) { return QString::number(v, 'g', 17); }
} // namespace

class TestKalvisNumber : public QObject {
    Q_OBJECT

private slots:
    void readBoxNumber_data();
    void readBoxNumber();
    void readBoxNumberIgnoresRegion();
    void plainText_data();
    void plainText();
    void roundedText_data();
    void roundedText();
    void russianGroupSeparatorIsNoBreakSpace();
};

void TestKalvisNumber::readBoxNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("integer") << "220" << 220.0;
    QTest::newRow("point decimal") << "0.2" << 0.2;
    QTest::newRow("comma is no decimal mark") << "0,2" << 0.0;
    QTest::newRow("comma stops reading") << "1,5" << 1.0;
    QTest::newRow("blanks between digits") << " 1 2" << 12.0;
    QTest::newRow("blanks around the point") << "1 . 5" << 1.5;
    QTest::newRow("leading blanks and tab") << " \t 7" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blank only") << "   " << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("unit after number") << "220 В" << 220.0;
    QTest::newRow("minus") << "-3.5" << -3.5;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("minus before blank") << "- 5" << -5.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point stops") << "1.5.6" << 1.5;
    QTest::newRow("exponent E") << "1.5E3" << 1500.0;
    QTest::newRow("exponent e negative") << "25e-2" << 0.25;
    QTest::newRow("exponent D") << "1D2" << 100.0;
    QTest::newRow("exponent d plus") << "2d+1" << 20.0;
    QTest::newRow("exponent without digits") << "3E" << 3.0;
    QTest::newRow("exponent sign without digits") << "3E-" << 3.0;
    QTest::newRow("exponent with blanks") << "1 E 2" << 100.0;
    QTest::newRow("exponent alone") << "E5" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("point then exponent") << ".E5" << 0.0;
    QTest::newRow("other letter after exponent") << "2E1x" << 20.0;
    QTest::newRow("no hex") << "&H10" << 0.0;
    QTest::newRow("many digits") << "0.30000000000000004" << 0.30000000000000004;
    QTest::newRow("overflow") << "1E400" << inf;
    QTest::newRow("negative overflow") << "-12345E305" << -inf;
    QTest::newRow("underflow") << "1E-400" << 0.0;
    QTest::newRow("long exponent") << "1E99999999999999999999" << inf;
    QTest::newRow("zeros before large exponent") << "0.0001E313" << inf;
    QTest::newRow("zeros before exponent in range") << "0.0001E10" << 1e6;
    QTest::newRow("zero with huge exponent") << "0E99999" << 0.0;
}

void TestKalvisNumber::readBoxNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Exact(ReadBoxNumber(text)), Exact(expected));
}

void TestKalvisNumber::readBoxNumberIgnoresRegion()
{
    // The boxes take a point whatever the regional settings, and QCoreApplication has set
    // the C library's locale from the environment: neither may change the reading.
    QLocale::setDefault(Russian());
    QCOMPARE(ReadBoxNumber(u"1.5"), 1.5);
    QCOMPARE(ReadBoxNumber(u"1,5"), 1.0);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(ReadBoxNumber(u"1.5"), 1.5);
    QCOMPARE(ReadBoxNumber(u"1,5"), 1.0);
}

void TestKalvisNumber::plainText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected"); // "," = regional separator

    struct Row {
        const char* name;
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {"whole", 18, "18"},
        {"one decimal", 1.7, "1,7"},
        {"two decimals", 0.19, "0,19"},
        {"no grouping", 1234567, "1234567"},
        {"15 significant digits", 0.1 + 0.2, "0,3"},
        {"third", 1.0 / 3, "0,333333333333333"},
        {"two thirds", 2.0 / 3, "0,666666666666667"},
        {"negative", -2.5, "-2,5"},
        {"negative zero", -0.0, "0"},
        {"zero", 0.0, "0"},
        {"largest without exponent", 999999999999999, "999999999999999"},
        {"exponent from 1E15", 1e15, "1E+15"},
        {"exponent with fraction", 1.5e20, "1,5E+20"},
        {"rounds up into exponent", 9999999999999999.0, "1E+16"},
        {"smallest without exponent", 0.0001, "0,0001"},
        {"small exponent", 0.00001, "1E-05"},
        {"small exponent with fraction", -2.5e-7, "-2,5E-07"},
        {"three-digit exponent", 1e-300, "1E-300"},
    };
    for (const char* name : {"ru", "c"}) {
        for (const Row& row : rows) {
            QTest::addRow("%s: %s", name, row.name)
                << QString::fromLatin1(name) << row.value << QString::fromLatin1(row.expected);
        }
    }
}

void TestKalvisNumber::plainText()
{
    QFETCH(QString, region);
    QFETCH(double, value);
    QFETCH(QString, expected);
    const QLocale locale = Region(region);
    QCOMPARE(PlainText(value, locale), Regional(expected, locale));
}

void TestKalvisNumber::roundedText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected"); // "," = regional separator, "_" = group separator
    QTest::addColumn<double>("readsBack");

    struct Row {
        const char* name;
        double value;
        int decimals;
        const char* expected;
        double readsBack;
    };
    const Row rows[] = {
        {"window area of the ring", 3.14 * 7 * 7 / 4, 2, "38,47", 38.47},
        {"leading zero", 0.09997, 2, "0,10", 0.1},
        {"pads decimals", 84, 2, "84,00", 84},
        {"half as shown goes up", 2.675, 2, "2,68", 2.68},
        {"half as shown, 1.005", 1.005, 2, "1,01", 1.01},
        {"binary half", 0.125, 2, "0,13", 0.13},
        {"negative half away from zero", -2.675, 2, "-2,68", -2.68},
        {"below half", 0.0249999, 2, "0,02", 0.02},
        {"carry into thousands", 999.995, 2, "1_000,00", 1000},
        {"grouping", 1234567.891, 2, "1_234_567,89", 1234567.89},
        {"tiny positive", 0.004, 2, "0,00", 0},
        {"tiny negative loses its sign", -0.004, 2, "0,00", 0},
        {"whole", 570.40, 0, "570", 570},
        {"whole half up", 569.5, 0, "570", 570},
        {"whole half, even neighbour", 2.5, 0, "3", 3},
        {"whole negative half", -2.5, 0, "-3", -3},
        {"whole grouping", 54178.82, 0, "54_179", 54179},
        {"whole beyond 64-bit", 1.5e20, 0, "150_000_000_000_000_000_000", 1.5e20},
        {"15 digits before rounding", 123456789012.3456, 2, "123_456_789_012,35", 123456789012.35},
        {"small with exponent", 1e-5, 2, "0,00", 0},
    };
    for (const char* name : {"ru", "c", "en"}) {
        for (const Row& row : rows) {
            QTest::addRow("%s: %s", name, row.name) << QString::fromLatin1(name) << row.value << row.decimals
                                                    << QString::fromLatin1(row.expected) << row.readsBack;
        }
    }
}

void TestKalvisNumber::roundedText()
{
    QFETCH(QString, region);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QFETCH(double, readsBack);
    const QLocale locale = Region(region);
    const RoundedNumber r = RoundedText(value, decimals, locale);
    QCOMPARE(r.text, Regional(expected, locale));
    QCOMPARE(Exact(r.value), Exact(readsBack));
}

void TestKalvisNumber::russianGroupSeparatorIsNoBreakSpace()
{
    const QLocale ru = Russian();
    QCOMPARE(ru.groupSeparator(), QString(QChar(0x00A0)));
    QCOMPARE(WholeText(12345, ru).text, QString::fromUtf8("12\u00a0345"));
    QCOMPARE(RoundedText(1234.5, ru).text, QString::fromUtf8("1\u00a0234,50"));
    QCOMPARE(WholeText(12345, QLocale::c()).text, QStringLiteral("12345"));
}

QTEST_GUILESS_MAIN(TestKalvisNumber)
#include "tst_kalvis_number.moc"

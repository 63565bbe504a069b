// Field helpers: number text and reading, cleaning with the caret, unit tables, zero tests,
// rounding, checked arithmetic, the field writes, picture loading and the store of drawn pictures.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QUuid>

#include <cfloat>
#include <limits>
#include <utility>

#include "ExpectedUnits.h"
#include "TestSupport.h"
#include "ProFun/Checked.h"
#include "ProFun/Errors.h"
#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/PictureStore.h"
#include "ProFun/Pictures.h"
#include "ProFun/Units.h"
#include "ProFun/Zeros.h"

// Runs as a Qt Test object: a slot ending in _data fills a table of rows, and the slot of the same
// name without that ending runs once per row and fetches the columns by name. Plain slots carry
// their cases inline. The checks climb from pure text and number functions to real widgets, and
// end with pictures compared pixel by pixel and a store on disk. The slots share the program's
// default locale, which many of them change, and the Updating flag, which the field writes raise.
// A failed QCOMPARE or QVERIFY leaves its slot at once, so later lines may rely on earlier checks.
class TestProFun : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a comma
    // locale set by one row cannot leak into the next.
    void init() { QLocale::setDefault(QLocale::c()); }

    // The rows fix the two forms of number text: at most 15 significant digits with trailing zeros
    // dropped, written plainly from 0.00001 up to 15 integer digits and with an exponent outside
    // that range.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text"); // with ',' for the separator
        QTest::newRow("zero") << 0.0 << "0";
        // The sign of a negative zero must not reach the text.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("integer") << 100.0 << "100";
        QTest::newRow("fraction") << 1.5 << "1,5";
        QTest::newRow("15 digits") << 5.03292121044870 << "5,0329212104487";
        QTest::newRow("rounded to 15") << 2.0 / 3.0 << "0,666666666666667";
        QTest::newRow("one third") << 1.0 / 3.0 << "0,333333333333333";
        // The sum is stored as 0.30000000000000004; cut to 15 digits its tail is all zeros, which
        // are dropped, leaving 0,3.
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0,3";
        QTest::newRow("negative") << -2.25 << "-2,25";
        // This row and the next one pin the lower border: 1E-5 is still written plainly, 9,9E-6 is
        // not.
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("below fixed") << 0.0000099 << "9,9E-6";
        QTest::newRow("pico") << 1e-12 << "1E-12";
        QTest::newRow("15 integer digits") << 123456789012345.0 << "123456789012345";
        // Sixteen integer digits are one too many for the plain form, and the sixteenth, a 6,
        // rounds the 5 before it up to 6.
        QTest::newRow("16 integer digits") << 1234567890123456.0 << "1,23456789012346E15";
        // Rounding to 15 digits carries 999999999999999.9 into a sixteenth integer digit, so the
        // form has to be chosen after rounding; chosen before, the result would be a plain
        // 1000000000000000.
        QTest::newRow("rounds up to 1E15") << 999999999999999.9 << "1E15";
        QTest::newRow("big") << 1.5e20 << "1,5E20";
        QTest::newRow("negative exponent mantissa") << -1.25e-7 << "-1,25E-7";
        QTest::newRow("max double") << DBL_MAX << "1,79769313486232E308";
        // The smallest positive double still gives 15 digits, although it holds far less precision
        // than that.
        QTest::newRow("denormal") << 4.9406564584124654e-324 << "4,94065645841247E-324";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FloatToText(value, u','), text);
        QCOMPARE(FloatToText(value, u'.'), QString(text).replace(u',', u'.'));
        // The overload without a separator takes it from the default locale, so the locale has to
        // be set before the call below.
        QLocale::setDefault(CommaLocale());
        QCOMPARE(FloatToText(value), text);
    }

    // Each row gives the text, whether it must be accepted, and the value. For refused rows the
    // value is a filler that is not compared.
    void numberReading_data()
    {
        QTest::addColumn<QString>("text"); // ',' is the separator
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "100" << true << 100.0;
        QTest::newRow("fraction") << "1,5" << true << 1.5;
        QTest::newRow("trailing separator") << "1," << true << 1.0;
        // Digits may be missing on one side of the separator but not on both: "1," and ",5" are
        // read, "," alone is refused.
        QTest::newRow("leading separator") << ",5" << true << 0.5;
        QTest::newRow("signs and exponent") << "-2,5e-3" << true << -0.0025;
        QTest::newRow("plus and E") << "+1E+3" << true << 1000.0;
        QTest::newRow("blanks around") << "  7 " << true << 7.0;
        // Too small for the extended type is read as 0 without an error, while too large, as in
        // "1E99999" below, is refused.
        QTest::newRow("tiny") << "1E-5000" << true << 0.0;
        QTest::newRow("inner sign") << "1-2" << false << 0.0;
        QTest::newRow("two exponents") << "1e2e3" << false << 0.0;
        QTest::newRow("dangling E") << "1E" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("separator alone") << "," << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << false << 0.0;
        // The point is refused while the comma is the separator; turning one mark into the other
        // is the work of the cleaning, not of the reading.
        QTest::newRow("other separator") << "1.5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("beyond extended") << "1E99999" << false << 0.0;
        // Out of range either way: the place of the leading digit decides, not the exponent's sign.
        QTest::newRow("tiny without exponent") << "0," + QString(6000, u'0') + "1" << true << 0.0;
        // A 1 followed by 6000 zeros times 1E-10 is 1E5990, still beyond the extended range, so
        // the negative exponent does not save it.
        QTest::newRow("huge with a negative exponent") << "1" + QString(6000, u'0') + "E-10" << false << 0.0;
        // The leading digit stands at 1E-6001, and E+5 lifts it to 1E-5996, still small enough to
        // be read as 0.
        QTest::newRow("tiny with a positive exponent") << "0," + QString(6000, u'0') + "1E+5" << true << 0.0;
        // 1E300 times 1E-300 is exactly in range: neither a long run of digits nor a large
        // exponent is a reason to refuse by itself.
        QTest::newRow("long but in range") << "1" + QString(300, u'0') + "E-300" << true << 1.0;
        // Blanks around a number are skipped, as in "  7 " above, but one between digits makes the
        // text invalid.
        QTest::newRow("blank inside") << "1 2" << false << 0.0;
    }
    // Both outcomes are checked from both sides: an invalid text that is read fails right after
    // the call, and a valid text that throws fails in the handler.
    void numberReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        try {
            const long double read = TextToFloat(text, u',');
            QVERIFY2(valid, "accepted an invalid number");
            // The result is extended and is narrowed to a double here. QCOMPARE allows a tiny
            // relative difference between doubles, but against an expected 0.0 it demands exactly
            // zero.
            QCOMPARE(static_cast<double>(read), value);
        } catch (const EConvertError& e) {
            QVERIFY2(!valid, e.what());
            // The message quotes the text as it was passed in, outer form and all, so it must not
            // be trimmed or changed before it is reported.
            QCOMPARE(QString::fromStdString(e.what()),
                     QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }

    // Rows give the typed text with its caret and the cleaned text with its caret. The expected
    // caret is the raw result of one cleaning and may lie past the end of the cleaned text.
    void cleaning_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caretIn");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<int>("caretOut");
        const QChar comma = u',', point = u'.';
        QTest::newRow("point becomes comma") << comma << "1.5" << 3 << "1,5" << 3;
        QTest::newRow("comma stays") << comma << "1,5" << 3 << "1,5" << 3;
        QTest::newRow("comma becomes point") << point << "1,5" << 3 << "1.5" << 3;
        QTest::newRow("letter inside") << comma << "12a3" << 4 << "123" << 3;
        // The caret moves left by one for the dropped letter even though that letter stood behind
        // it: "12a3" with the caret at 2 gives 1.
        QTest::newRow("letter after caret") << comma << "12a3" << 2 << "123" << 1;
        QTest::newRow("only first separator") << comma << "1,2,3" << 5 << "1,23" << 4;
        // Point and comma count as the same mark: the first of either becomes the separator and
        // later ones are dropped, so "1.2,3" gives "1,23".
        QTest::newRow("mixed marks") << comma << "1.2,3" << 5 << "1,23" << 4;
        // A separator without a digit before it gets a 0 in front, and the caret moves right by
        // one to stay behind the same character; a leading sign stays ahead of that 0.
        QTest::newRow("separator alone") << comma << "," << 1 << "0," << 2;
        QTest::newRow("sign then separator") << comma << "-,5" << 3 << "-0,5" << 4;
        // Dropping leading zeros leaves the caret alone, so it stays at 4 although the text is now
        // one character long.
        QTest::newRow("leading zeros") << comma << "0005" << 4 << "5" << 4;
        QTest::newRow("zero before separator stays") << comma << "0,5" << 3 << "0,5" << 3;
        QTest::newRow("signed leading zeros") << comma << "-005" << 4 << "-5" << 4;
        QTest::newRow("trailing e") << comma << "1e" << 2 << "1" << 2;
        // One cleaning takes the dangling sign but leaves the "e" that is now last. A second
        // cleaning would remove it, as the row above shows.
        QTest::newRow("e then sign") << comma << "1e-" << 3 << "1e" << 3;
        // Here the "e" goes first and uncovers the sign, which the same cleaning then removes;
        // this is why the order of the two characters matters.
        QTest::newRow("sign then e") << comma << "1-e" << 3 << "1" << 3;
        QTest::newRow("lone minus") << comma << "-" << 1 << "0" << 1;
        QTest::newRow("lone E") << comma << "E" << 1 << "0" << 1;
        // A lone letter leaves nothing, not "0"; the row below shows that a further cleaning turns
        // the empty text into "0".
        QTest::newRow("lone letter") << comma << "a" << 1 << "" << 1;
        QTest::newRow("empty") << comma << "" << 0 << "0" << 1;
        // A bad first character leaves the caret where it was, unlike one further in: "x5" keeps
        // 2, while "12a3" goes from 4 to 3.
        QTest::newRow("leading letter") << comma << "x5" << 2 << "5" << 2;
        // Cleaning does not promise a readable number: "1-2" passes through here, and reading it
        // is refused in the numberReading rows.
        QTest::newRow("inner sign survives") << comma << "1-2" << 3 << "1-2" << 3;
        QTest::newRow("exponent survives") << comma << "1E5" << 3 << "1E5" << 3;
        QTest::newRow("blanks go") << comma << "1 000" << 5 << "1000" << 4;
        QTest::newRow("cyrillic letters go") << comma << "12мм" << 4 << "12" << 2;
        // With the caret already at 0, dropping two letters must not push it below the start.
        QTest::newRow("caret never negative") << comma << "1ab" << 0 << "1" << 0;
    }
    void cleaning()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(int, caretIn);
        QFETCH(QString, cleaned);
        QFETCH(int, caretOut);
        // The caret goes in and comes out through the same argument, so the row's own value is
        // kept untouched.
        int caret = caretIn;
        QCOMPARE(SanitizeText(typed, caret, separator), cleaned);
        QCOMPARE(caret, caretOut);
        // Cleaning the cleaned text again changes nothing (but "1e", left by the sign rule,
        // loses its E in the next, nested cleaning).
        if (!cleaned.isEmpty() && cleaned != QStringLiteral("1e")) {
            // The empty text is left out of this check as well, because it cleans to "0".
            int again = caret;
            QCOMPARE(SanitizeText(cleaned, again, separator), cleaned);
        }
    }

    // The cleanings a field's change events make, done at once: the caret is the first
    // cleaning's, the text the one a further cleaning leaves alone.
    void settling_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caretIn");
        QTest::addColumn<QString>("settled");
        QTest::addColumn<int>("caretOut");
        // Counts the cleanings after the first that still changed the text. Text that is clean
        // already and text that one cleaning settles both give 0.
        QTest::addColumn<int>("rounds");
        const QChar comma = u',', point = u'.';
        QTest::newRow("clean text") << comma << "1,5" << 3 << "1,5" << 3 << 0;
        QTest::newRow("one cleaning") << point << "12a,3" << 5 << "12.3" << 4 << 0;
        // "1e-" becomes "1e" and then "1": one further round, with the caret still at the 3 that
        // the first cleaning returned.
        QTest::newRow("e then sign") << comma << "1e-" << 3 << "1" << 3 << 1;
        QTest::newRow("lone letter") << comma << "a" << 1 << "0" << 1 << 1;
        QTest::newRow("caret inside") << comma << "1e-" << 1 << "1" << 1 << 1;
        // The first cleaning drops the last sign, and five more bring the text down to "1", hence
        // 5 rounds. The caret keeps its 11 throughout, far past the end of the result.
        QTest::newRow("e and signs") << comma << "1e-e-e-e-e-" << 11 << "1" << 11 << 5;
        QTest::newRow("empty") << comma << "" << 0 << "0" << 1 << 0;
    }
    void settling()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(int, caretIn);
        QFETCH(QString, settled);
        QFETCH(int, caretOut);
        QFETCH(int, rounds);
        int caret = caretIn;
        // Starts at a value that no count can have, so a call that never writes the count fails
        // the comparison.
        int counted = -1;
        QCOMPARE(SettleText(typed, caret, separator, &counted), settled);
        QCOMPARE(caret, caretOut);
        QCOMPARE(counted, rounds);
        // The settled text must be a fixed point: one more cleaning from its end may not change
        // it.
        int atEnd = static_cast<int>(settled.size());
        QCOMPARE(SanitizeText(settled, atEnd, separator), settled);
        // Without a count the same text and caret.
        caret = caretIn;
        QCOMPARE(SettleText(typed, caret, separator), settled);
        QCOMPARE(caret, caretOut);
    }

    void cleaningAFieldEndsAtZero()
    {
        // A lone letter is written empty; the change that write causes cleans it to "0".
        QLineEdit edit;
        // The handler writes to the very field whose change it handles, so each write that alters
        // the text enters it again; it comes to rest once the cleaned text equals the text shown.
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit] { SanitizeNumber(&edit, false); });
        edit.setText(QStringLiteral("a"));
        QCOMPARE(edit.text(), QStringLiteral("0"));
        QCOMPARE(edit.cursorPosition(), 1);
    }

    // Each cleaning of "1e-e-...e-" takes one character off its end; the field still gets its
    // final text in one write, instead of as many nested change events as the text is long.
    void cleaningALongPasteSettlesAtOnce()
    {
        QLineEdit edit;
        int changes = 0;
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit, &changes] {
            ++changes;
            SanitizeNumber(&edit, false);
        });
        // One character plus 16000 pairs makes 32001 characters, just under the 32767 that a
        // QLineEdit accepts by default, so nothing is cut off before the cleaning sees it.
        const QString pasted = QStringLiteral("1") + QStringLiteral("e-").repeated(16000);
        edit.setText(pasted);
        QCOMPARE(edit.text(), QStringLiteral("1"));
        QCOMPARE(changes, 2); // the paste, then the write of the cleaned text
        edit.setText(QStringLiteral("1e-"));
        QCOMPARE(edit.text(), QStringLiteral("1"));
        // For this text the settled caret is 3, but a field's caret cannot stand past its text, so
        // it ends up at 1.
        QCOMPARE(edit.cursorPosition(), 1);
    }

    // Every row of every letter: item, factor and hint as the tests' own table writes them, and
    // nothing past its end.
    void unitTableRows_data()
    {
        // Letters differ by case: 'C' and 'c', 'L' and 'l', 'R' and 'r' are tables of their own.
        QTest::addColumn<char>("letter");
        for (const char letter : {'C', 'F', 'I', 'J', 'L', 'H', 'R', 'T', 'U', 'W', 'r', 'c', 'l'})
            QTest::addRow("%c", letter) << letter;
    }
    void unitTableRows()
    {
        QFETCH(char, letter);
        const QList<ExpectedUnit>& expected = ExpectedUnits(letter);
        const auto rows = UnitTable(letter);
        // Must come before the loop, which indexes the table by the length of the expected list; a
        // shorter table stops the test here instead of being read past its end.
        QCOMPARE(static_cast<qsizetype>(rows.size()), expected.size());
        QStringList items;
        for (int k = 0; k < expected.size(); ++k) {
            QCOMPARE(QString::fromUtf16(rows[k].item), expected[k].item);
            QCOMPARE(rows[k].factor, expected[k].factor);
            QCOMPARE(QString::fromUtf16(rows[k].hint), expected[k].hint);
            QCOMPARE(LookupUnit(letter, k).factor, expected[k].factor);
            QCOMPARE(LookupUnit(letter, k).hint, expected[k].hint);
            items << expected[k].item;
        }
        QCOMPARE(UnitItems(letter), items);
        // An index one past the last row, like the -1 that an empty selection gives, is answered
        // with a factor of 0 and not with an error.
        QCOMPARE(LookupUnit(letter, static_cast<int>(expected.size())).factor, 0.0);
        QCOMPARE(LookupUnit(letter, -1).factor, 0.0);
    }

    void unitTable_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("hint");
        QTest::newRow("pF") << 'C' << 0 << 1e-12 << "Пикофарад";
        QTest::newRow("F") << 'C' << 3 << 1.0 << "Фарад";
        QTest::newRow("MHz") << 'F' << 2 << 1e6 << "Мегагерц";
        QTest::newRow("kHz") << 'F' << 1 << 1000.0 << "Келогерц";
        QTest::newRow("mA") << 'I' << 1 << 0.001 << "Милиампер";
        QTest::newRow("km") << 'J' << 3 << 1000.0 << "Келометр";
        QTest::newRow("uH") << 'L' << 0 << 1e-6 << "Микрогенри";
        // This table ends at index 2, so 3 is a valid choice in the box below but has no unit:
        // factor 0 and an empty hint.
        QTest::newRow("no index 3 for L") << 'L' << 3 << 0.0 << "";
        QTest::newRow("megaohm at index 2") << 'R' << 2 << 1e6 << "Мегом";
        QTest::newRow("gigaohm") << 'R' << 3 << 1e9 << "Гиком";
        QTest::newRow("days") << 'T' << 6 << 86400.0 << "Сутки";
        QTest::newRow("minutes") << 'T' << 4 << 60.0 << "Минута";
        QTest::newRow("kV") << 'U' << 2 << 1000.0 << "Келоволь";
        QTest::newRow("mW") << 'W' << 0 << 0.001 << "Миливат";
        QTest::newRow("no selection") << 'C' << -1 << 0.0 << "";
        QTest::newRow("unknown letter") << 'X' << 0 << 0.0 << "";
    }
    void unitTable()
    {
        QFETCH(char, letter);
        QFETCH(int, index);
        QFETCH(double, factor);
        QFETCH(QString, hint);
        // Through a real box: the items do not matter, only the index.
        QComboBox box;
        box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                      QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")});
        // The box holds seven items so that index 6, the last one for 'T', can be selected; index
        // -1 clears the selection.
        box.setCurrentIndex(index);
        // An old hint shows that the new one replaces it even when the new one is empty, as for an
        // unknown letter.
        box.setToolTip(QStringLiteral("old"));
        QLineEdit field(QStringLiteral("2"));
        // Preset to a value outside the tables, so the check below proves that the factor was
        // written, also when it is 0.
        double k = -1;
        // The field holds 2, so 'T' at index 6 gives 2 * 86400 = 172800, and a missing unit gives
        // 0.
        QCOMPARE(ReadScaled(&field, &box, letter, k), 2 * factor);
        QCOMPARE(k, factor);
        QCOMPARE(box.toolTip(), hint);
    }

    // Factor and hint depend on the box alone and are set before the field is read. A text that
    // cannot be read therefore still leaves both up to date when the exception passes.
    void readScaledSetsHintBeforeFailing()
    {
        QComboBox box;
        box.addItems(UnitItems('R'));
        box.setCurrentIndex(2);
        QLineEdit field(QStringLiteral("1e2e3"));
        double k = 0;
        QVERIFY_THROWS_EXCEPTION(EConvertError, ReadScaled(&field, &box, 'R', k));
        QCOMPARE(k, 1e6);
        QCOMPARE(box.toolTip(), QStringLiteral("Мегом"));
        // A product beyond a double is an overflow, not an infinity.
        field.setText(QStringLiteral("1E305"));
        // 1E305 is itself a valid double, but times the factor 1e6 it is 1E311, beyond the largest
        // double of about 1,8E308.
        QVERIFY_THROWS_EXCEPTION(EOverflow, ReadScaled(&field, &box, 'R', k));
    }

    void unitItemLists()
    {
        QCOMPARE(UnitItems('C'), (QStringList{"пФ", "нФ", "мкФ", "Ф"}));
        QCOMPARE(UnitItems('T').size(), 7);
        QCOMPARE(kInductanceUnitItems, (QStringList{"мкГн", "мГн", "Гн"}));
        QCOMPARE(kResistanceUnitItems, (QStringList{"Ом", "кОм", "МОм", "ГОм"}));
        // These are samples: entries 1 to 5, 8, 9 and 12 to 16 can change without this test
        // noticing.
        QCOMPARE(QString::fromLatin1(kBandImageDefaults[0]), QStringLiteral("PIC29"));
        QCOMPARE(QString::fromLatin1(kBandImageDefaults[6]), QStringLiteral("PIC33"));
        QCOMPARE(QString::fromLatin1(kBandImageDefaults[7]), QStringLiteral("PIC31"));
        QCOMPARE(QString::fromLatin1(kBandImageDefaults[10]), QStringLiteral("PIC32"));
        QCOMPARE(QString::fromLatin1(kBandImageDefaults[11]), QStringLiteral("PIC33"));
        QCOMPARE(QString::fromLatin1(kBandImageDefaults[17]), QStringLiteral("PIC29"));
    }

    // The searches answer with a position counted from 1, so that 0 is free to mean that there is
    // no match or more than one.
    void zeroTests()
    {
        QCOMPARE(FindOnlyZero({5, 0, 3}), 2);
        QCOMPARE(FindOnlyZero({0, 0, 3}), 0);
        QCOMPARE(FindOnlyZero({1, 2, 3}), 0);
        // A negative zero counts as zero.
        QCOMPARE(FindOnlyZero({-0.0, 1}), 1);
        QCOMPARE(FindOnlyPositive({-1, 0, 4}), 3);
        QCOMPARE(FindOnlyPositive({1, 0, 4}), 0);
        QCOMPARE(FindOnlyPositive({0, 0}), 0);
        // Two positions travel in one number, the later one times 256 plus the earlier one: zeros
        // at 1 and 3 give 3 * 256 + 1 = 769. One zero or three zeros give 0.
        QCOMPARE(FindTwoZeros({0, 4, 0}), 3 * 256 + 1);
        QCOMPARE(FindTwoZeros({0, 0, 0}), 0);
        QCOMPARE(FindTwoZeros({1, 0, 2}), 0);
        // The answer names the group that has no zero in it. When neither has one the second group
        // is named, and when both have one the answer is 0.
        QCOMPARE(CompareZeroGroups({1, 2}, {0, 3}), 1);
        QCOMPARE(CompareZeroGroups({0, 2}, {5, 3}), 2);
        QCOMPARE(CompareZeroGroups({1, 2}, {4, 5}), 2);
        QCOMPARE(CompareZeroGroups({0, 2}, {0, 3}), 0);
    }

    void rounding_data()
    {
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::addColumn<QString>("text");
        // Exact ties go to the even neighbour: 2.5 down to 2, 3.5 up to 4, and 0.25 to 0.2.
        QTest::newRow("half to even down") << 0 << 2.5 << 2.0 << "2";
        QTest::newRow("half to even up") << 0 << 3.5 << 4.0 << "4";
        QTest::newRow("quarter") << 1 << 0.25 << 0.2 << "0,2";
        // Not a tie: the double nearest to 2.345 lies slightly above it, so it rounds up by the
        // ordinary rule.
        QTest::newRow("above the half") << 2 << 2.345 << 2.35 << "2,35";
        QTest::newRow("negative half") << 0 << -2.5 << -2.0 << "-2";
        // The comparison of values does not tell -0.0 from 0.0; it is the text that must come out
        // without a sign.
        QTest::newRow("to zero") << 2 << -0.001 << -0.0 << "0";
        QTest::newRow("many digits") << 3 << 3.14159265 << 3.142 << "3,142";
        QTest::newRow("large") << 2 << 1e300 << 1e300 << "1E300";
    }
    void rounding()
    {
        QFETCH(int, digits);
        QFETCH(double, value);
        QFETCH(double, rounded);
        QFETCH(QString, text);
        QCOMPARE(RoundDigits(static_cast<std::uint8_t>(digits), value), rounded);
        QLocale::setDefault(CommaLocale());
        QCOMPARE(FormatRounded(static_cast<std::uint8_t>(digits), value), text);
    }

    // Significant digits, worked by hand; "," stands for the locale's separator.
    void significantDigits_data()
    {
        // Adds the "locale" column that the test fetches. It has to come first, because each row
        // streams its locale before the other values.
        AddLocaleColumns();
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 2.625 is exact in binary and so a true tie, which goes away from zero here, while
        // RoundDigits above goes to the even digit. 99.96 rounds to 100 and gains an integer
        // digit, and 123456 keeps three digits and fills up with zeros. NaN and infinity give an
        // empty text, not an exception.
        const struct {
            const char* name;
            int digits;
            double value;
            const char* text;
        } cases[] = {
            {"trailing zero dropped", 3, 14.04, "14"},
            {"below one", 3, 1.5534, "1,55"},
            {"half away from zero", 3, 2.625, "2,63"},
            {"small", 3, 0.00123456, "0,00123"},
            {"carry into a new digit", 3, 99.96, "100"},
            {"large", 3, 123456.0, "123000"},
            {"negative", 3, -0.49651, "-0,497"},
            {"zero", 3, 0.0, "0"},
            {"nan", 3, std::numeric_limits<double>::quiet_NaN(), ""},
            {"infinity", 3, std::numeric_limits<double>::infinity(), ""},
        };
        // Each case runs under both locales, so the ten cases become twenty rows with the locale's
        // tag in the name.
        for (const auto& c : cases)
            for (const auto& [tag, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}})
                QTest::addRow("%s, %s", c.name, tag) << locale << c.digits << c.value << QString::fromUtf8(c.text);
    }
    void significantDigits()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, digits);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        QCOMPARE(FormatSignificant(digits, value), L(text));
    }

    void checkedArithmetic()
    {
        // Runs the given code and turns the outcome into text. Success gets a text of its own, so
        // a missing error shows up as a plain mismatch.
        const auto message = [](auto&& f) -> QString {
            try {
                f();
            } catch (const ECalcError& e) {
                return QString::fromLatin1(e.what());
            }
            return QStringLiteral("no error");
        };
        QCOMPARE(message([] { ToDouble(XFloat(1e200) * XFloat(1e200)); }), QStringLiteral("Floating point overflow"));
        QCOMPARE(message([] { XFloat(1) / XFloat(0); }), QStringLiteral("Floating point division by zero"));
        QCOMPARE(message([] { XFloat(-1) / XFloat(0); }), QStringLiteral("Floating point division by zero"));
        // Zero by zero is an invalid operation, not a division by zero, which is kept for a
        // dividend other than zero.
        QCOMPARE(message([] { XFloat(0) / XFloat(0); }), QStringLiteral("Invalid floating point operation"));
        QCOMPARE(message([] { Sqrt(XFloat(-1)); }), QStringLiteral("Invalid floating point operation"));
        // The logarithm has a pole at zero, reported as a division by zero; a negative argument
        // has no real result and is invalid.
        QCOMPARE(message([] { Ln(XFloat(0)); }), QStringLiteral("Floating point division by zero"));
        QCOMPARE(message([] { Ln(XFloat(-2)); }), QStringLiteral("Invalid floating point operation"));
        QCOMPARE(message([] { XFloat(1e4000L) * XFloat(1e4000L); }), QStringLiteral("Floating point overflow"));
        // Underflow and inexact results raise nothing.
        QCOMPARE(message([] { ToDouble(XFloat(1e-300) * XFloat(1e-300)); }), QStringLiteral("no error"));
        // 1E-600 is still above zero in the extended type and becomes 0 when it is stored as a
        // double.
        QCOMPARE(ToDouble(XFloat(1e-300) * XFloat(1e-300)), 0.0);
        QCOMPARE(ToDouble(Sqrt(XFloat(0))), 0.0);
        // Extended intermediates: the product is fine until it is stored.
        QCOMPARE(ToDouble(XFloat(1e200) * XFloat(1e200) / XFloat(1e300)), 1e100);
    }

    void fieldWrites()
    {
        QLocale::setDefault(CommaLocale());
        QLineEdit a, b;
        int changes = 0;
        bool updatingSeen = false;
        // The flag is sampled inside the change signal because it is up just for the length of the
        // write; after the call it could no longer be seen.
        for (QLineEdit* e : {&a, &b})
            QObject::connect(e, &QLineEdit::textChanged, e, [&] {
                ++changes;
                updatingSeen = Updating;
            });
        ShowResult(&a, 0.5);
        QCOMPARE(a.text(), QStringLiteral("0,5"));
        QVERIFY(a.isReadOnly());
        QCOMPARE(a.palette().color(QPalette::Base), QColor(255, 255, 0));
        QVERIFY(updatingSeen);
        QVERIFY(!Updating);
        // Written directly, not by a helper, so the handler sets updatingSeen back to false. The
        // check after ClearFields is thus about ClearFields and not left over from ShowResult.
        b.setText(QStringLiteral("7"));
        changes = 0;
        ClearFields({&a, &b});
        QCOMPARE(a.text(), QStringLiteral("0"));
        QCOMPARE(b.text(), QStringLiteral("0"));
        QVERIFY(!a.isReadOnly());
        // Clearing undoes all that ShowResult did to the field: the text, the read-only state and
        // the yellow base.
        QCOMPARE(a.palette().color(QPalette::Base), WindowColor());
        QCOMPARE(changes, 2); // the writes happen, flagged as the program's own
        QVERIFY(updatingSeen);
        // A value that is not finite never reaches a field.
        QVERIFY_THROWS_EXCEPTION(EOverflow, ShowResult(&a, HUGE_VAL));
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, ShowResult(&a, std::nan("")));
        // Both refused writes left the earlier text in place, and the flag is down again after the
        // exceptions.
        QCOMPARE(a.text(), QStringLiteral("0"));
        QVERIFY(!Updating);
    }

    // A number longer than its field shows its first digits: the field looks as the left part of a
    // field wide enough for the whole text, whichever write path (result, clear, page text) wrote it.
    void longNumberShowsItsFirstDigits_data()
    {
        QTest::addColumn<QLocale>("locale");
        // Selects the helper under test in the switch below. The "shown" text is written with a
        // comma and adapted to the locale there.
        QTest::addColumn<int>("path"); // 0 ShowResult, 1 SetField as an input, 2 WriteFieldText
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        for (const auto& [name, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}}) {
            const QString tag = QString::fromLatin1(name);
            QTest::newRow(qPrintable(tag + QStringLiteral(": divider current")))
                << locale << 0 << 0.000290721649484536 << "0,000290721649484536";
            QTest::newRow(qPrintable(tag + QStringLiteral(": divider voltage")))
                << locale << 0 << 0.639455782312925 << "0,639455782312925";
            QTest::newRow(qPrintable(tag + QStringLiteral(": exponent")))
                << locale << 1 << -1.00000000000439e-10 << "-1,00000000000439E-10";
            QTest::newRow(qPrintable(tag + QStringLiteral(": page text")))
                << locale << 2 << 1234567.89012345 << "1234567,89012345";
        }
    }
    void longNumberShowsItsFirstDigits()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, path);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        QWidget window;
        QLineEdit narrow(&window), wide(&window);
        narrow.setGeometry(0, 0, 70, 24);
        wide.setGeometry(0, 30, 400, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The focus goes to the other field because SetField leaves the caret at the end in a
        // field that has the keyboard.
        wide.setFocus();
        narrow.setText(QStringLiteral("0")); // typed before: the caret stood at the end
        switch (path) {
        case 0: ShowResult(&narrow, value); break;
        case 1: SetField(&narrow, WindowColor(), false, value); break;
        default: WriteFieldText(&narrow, L(shown)); break;
        }
        QCOMPARE(narrow.text(), L(shown));
        QCOMPARE(narrow.cursorPosition(), 0);
        // Guards the test itself: if the font made the text fit, the start would show wherever the
        // caret stood and the picture comparison would prove nothing.
        QVERIFY(narrow.fontMetrics().horizontalAdvance(narrow.text()) > narrow.width()); // it does not fit
        // The write may have coloured the field and made it read-only. The wide field has to look
        // the same, or the pixels would differ for reasons other than the text position.
        wide.setPalette(narrow.palette());
        wide.setReadOnly(narrow.isReadOnly());
        wide.setText(narrow.text());
        wide.setCursorPosition(0);
        // Frame and margins aside, the narrow field shows what the wide one shows at its start.
        const QImage a = narrow.grab().toImage();
        const QImage b = wide.grab().toImage();
        // Leaves out 4 pixels at the left, top and bottom and 8 at the right, where the narrow
        // field has its frame and the wide one goes on with text: 58 by 16 remain.
        const QRect start(4, 4, narrow.width() - 12, narrow.height() - 8);
        QCOMPARE(a.copy(start), b.copy(start));
        // A result written into the field that has the keyboard shows its start too; a field the
        // user is typing into keeps the caret where the typing goes on.
        narrow.setFocus();
        ShowResult(&narrow, value);
        QCOMPARE(narrow.cursorPosition(), 0);
        wide.setFocus();
        QLocale::setDefault(QLocale::c());
    }

    void typedFieldKeepsItsCaret()
    {
        QWidget window;
        QLineEdit field(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field.setFocus();
        SetField(&field, WindowColor(), false, 12345);
        // The caret stands behind the fifth digit, where typing goes on.
        QCOMPARE(field.cursorPosition(), 5);
        field.clearFocus();
        // The text is the same as before, so nothing changes in the field except that it has lost
        // the keyboard; the caret must go to the start even so.
        SetField(&field, WindowColor(), false, 12345);
        QCOMPARE(field.cursorPosition(), 0);
    }

    void unitBoxWrites()
    {
        QComboBox x, y;
        x.addItems(UnitItems('F'));
        y.addItems(UnitItems('C'));
        // Boxes, hints and indices are parallel lists: the second hint and the second index belong
        // to the second box.
        SetComboStates({&x, &y}, {QStringLiteral("Мегагерц"), QStringLiteral("Пикофарад")}, {2, 0});
        QCOMPARE(x.currentIndex(), 2);
        QCOMPARE(x.toolTip(), QStringLiteral("Мегагерц"));
        QCOMPARE(y.currentIndex(), 0);
        QCOMPARE(y.toolTip(), QStringLiteral("Пикофарад"));
        // The new items replace the old ones rather than follow them, which the count of 4
        // confirms.
        FillCombo(&x, kResistanceUnitItems, QStringLiteral("Келом"), 1);
        QCOMPARE(x.count(), 4);
        QCOMPARE(x.currentText(), QStringLiteral("кОм"));
        QCOMPARE(x.toolTip(), QStringLiteral("Келом"));
        // The box does not know which table its items came from. The caller has to pass the
        // matching letter, and index 1 under 'R' gives 1000.
        QCOMPARE(ComboFactor(&x, 'R'), 1000.0);
    }

    void pictures()
    {
        QLabel label;
        // The name of the loaded picture is kept in the label's "picture" property, which the
        // checks here read back.
        LoadPicture(&label, QStringLiteral("LCFImage1"), QSize(400, 250));
        QCOMPARE(label.property("picture").toString(), QStringLiteral("LCFImage1"));
        QCOMPARE(label.pixmap().deviceIndependentSize().toSize(), QSize(400, 250));
        try {
            LoadPicture(&label, QStringLiteral("PIC99"));
            QFAIL("an unknown picture loaded");
        } catch (const EResNotFound& e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Resource PIC99 not found"));
        }
        // The failed load must leave the label as it was, so the name may change only after the
        // new picture has been found.
        QCOMPARE(label.property("picture").toString(), QStringLiteral("LCFImage1"));
        QCOMPARE(NamedPictureSize(QStringLiteral("PIC1")), QSize(146, 74));
        QCOMPARE(NamedPictureSize(QStringLiteral("PIC14")), QSize(221, 94));
        QCOMPARE(NamedPictureSize(QStringLiteral("PIC23")), QSize(21, 67));
        QCOMPARE(NamedPictureSize(QStringLiteral("PIC35")), QSize(50, 63));
    }

    // A picture shows the same pixels whether it is drawn or read back from the store on disk.
    void pictureFromTheStoreIsTheDrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("LC page at 100 %") << QStringLiteral("LCFImage1") << QSize(400, 250) << 1.0;
        // The same logical size at ratio 2 means 800 by 500 pixels, stored apart from the picture
        // at 100 %.
        QTest::newRow("LC page at 200 %") << QStringLiteral("LCFImage1") << QSize(400, 250) << 2.0;
        // An invalid size asks for the picture's own one, here 221 by 94.
        QTest::newRow("named size") << QStringLiteral("PIC14") << QSize() << 1.0;
    }
    void pictureFromTheStoreIsTheDrawing()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        // Comes before the look into the store at the end, because this call is what leaves the
        // picture there. If an earlier run stored it already, the same pixels must come back.
        const QImage shown = RenderPicture(name, size, ratio).toImage();
        QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QSvgRenderer renderer(svg);
        const QSize target = size.isValid() ? size : NamedPictureSize(name);
        QImage drawn(target * ratio, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter starts, so that the painter works in logical units and the target
        // rectangle needs no scaling by hand.
        drawn.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels; without the fill the transparent parts could not be
        // compared.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        painter.end();
        QCOMPARE(shown.size(), drawn.size());
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // Compared for exact equality, after bringing both to one format, since the pixmap may
        // hand its image out in another.
        QVERIFY(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) == drawn);
        // And the store holds it for the next start.
        QImage stored = StoredPicture(StoredPicturePath(svg, drawn.size()), drawn.size());
        stored.setDevicePixelRatio(ratio);
        QVERIFY(stored == drawn);
    }

    // The store gives back exactly what it was given, for that drawing and size only, and turns
    // away a file that is damaged, cut short or claims another size.
    void pictureStore()
    {
        // A drawing no other test program stores, so that no one else touches its file.
        const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"20\">"
                                              "<text x=\"2\" y=\"15\">%1</text></svg>")
                                   .arg(QUuid::createUuid().toString())
                                   .toUtf8();
        const QSize size(60, 20);
        const QString path = StoredPicturePath(svg, size);
        // The drawing contains a fresh identifier on each run, so an earlier run cannot have left
        // a file for it, and a lookup that finds nothing gives a null image.
        QVERIFY(StoredPicture(path, size).isNull());
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        QSvgRenderer(svg).render(&painter);
        painter.end();
        // Makes sure that something was drawn: with a blank picture, the comparisons below would
        // say little about the pixels.
        QVERIFY(InkPixels(drawn) > 0);
        StorePicture(path, drawn);
        QVERIFY(QFile::exists(path));
        QVERIFY(StoredPicture(path, size) == drawn);
        QVERIFY(StoredPicture(StoredPicturePath(svg, QSize(61, 20)), QSize(61, 20)).isNull());
        QVERIFY(StoredPicture(path, QSize(61, 20)).isNull()); // a file of another size
        // A single added blank makes it another drawing with a path of its own, since the path
        // follows from the bytes and not from how the picture looks.
        QVERIFY(StoredPicture(StoredPicturePath(svg + ' ', size), size).isNull());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        // The file starts with a mark of six bytes, so index 6 is the first byte after it. The
        // real picture unpacks to just 60 * 20 * 4 = 4800 bytes of pixels.
        QByteArray claimsMore = whole;
        claimsMore[6] = char(0x7f); // the unpacked length, far beyond the picture
        const std::pair<const char*, QByteArray> damaged[] = {
            {"cut short", whole.left(whole.size() / 2)},
            {"only the mark", whole.left(6)},
            {"not a stored picture", QByteArray("garbage, not a picture")},
            {"claims another length", claimsMore},
            {"empty", QByteArray()},
        };
        for (const auto& [what, bytes] : damaged) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            // Closing flushes the bytes to disk before the store opens the file on its own.
            file.close();
            QVERIFY2(StoredPicture(path, size).isNull(), what);
        }
        // Stored again, whole.
        StorePicture(path, drawn);
        // The last damaged version was an empty file at the same path, so storing has to replace a
        // file that exists and not take it as done.
        QVERIFY(StoredPicture(path, size) == drawn);
        // Removed so that the check below can tell that nothing was written, and so that the test
        // leaves no file behind.
        QVERIFY(file.remove());
        // Pixels of another format are not stored.
        StorePicture(path, drawn.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(!QFile::exists(path));
    }
};

// Supplies a main function with a QApplication, which the widgets and pixmaps need. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestProFun)
#include "tst_profun.moc"

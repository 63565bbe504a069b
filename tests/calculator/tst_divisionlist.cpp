// TDivisionList: splitting, loading, the three search modes, the found index, field reading,
// file errors, bad input, and the three tables the program ships.
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "ProFun/TDivisionList.h"

namespace {

// Text as a Windows-1251 file holds it.
QByteArray Cp(const QString& text)
{
    // Goes through the text one UTF-16 unit at a time. Encode gives a negative number for a
    // character without a code, and that becomes '?', so the byte count equals the text length.
    QByteArray bytes;
    for (QChar ch : text) {
        const int b = Cp1251::Encode(ch.unicode());
        bytes.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return bytes;
}

// The length is passed along with the pointer, so a zero byte in the text reaches the loader and
// does not cut the view short here.
TDivisionList FromText(const QString& text)
{
    TDivisionList list;
    const QByteArray bytes = Cp(text);
    list.LoadFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return list;
}

// Keeps the order in which the search reports its lines. NaiveSearch collects in rising order, so
// comparing the two also checks that the found lines come in file order.
QList<int> Found(const TDivisionList& list)
{
    QList<int> lines;
    for (int n = 0; n < list.FoundCount(); ++n)
        lines << list.FoundLine(n);
    return lines;
}

// The search as a plain reading of the rule: every line upper-cased and split anew.
QList<int> NaiveSearch(const TDivisionList& list, const QString& text, int mode, int field)
{
    const QString t = text.toUpper();
    QList<int> lines;
    for (int j = 0; j < list.Count(); ++j) {
        const QString line = list.Strings(j).toUpper();
        bool match = false;
        if (mode == 0) {
            // QString::contains is true for an empty text, so the empty case is shut out by hand
            // here and in mode 1. Mode 2 needs no such guard: there an empty text properly equals
            // an empty field.
            match = !t.isEmpty() && line.contains(t);
        } else {
            const QStringList fields = SplitFields(line);
            // A line with too few fields is no match, even for an empty text: a missing field is
            // not the same as an empty one.
            if (field < fields.size())
                match = mode == 1 ? (!t.isEmpty() && fields[field].contains(t)) : fields[field] == t;
        }
        if (match)
            lines << j;
    }
    return lines;
}

// The path is sought from the test's own source directory among others. When nothing is found the
// result is an empty string, which shippedTables reports by name.
QString SourceTable(const char* name)
{
    return QFINDTESTDATA(QStringLiteral("../../calculator/resources/Baase/") + QLatin1String(name));
}

} // namespace

// Every test loads its own list, from bytes or from a file, so none depends on another. The
// central device is NaiveSearch: the expected lines in searchModes are checked against it, and the
// random and bulk tests then lean on it.
class TestDivisionList : public QObject {
    Q_OBJECT
private slots:
    void splitting_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("quoted field between blanks")
            << QStringLiteral("BC847  \"NPN transistor\"  SOT23") << QStringList{"BC847", "NPN transistor", "SOT23"};
        // The literal is cut in two after \x1f because a hex escape takes all the hex digits that
        // follow, and the "b" would become part of it.
        QTest::newRow("tabs and control characters separate") << QStringLiteral("\t a\x01\x1f"
                                                                                "b  \tc ")
                                                              << QStringList{"a", "b", "c"};
        // No field at all, not one empty field. The fieldCount rows and the mode 2 search for
        // empty text depend on this difference.
        QTest::newRow("empty line") << QString() << QStringList{};
        QTest::newRow("blanks only") << QStringLiteral("   \t ") << QStringList{};
        // Inside quotes each pair of quotes stands for one. Of the three quotes after hi, the
        // first two give a quote character and the third closes the field.
        QTest::newRow("doubled quote inside quotes")
            << QStringLiteral("\"say \"\"hi\"\"\" x") << QStringList{"say \"hi\"", "x"};
        // A quote opens a quoted field only as its first character; further in it is an ordinary
        // character.
        QTest::newRow("quote inside an unquoted field") << QStringLiteral("ab\"cd ef") << QStringList{"ab\"cd", "ef"};
        QTest::newRow("empty quoted field") << QStringLiteral("a \"\" b") << QStringList{"a", "", "b"};
        // The closing quote ends the field by itself, so "cd" starts a new one even with no blank
        // between them.
        QTest::newRow("text right after a closing quote")
            << QStringLiteral("\"ab\"cd e") << QStringList{"ab", "cd", "e"};
        // Blanks inside the open quotes belong to the field, so the two at the end of the line are
        // kept.
        QTest::newRow("missing closing quote runs to the end")
            << QStringLiteral("KT315 \"to the end  ") << QStringList{"KT315", "to the end  "};
        // The two quotes at the end are read as a pair, giving one quote character, and the field
        // then ends with the line.
        QTest::newRow("missing closing quote after a doubled one") << QStringLiteral("\"a\"\"") << QStringList{"a\""};
        // The quote opens a field and the line stops, which still counts as a field with nothing
        // in it.
        QTest::newRow("lone quote at the end") << QStringLiteral("a \"") << QStringList{"a", ""};
        QTest::newRow("cyrillic") << QStringLiteral("КТ315А \"n-p-n, 0,15 Вт\"")
                                  << QStringList{"КТ315А", "n-p-n, 0,15 Вт"};
    }
    void splitting()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitFields(line), fields);
        // The byte splitter of the files agrees with the text one.
        const QByteArray bytes = Cp(line);
        // Files are split as bytes and texts as characters, by two separate functions. Both must
        // follow the same rules, so each row above is run through both, with the byte fields
        // decoded for the comparison.
        QStringList fromBytes;
        for (const std::string& f : SplitFieldBytes(std::string_view(bytes.constData(), bytes.size())))
            fromBytes << Cp1251::Decode(f);
        QCOMPARE(fromBytes, fields);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A line end closes a line and does not open another, so the last one adds no empty line.
        // The LF row shows that text without a final line end still counts as a line.
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // Read in turn: CR LF ends "a", LF ends an empty line, CR ends "b", the next CR ends
        // another empty line, and "c" runs to the end of the data.
        QTest::newRow("mixed with empty lines") << QByteArray("a\r\n\nb\r\rc") << QStringList{"a", "", "b", "", "c"};
        // Only CR followed by LF is taken as a pair. In the reverse order LF ends "a" and CR ends
        // an empty line.
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("a lone line end") << QByteArray("\n") << QStringList{""};
        // The size 7 is given because QByteArray would otherwise measure the literal up to the
        // zero byte and drop the part this row is about.
        QTest::newRow("NUL ends the text") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
        // The digits are written as escapes too, since a plain 3 after \xD2 would be read as part
        // of that escape. The byte 0x98 has no character in this code page and decodes to U+FFFD.
        QTest::newRow("windows-1251 letters") << QByteArray("\xCA\xD2\x33\x31\x35 \xB8\xA8\n\x98")
                                              << QStringList{QStringLiteral("КТ315 ёЁ"), QStringLiteral("\uFFFD")};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        TDivisionList list;
        list.LoadFromBytes(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
        QStringList got;
        for (int i = 0; i < list.Count(); ++i)
            got << list.Strings(i);
        QCOMPARE(got, lines);
    }

    void searchModes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("field");
        QTest::addColumn<QList<int>>("lines");
        const QString three = QStringLiteral("abc 1\nxyz 2\nzBCz 3\n");
        QTest::newRow("mode 0, any letter case") << three << QStringLiteral("BC") << 0 << 0 << QList<int>{0, 2};
        QTest::newRow("mode 0, empty text finds nothing") << three << QString() << 0 << 0 << QList<int>{};
        QTest::newRow("mode 0 spans the blank between fields")
            << three << QStringLiteral("c 1") << 0 << 0 << QList<int>{0};
        QTest::newRow("mode 0 sees the quotes")
            << QStringLiteral("a \"b c\"\nb c\n") << QStringLiteral("\"b") << 0 << 0 << QList<int>{0};
        const QString parts = QStringLiteral("BC847 NPN\nBC847B NPN\nbc847 \"NPN small\"\nBC857 PNP\nBC847\n");
        QTest::newRow("mode 2 whole field") << parts << QStringLiteral("bc847") << 2 << 0 << QList<int>{0, 2, 4};
        QTest::newRow("mode 1 part of a field") << parts << QStringLiteral("bc847") << 1 << 0 << QList<int>{0, 1, 2, 4};
        QTest::newRow("mode 1 second field") << parts << QStringLiteral("pn") << 1 << 1 << QList<int>{0, 1, 2, 3};
        // Fields are compared without their quotes, and letter case is ignored on both sides.
        QTest::newRow("mode 2 quoted field") << parts << QStringLiteral("npn SMALL") << 2 << 1 << QList<int>{2};
        QTest::newRow("mode 2 field missing") << parts << QStringLiteral("NPN") << 2 << 1 << QList<int>{0, 1};
        QTest::newRow("mode 1 empty text finds nothing") << parts << QString() << 1 << 0 << QList<int>{};
        QTest::newRow("mode 2 empty text finds empty fields")
            << QStringLiteral("a \"\"\nb c\n\"\" d\n") << QString() << 2 << 1 << QList<int>{0};
        QTest::newRow("mode 2 empty text, first field")
            << QStringLiteral("a \"\"\n\n\"\" d\n") << QString() << 2 << 0 << QList<int>{2};
        const QString ru = QStringLiteral("КТ315А BFP719\nкт361б BFP720\nКТ3102 BC547\n");
        QTest::newRow("cyrillic letter case") << ru << QStringLiteral("кт3") << 0 << 0 << QList<int>{0, 1, 2};
        QTest::newRow("cyrillic whole field") << ru << QStringLiteral("КТ361Б") << 2 << 0 << QList<int>{1};
        QTest::newRow("yo in both cases")
            << QStringLiteral("ёлка\nЁЛКА\nелка\n") << QStringLiteral("Ёл") << 0 << 0 << QList<int>{0, 1};
        // Upper-casing turns the micro sign into a Greek letter that Windows-1251 does not have.
        // It must still be found in its own form, and not be mixed up with the Cyrillic "мк".
        QTest::newRow("micro sign") << QStringLiteral("10µF\n10мкФ\n") << QStringLiteral("µf") << 0 << 0
                                    << QList<int>{0};
        // The character has no Windows-1251 code. The search must find nothing, and not fall back
        // on a substitute character that a line might hold.
        QTest::newRow("text no line can hold") << three << QStringLiteral("中") << 0 << 0 << QList<int>{};
        QTest::newRow("one match per line")
            << QStringLiteral("aaaa\nb\naa\n") << QStringLiteral("a") << 0 << 0 << QList<int>{0, 2};
        // The table does contain the text, so this row and the next show that a negative field or
        // a mode above 2 finds nothing, where mode 2 on field 0 would find two lines.
        QTest::newRow("negative field") << parts << QStringLiteral("BC847") << 2 << -1 << QList<int>{};
        QTest::newRow("unused mode") << parts << QStringLiteral("BC847") << 3 << 0 << QList<int>{};
    }
    void searchModes()
    {
        QFETCH(QString, table);
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, field);
        QFETCH(QList<int>, lines);
        TDivisionList list = FromText(table);
        QCOMPARE(list.FoundCount(), 0);
        list.Search(text, static_cast<std::uint8_t>(mode), field);
        QCOMPARE(Found(list), lines);
        QCOMPARE(list.FoundCount(), lines.size());
        // The yardstick is asked only within its own limits. The rows with field -1 and mode 3
        // rest on the expected list alone.
        if (mode <= 2 && field >= 0)
            QCOMPARE(Found(list), NaiveSearch(list, text, mode, field));
    }

    void foundRowsAreRead()
    {
        TDivisionList list = FromText(QStringLiteral("xbcx one\nnothing here\nBc three\n"));
        list.Search(QStringLiteral("BC"), 0, 0);
        QCOMPARE(list.FoundCount(), 2);
        QString out = QStringLiteral("unchanged");
        list.GetField(0, 1, out, 0);
        QCOMPARE(out, QStringLiteral("one"));
        list.GetField(1, 1, out, 0);
        QCOMPARE(out, QStringLiteral("three"));
        list.GetField(1, 1, out, 1);
        QCOMPARE(out, QStringLiteral("here"));
        // The field comes back as written in the file, not in the upper case used for matching.
        list.GetField(2, 0, out, 1);
        QCOMPARE(out, QStringLiteral("Bc"));
    }

    void getFieldLeavesOutputOutside_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("selector");
        QTest::newRow("past the found rows") << 1 << 0 << 0;
        QTest::newRow("negative row") << -1 << 0 << 0;
        QTest::newRow("past the fields") << 0 << 2 << 0;
        QTest::newRow("negative field") << 0 << -1 << 0;
        QTest::newRow("past the lines") << 3 << 0 << 1;
        QTest::newRow("negative line") << -1 << 0 << 1;
        QTest::newRow("unknown selector") << 0 << 0 << 2;
    }
    void getFieldLeavesOutputOutside()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, selector);
        TDivisionList list = FromText(QStringLiteral("a b\nc d\ne f\n"));
        list.Search(QStringLiteral("C"), 0, 0);
        QCOMPARE(list.FoundCount(), 1);
        // A text the table does not contain, so both a cleared output and one filled from a wrong
        // place would show up.
        QString out = QStringLiteral("before");
        list.GetField(n, k, out, selector);
        QCOMPARE(out, QStringLiteral("before"));
    }

    void getFieldBeforeAnySearch()
    {
        TDivisionList list = FromText(QStringLiteral("a b\n"));
        QString out = QStringLiteral("before");
        list.GetField(0, 0, out, 0);
        QCOMPARE(out, QStringLiteral("before"));
    }

    void foundIndexGrowsByHundred()
    {
        QString table;
        // Every sixth line is different: of 300 lines, 250 match and 50 do not. The gaps make the
        // found line numbers differ from the row numbers.
        for (int i = 0; i < 300; ++i)
            table += i % 6 == 5 ? QStringLiteral("other %1\n").arg(i) : QStringLiteral("match %1\n").arg(i);
        TDivisionList list = FromText(table);
        // The index has its first 101 elements before any search has run.
        QCOMPARE(list.FoundIndexLength(), 101);
        QList<int> lengths;
        list.Search(QStringLiteral("MATCH"), 0, 0);
        QCOMPARE(list.FoundCount(), 250);
        // The index grows in steps of 100 as matches come in. 250 matches pass the steps at 100
        // and 200, so 101 becomes 301.
        QCOMPARE(list.FoundIndexLength(), 301);
        QList<int> expected;
        for (int i = 0; i < 300; ++i)
            if (i % 6 != 5)
                expected << i;
        QCOMPARE(Found(list), expected);
        // A later search with fewer matches keeps the index as long as it grew.
        list.Search(QStringLiteral("other"), 0, 0);
        QCOMPARE(list.FoundCount(), 50);
        QCOMPARE(list.FoundIndexLength(), 301);
    }

    void foundIndexSteps_data()
    {
        QTest::addColumn<int>("matches");
        QTest::addColumn<int>("length");
        // The length is 100 * (matches / 100 + 1) + 1 with whole division: 99 gives 101, 199 gives
        // 201. Growth happens on reaching a multiple of 100, not on passing it, so 100 already
        // gives 201.
        QTest::newRow("99") << 99 << 101;
        QTest::newRow("100 fills the last element") << 100 << 201;
        QTest::newRow("199") << 199 << 201;
        QTest::newRow("200") << 200 << 301;
    }
    void foundIndexSteps()
    {
        QFETCH(int, matches);
        QFETCH(int, length);
        TDivisionList list = FromText(QStringLiteral("x\n").repeated(matches));
        list.Search(QStringLiteral("x"), 0, 0);
        QCOMPARE(list.FoundCount(), matches);
        QCOMPARE(list.FoundIndexLength(), length);
    }

    void fieldCount_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        // clang-format off
        QTest::newRow("empty file") << QString() << 0;
        // Only the first line counts: it has six fields, the quoted one included, while the others
        // have two and eight.
        QTest::newRow("six fields, others differ") << QStringLiteral("1 2 3 4 5 \"6 six\"\na b\n1 2 3 4 5 6 7 8\n") << 6;
        // An empty first line gives 0 even though the next line has three fields; the count does
        // not move on to a filled line.
        QTest::newRow("empty first line") << QStringLiteral("\na b c\n") << 0;
        QTest::newRow("two fields") << QStringLiteral("2N3055 \"КТ819ГМ\"") << 2;
        // clang-format on
    }
    void fieldCount()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        QCOMPARE(FromText(table).FieldCount(), count);
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("Baase/none.db"));
        try {
            TDivisionList list(missing);
            // Reached only if the constructor did not throw. QFAIL records the failure and leaves
            // the test.
            QFAIL("a missing file was opened");
        } catch (const EFOpenError& error) {
            // The whole message is compared, with the full path as it was passed in.
            QCOMPARE(QString::fromStdString(error.what()),
                     QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
        }
        // Braces are needed: with round brackets this line would declare a function named empty
        // instead of a list.
        TDivisionList empty{QString()}; // an empty name loads nothing
        QCOMPARE(empty.Count(), 0);
        QCOMPARE(empty.FieldCount(), 0);
        QCOMPARE(empty.FoundCount(), 0);
    }

    void loadsFromFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("t.db")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Cp(QStringLiteral("КТ315А \"BFP719, 2SC633\"\r\nКТ361А BFP720\r\n")));
        // Closed before loading, so that bytes still held in the write buffer are in the file when
        // the list opens it.
        file.close();
        TDivisionList list(file.fileName());
        QCOMPARE(list.Count(), 2);
        list.Search(QStringLiteral("bfp7"), 0, 0);
        QCOMPARE(list.FoundCount(), 2);
        QString out;
        list.GetField(0, 1, out, 0);
        QCOMPARE(out, QStringLiteral("BFP719, 2SC633"));
    }

    // Every upper-cased line of the one-byte alphabet agrees with upper-casing the text.
    void upperAlphabetMatchesText()
    {
        QSet<int> codes;
        QSet<QChar> uppers;
        for (int b = 0; b < 256; ++b) {
            const QString one(QChar(Cp1251::Decode(static_cast<std::uint8_t>(b))));
            const QString upper = one.toUpper();
            QCOMPARE(upper.size(), 1);
            std::string coded;
            // Line ends and the zero byte can never stand inside a loaded line, so a text holding
            // one may be refused. All other characters of the code page must be accepted,
            // including the one for the undefined byte.
            QVERIFY(TDivisionList::ToUpperCodes(one, coded) || b == '\n' || b == '\r' || b == 0);
            if (b != '\n' && b != '\r' && b != 0)
                QCOMPARE(static_cast<std::uint8_t>(coded[0]), TDivisionList::UpperCode(static_cast<std::uint8_t>(b)));
            uppers.insert(upper[0]);
            codes.insert(TDivisionList::UpperCode(static_cast<std::uint8_t>(b)));
        }
        // Fewer codes than upper-case characters would mean that different letters are taken for
        // the same one; more would mean that the two cases of some letter do not meet.
        QCOMPARE(codes.size(), uppers.size()); // one code per upper-case character
    }

    // Random tables from a small alphabet (quotes, blanks, Cyrillic, µ) give the same lines as
    // upper-casing and splitting every line anew.
    void agreesWithPlainReading()
    {
        // So few characters make matches, quoted fields and doubled quotes frequent in short
        // lines. Both cases of each letter are there to exercise the upper-casing.
        const QString alphabet = QStringLiteral("aAbB \"\t1ёЁжЖµ");
        // The fixed seed gives the same tables and queries in every run, so a failure can be
        // repeated.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 300; ++round) {
            QString table;
            const int lines = random.bounded(1, 40);
            for (int i = 0; i < lines; ++i) {
                const int length = random.bounded(0, 14);
                for (int c = 0; c < length; ++c)
                    table += alphabet[random.bounded(alphabet.size())];
                table += u'\n';
            }
            TDivisionList list = FromText(table);
            // Ten searches share one list, so anything left over from an earlier search would
            // spoil a later one. The text has 0 to 3 characters and the field runs from 0 to 3,
            // which takes in empty texts and fields that many lines lack.
            for (int query = 0; query < 10; ++query) {
                QString text;
                const int length = random.bounded(0, 4);
                for (int c = 0; c < length; ++c)
                    text += alphabet[random.bounded(alphabet.size())];
                const int mode = random.bounded(3);
                const int field = random.bounded(4);
                list.Search(text, static_cast<std::uint8_t>(mode), field);
                QCOMPARE(Found(list), NaiveSearch(list, text, mode, field));
            }
        }
    }

    // Many places that hold a byte of the text without the text: the search changes its way of
    // looking part-way through and still finds every line.
    void manyNearMisses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("field");
        QTest::newRow("whole line") << 0 << 0;
        QTest::newRow("field") << 1 << 1;
    }
    void manyNearMisses()
    {
        QFETCH(int, mode);
        QFETCH(int, field);
        QString table;
        for (int i = 0; i < 6000; ++i)
            table += i % 700 == 0 ? QStringLiteral("ba ab ba\n") : QStringLiteral("ba ba ba\n");
        TDivisionList list = FromText(table);
        list.Search(QStringLiteral("AB"), static_cast<std::uint8_t>(mode), field);
        QCOMPARE(list.FoundCount(), 9);
        QCOMPARE(Found(list), NaiveSearch(list, QStringLiteral("ab"), mode, field));
    }

    void badInputNeverFails_data()
    {
        QTest::addColumn<QByteArray>("data");
        QByteArray garbage(200000, '\0');
        QRandomGenerator random(7);
        // Starts from 1 because a zero byte ends the text, and the rest of the garbage would then
        // never be read.
        for (char& c : garbage)
            c = static_cast<char>(random.bounded(1, 256));
        QTest::newRow("binary garbage") << garbage;
        // The second line opens a quote that is never closed, so it is a single field of 100000
        // characters.
        QTest::newRow("line of 100000 characters") << QByteArray(100000, 'x') + "\n\"" + QByteArray(100000, 'y');
        QTest::newRow("unclosed quotes") << QByteArray("\"\n\"\"\"\n\"a \"\"b\n");
        QTest::newRow("undefined byte") << QByteArray("\x98\x98 \"\x98\"\n");
        QTest::newRow("only line ends") << QByteArray(100000, '\r');
    }
    void badInputNeverFails()
    {
        QFETCH(QByteArray, data);
        TDivisionList list;
        list.LoadFromBytes(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
        for (int mode = 0; mode <= 2; ++mode) {
            for (const QString& text :
                 {QStringLiteral("x"), QStringLiteral("\""), QString(), QStringLiteral("\uFFFD")}) {
                // The mode doubles as the field number: mode 1 looks in the second field and mode
                // 2 in the third. Mode 0 reads the whole line whatever the field is.
                list.Search(text, static_cast<std::uint8_t>(mode), mode);
                QString out;
                // At most 50 rows are read back, since some of these inputs can match in very many
                // lines. The total is still compared in full with the plain reading.
                for (int n = 0; n < std::min(list.FoundCount(), 50); ++n)
                    list.GetField(n, 0, out, 0);
                QCOMPARE(list.FoundCount(), NaiveSearch(list, text, mode, mode).size());
            }
        }
        QVERIFY(list.FieldCount() >= 0);
    }

    void fiftyMegabyteFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("big.db")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line =
            "BC847B \"NPN \xEE\xE1\xF9\xE5\xE3\xEE \xED\xE0\xE7\xED\xE0\xF7\xE5\xED\xE8\xFF\" SOT23 1F\r\n";
        // One block is 16384 lines of 41 bytes, so the file is filled with 79 writes and not with
        // more than a million.
        const QByteArray block = line.repeated(1 << 14);
        while (file.size() < 50 * 1024 * 1024)
            file.write(block);
        // The last line has neither a line end nor a closing quote, so it tests the end of the
        // data at this size.
        file.write("LAST \"unclosed");
        file.close();
        TDivisionList list(file.fileName());
        const int lines = list.Count();
        // The loop stops only once 50 MB are reached, so the full lines alone are at least the
        // quotient, and the last line comes on top.
        QVERIFY(lines > 50 * 1024 * 1024 / line.size());
        list.Search(QStringLiteral("unclosed"), 0, 0);
        QCOMPARE(list.FoundCount(), 1);
        QCOMPARE(list.FoundLine(0), lines - 1);
        list.Search(QStringLiteral("ОБЩЕГО"), 1, 1);
        // Every line but the last has the word in its second field. The text is given in capitals
        // against small letters in the file, and the last found row is therefore lines - 2.
        QCOMPARE(list.FoundCount(), lines - 1);
        QString out;
        list.GetField(lines - 2, 1, out, 0);
        QCOMPARE(out, QStringLiteral("NPN общего назначения"));
    }

    // The shipped tables: they load, every record has the first record's field count, and
    // well-known entries are found.
    void shippedTables_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("SMD") << SourceTable("SMD.db") << 6 << 300;
        QTest::newRow("transistors") << SourceTable("Tranzistor.db") << 2 << 81;
        QTest::newRow("integrated circuits") << SourceTable("Mikrosxem.db") << 2 << 200;
    }
    void shippedTables()
    {
        QFETCH(QString, file);
        QFETCH(int, fields);
        QFETCH(int, atLeast);
        // Without this check an empty name would load nothing, and the failure would look like a
        // table that is too short.
        QVERIFY2(!file.isEmpty(), "table file not found");
        TDivisionList list(file);
        QVERIFY2(list.Count() >= atLeast, qPrintable(QString::number(list.Count())));
        QCOMPARE(list.FieldCount(), fields);
        QSet<QString> records;
        for (int i = 0; i < list.Count(); ++i) {
            const QString line = list.Strings(i);
            // Also catches an empty line, which has no fields, and an unclosed quote that swallows
            // the fields after it. The message counts lines from 1, as an editor does.
            QVERIFY2(SplitFields(line).size() == fields,
                     qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(line)));
            QVERIFY2(!records.contains(line), qPrintable(QStringLiteral("line %1 repeated").arg(i + 1)));
            records.insert(line);
            // U+FFFD stands for a byte without a character in Windows-1251, so finding it means
            // that the table holds a damaged or wrongly encoded line.
            QVERIFY2(!line.contains(QChar(0xFFFD)), qPrintable(QStringLiteral("line %1").arg(i + 1)));
        }
    }

    void knownEntries_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("otherField");
        QTest::addColumn<QString>("expected"); // must be part of otherField of some found record
        const QString smd = SourceTable("SMD.db");
        // clang-format off
        QTest::newRow("1F is BC847B") << smd << QStringLiteral("1f") << 2 << 0 << 1 << QStringLiteral("BC847B");
        QTest::newRow("3F is BC857B") << smd << QStringLiteral("3F") << 2 << 0 << 1 << QStringLiteral("BC857B");
        QTest::newRow("A7 is BAV99") << smd << QStringLiteral("A7") << 2 << 0 << 1 << QStringLiteral("BAV99");
        QTest::newRow("1AM is MMBT3904") << smd << QStringLiteral("1AM") << 2 << 0 << 1 << QStringLiteral("MMBT3904");
        QTest::newRow("Z2 is a 5.1 V zener") << smd << QStringLiteral("Z2") << 2 << 0 << 1 << QStringLiteral("BZX84C5V1");
        // The other direction: the name is sought in field 1 and the marking is read from field 0.
        QTest::newRow("BC817-40 by name") << smd << QStringLiteral("BC817-40") << 2 << 1 << 0 << QStringLiteral("6C");
        // clang-format on
        const QString tr = SourceTable("Tranzistor.db");
        // clang-format off
        QTest::newRow("BD139 is KT815G") << tr << QStringLiteral("BD139") << 0 << 0 << 1 << QStringLiteral("КТ815Г");
        QTest::newRow("2N3055 is KT819GM") << tr << QStringLiteral("2n3055") << 0 << 0 << 1 << QStringLiteral("КТ819ГМ");
        // The text is in the second field and the answer is read from the first, which works
        // because mode 0 searches the whole line.
        QTest::newRow("found from the domestic side") << tr << QStringLiteral("кт814г") << 0 << 0 << 0 << QStringLiteral("BD140");
        QTest::newRow("BD140-16 is KT814G") << tr << QStringLiteral("BD140-16") << 2 << 0 << 1 << QStringLiteral("КТ814Г");
        QTest::newRow("TIP32 is KT816A") << tr << QStringLiteral("TIP32") << 2 << 0 << 1 << QStringLiteral("КТ816А");
        QTest::newRow("BD180 is KT816G") << tr << QStringLiteral("bd180") << 2 << 0 << 1 << QStringLiteral("КТ816Г");
        QTest::newRow("2N2905 is KT313A") << tr << QStringLiteral("2N2905") << 2 << 0 << 1 << QStringLiteral("КТ313А");
        // clang-format on
        const QString mk = SourceTable("Mikrosxem.db");
        // clang-format off
        QTest::newRow("NE555 is KR1006VI1") << mk << QStringLiteral("NE555") << 0 << 0 << 1 << QStringLiteral("КР1006ВИ1");
        QTest::newRow("uA741 is K140UD7") << mk << QStringLiteral("ua741") << 0 << 0 << 1 << QStringLiteral("К140УД7");
        QTest::newRow("CD4011 is K561LA7") << mk << QStringLiteral("CD4011") << 0 << 0 << 1 << QStringLiteral("К561ЛА7");
        // clang-format on
    }
    void knownEntries()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, field);
        QFETCH(int, otherField);
        QFETCH(QString, expected);
        TDivisionList list(file);
        list.Search(text, static_cast<std::uint8_t>(mode), field);
        // Checked before the rows are collected, so an entry that is not found at all is told
        // apart from one found with the wrong partner.
        QVERIFY(list.FoundCount() > 0);
        QStringList seen;
        for (int n = 0; n < list.FoundCount(); ++n) {
            QString out;
            list.GetField(n, otherField, out, 0);
            seen << out;
        }
        // One search can find several records, and it is enough that one of them has the expected
        // text. The bar between them keeps a match from forming across two records, and the joined
        // text shows on failure what was found.
        QVERIFY2(seen.join(u'|').contains(expected), qPrintable(seen.join(u'|')));
    }
};

// The list needs no windows, so the tests run with the console application object and without a
// display.
QTEST_GUILESS_MAIN(TestDivisionList)
#include "tst_divisionlist.moc"

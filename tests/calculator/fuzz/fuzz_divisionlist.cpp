// libFuzzer target for the look-up table loader, the field splitter and the search.
//
// Input: byte 0 picks the search mode (0..2) and byte 1 the field, the next bytes up to the
// first NUL are the search text (Windows-1251), the rest is the table file. Besides not
// crashing, every search must find exactly the lines that upper-casing and splitting each line
// anew finds, and the byte and text splitters must agree.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ProFun/TDivisionList.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_divisionlist: %s\n", what);
        std::abort();
    }
}

bool NaiveMatch(const QString& line, const QString& text, int mode, int field)
{
    const QString l = line.toUpper();
    const QString t = text.toUpper();
    if (mode == 0)
        return !t.isEmpty() && l.contains(t);
    const QStringList fields = SplitFields(l);
    if (field >= fields.size())
        return false;
    return mode == 1 ? !t.isEmpty() && fields[field].contains(t) : fields[field] == t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int mode = data[0] % 3;
    const int field = data[1] % 8;
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t cut = rest.find('\0');
    const std::string_view textBytes = rest.substr(0, cut == std::string_view::npos ? rest.size() : cut);
    const std::string_view file = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    const QString text = Cp1251::Decode(textBytes.substr(0, 64));

    TDivisionList list;
    list.LoadFromBytes(file);
    Check(list.FoundCount() == 0, "found lines before a search");
    Check(list.FieldCount() >= 0, "negative field count");

    list.Search(text, static_cast<std::uint8_t>(mode), field);
    int n = 0;
    for (int j = 0; j < list.Count(); ++j) {
        const QString line = list.Strings(j);
        if (NaiveMatch(line, text, mode, field)) {
            Check(list.FoundLine(n) == j, "a line is missing or out of order");
            ++n;
        }
        // The splitter of the bytes and the splitter of the text agree.
        const QStringList fields = SplitFields(line);
        QByteArray bytes;
        for (QChar ch : line) {
            const int b = Cp1251::Encode(ch.unicode());
            bytes.append(static_cast<char>(b < 0 ? 0x98 : b));
        }
        const std::vector<std::string> byteFields = SplitFieldBytes(std::string_view(bytes.constData(), bytes.size()));
        Check(static_cast<int>(byteFields.size()) == fields.size(), "splitters disagree on the count");
        for (int k = 0; k < fields.size(); ++k)
            Check(Cp1251::Decode(byteFields[k]) == fields[k], "splitters disagree on a field");
        QString out = QStringLiteral("unchanged");
        list.GetField(j, fields.size(), out, 1);
        Check(out == QStringLiteral("unchanged"), "a field past the end was read");
    }
    Check(n == list.FoundCount(), "more lines found than match");
    Check(list.FoundIndexLength() > list.FoundCount(), "no free element after the matches");
    Check((list.FoundIndexLength() - TDivisionList::kFoundIndexStart) % TDivisionList::kFoundIndexStep == 0,
          "found index grew by other than 100");
    for (int r = 0; r < list.FoundCount() && r < 16; ++r) {
        QString out;
        list.GetField(r, field, out, 0);
    }
    return 0;
}

#include "TDivisionList.h"

#include <QChar>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string.h> // memmem
#include <limits>

namespace {

constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Tables of the upper-case alphabet, built once.
struct UpperTables {
    std::array<std::uint8_t, 256> code{}; // byte -> code of its upper case
    std::vector<std::int16_t> fromChar;   // upper-case character -> code, -1 when none
    UpperTables() : fromChar(0x10000, -1)
    {
        for (int b = 0; b < 256; ++b) {
            const char16_t upper = QChar(Cp1251::Decode(static_cast<std::uint8_t>(b))).toUpper().unicode();
            const int encoded = Cp1251::Encode(upper);
            code[b] = static_cast<std::uint8_t>(encoded >= 0 ? encoded : b);
            fromChar[upper] = static_cast<std::int16_t>(code[b]);
        }
    }
};

const UpperTables& Upper()
{
    static const UpperTables tables;
    return tables;
}

constexpr unsigned Code(char c) { return static_cast<unsigned char>(c); }
constexpr unsigned Code(QChar c) { return c.unicode(); }

// Characters with codes 1 to 32 separate fields.
template <class Ch>
constexpr bool IsGap(Ch c)
{
    return Code(c) >= 1 && Code(c) <= 32;
}

// Walks the fields of a line by the splitting rule: fn(first, last, quoted) for each field,
// where [first, last) is its text in the line (for a quoted field without its quotes, doubled
// quotes still doubled). fn returns false to stop. A NUL ends the line.
template <class Ch, class Fn>
void ForEachField(const Ch* p, const Ch* end, Fn&& fn)
{
    if (const Ch* nul = std::find(p, end, Ch(0)); nul != end)
        end = nul;
    while (p != end && IsGap(*p))
        ++p;
    while (p != end) {
        const Ch* first;
        const Ch* last;
        bool quoted = false;
        if (*p == Ch('"')) {
            quoted = true;
            first = ++p;
            last = end;
            while (p != end) {
                if (*p == Ch('"')) {
                    if (p + 1 != end && p[1] == Ch('"')) {
                        p += 2;
                        continue;
                    }
                    last = p++;
                    break;
                }
                ++p;
            }
        } else {
            first = p;
            while (p != end && !IsGap(*p))
                ++p;
            last = p;
        }
        if (!fn(first, last, quoted))
            return;
        while (p != end && IsGap(*p))
            ++p;
    }
}

// The text of a field: doubled quotes of a quoted field become one.
template <class Str, class Ch>
void AppendField(Str& out, const Ch* first, const Ch* last, bool quoted)
{
    if (!quoted) {
        out.append(first, last - first);
        return;
    }
    while (first != last) {
        out.push_back(*first);
        if (*first == Ch('"') && first + 1 != last && first[1] == Ch('"'))
            ++first;
        ++first;
    }
}

// Field k of a line as bytes; false when the line has fewer fields.
bool FieldBytes(std::string_view line, int k, std::string& out)
{
    if (k < 0)
        return false;
    int index = 0;
    bool found = false;
    ForEachField(line.data(), line.data() + line.size(), [&](const char* first, const char* last, bool quoted) {
        if (index++ < k)
            return true;
        out.clear();
        AppendField(out, first, last, quoted);
        found = true;
        return false;
    });
    return found;
}

// Finds a non-empty needle again and again in one search. The needle's rarest byte in the table
// is looked for with memchr and the needle compared around it, which costs next to nothing per
// match when most lines match. Should many places hold that byte without the needle, the rest of
// the search goes by memmem (the C library's linear-time search) or, without it, by a
// Boyer-Moore-Horspool table built once.
class Finder {
public:
    Finder(std::string_view needle, const std::array<std::uint32_t, 256>& frequency)
        : needle_(needle)
#ifndef __GLIBC__
          ,
          searcher_(needle.begin(), needle.end())
#endif
    {
        for (std::size_t i = 1; i < needle.size(); ++i)
            if (frequency[static_cast<std::uint8_t>(needle[i])] < frequency[static_cast<std::uint8_t>(needle[rare_])])
                rare_ = i;
    }
    // Offset of the first occurrence at or after `from`, or npos.
    std::size_t In(std::string_view haystack, std::size_t from)
    {
        const std::size_t m = needle_.size();
        if (from >= haystack.size() || haystack.size() - from < m)
            return std::string_view::npos;
        const char* h = haystack.data();
        if (misses_ < kMissLimit) {
            for (std::size_t pos = from + rare_; pos < haystack.size();) {
                const void* hit = std::memchr(h + pos, needle_[rare_], haystack.size() - pos);
                if (!hit)
                    return std::string_view::npos;
                const std::size_t at = static_cast<const char*>(hit) - h;
                const std::size_t start = at - rare_;
                if (start + m <= haystack.size() && std::memcmp(h + start, needle_.data(), m) == 0)
                    return start;
                if (++misses_ == kMissLimit)
                    return Linear(haystack, start + 1);
                pos = at + 1;
            }
            return std::string_view::npos;
        }
        return Linear(haystack, from);
    }

private:
    static constexpr int kMissLimit = 4096;

    std::size_t Linear(std::string_view haystack, std::size_t from) const
    {
        if (from >= haystack.size())
            return std::string_view::npos;
        const char* first = haystack.data() + from;
        const std::size_t length = haystack.size() - from;
#ifdef __GLIBC__
        const void* hit = memmem(first, length, needle_.data(), needle_.size());
        return hit ? static_cast<const char*>(hit) - haystack.data() : std::string_view::npos;
#else
        const auto it = std::search(first, first + length, searcher_);
        return it == first + length ? std::string_view::npos : it - haystack.data();
#endif
    }

    std::string_view needle_;
    std::size_t rare_ = 0;
    int misses_ = 0;
#ifndef __GLIBC__
    std::boyer_moore_horspool_searcher<const char*> searcher_;
#endif
};

} // namespace

char16_t Cp1251::Decode(std::uint8_t byte) { return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80]; }

QString Cp1251::Decode(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes)
        *out++ = QChar(Decode(static_cast<std::uint8_t>(c)));
    return text;
}

int Cp1251::Encode(char16_t ch)
{
    if (ch < 0x80)
        return ch;
    static const std::vector<std::int16_t> table = [] {
        std::vector<std::int16_t> t(0x10000, -1);
        for (int b = 0x80; b < 0x100; ++b)
            if (kHighHalf[b - 0x80] != 0xFFFD)
                t[kHighHalf[b - 0x80]] = static_cast<std::int16_t>(b);
        return t;
    }();
    return table[ch];
}

std::vector<std::string> SplitFieldBytes(std::string_view line)
{
    std::vector<std::string> fields;
    ForEachField(line.data(), line.data() + line.size(), [&](const char* first, const char* last, bool quoted) {
        AppendField(fields.emplace_back(), first, last, quoted);
        return true;
    });
    return fields;
}

QStringList SplitFields(QStringView line)
{
    QStringList fields;
    ForEachField(line.data(), line.data() + line.size(), [&](const QChar* first, const QChar* last, bool quoted) {
        QString field;
        AppendField(field, first, last, quoted);
        fields << field;
        return true;
    });
    return fields;
}

std::uint8_t TDivisionList::UpperCode(std::uint8_t byte) { return Upper().code[byte]; }

bool TDivisionList::ToUpperCodes(const QString& text, std::string& codes)
{
    const QString upper = text.toUpper();
    codes.clear();
    codes.reserve(static_cast<std::size_t>(upper.size()));
    for (QChar ch : upper) {
        const std::int16_t code = Upper().fromChar[ch.unicode()];
        // A line break cannot be inside a line, and a NUL ended the text before it.
        if (code < 0 || ch == u'\n' || ch == u'\r' || ch == u'\0')
            return false;
        codes.push_back(static_cast<char>(code));
    }
    return true;
}

TDivisionList::TDivisionList() : found_(kFoundIndexStart, 0) {}

TDivisionList::TDivisionList(const QString& fileName) : TDivisionList() { LoadFromFile(fileName); }

void TDivisionList::LoadFromFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(fileName, file.errorString());
    // Lines are addressed with 32-bit offsets.
    if (file.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
        throw EFOpenError(fileName, QStringLiteral("File too large"));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(fileName, file.errorString());
    LoadFromBytes(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

void TDivisionList::LoadFromBytes(std::string_view data)
{
    if (const auto nul = data.find('\0'); nul != std::string_view::npos)
        data = data.substr(0, nul);
    raw_.clear();
    upper_.clear();
    starts_.assign(1, 0);
    columns_.clear();
    raw_.reserve(data.size() + 1);
    const std::size_t n = data.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i;
        while (j < n && data[j] != '\r' && data[j] != '\n')
            ++j;
        raw_.append(data.data() + i, j - i);
        raw_.push_back('\n');
        starts_.push_back(static_cast<std::uint32_t>(raw_.size()));
        if (j < n && data[j] == '\r' && j + 1 < n && data[j + 1] == '\n')
            ++j; // CR LF ends one line
        i = j + 1;
    }
    raw_.shrink_to_fit();
    starts_.shrink_to_fit();
    upper_.resize(raw_.size());
    frequency_.fill(0);
    const auto& code = Upper().code;
    std::transform(raw_.begin(), raw_.end(), upper_.begin(), [&](char c) {
        const std::uint8_t u = code[static_cast<std::uint8_t>(c)];
        ++frequency_[u];
        return static_cast<char>(u);
    });
    found_.assign(kFoundIndexStart, 0);
}

std::string_view TDivisionList::Line(int index) const
{
    return std::string_view(raw_).substr(starts_[index], starts_[index + 1] - starts_[index] - 1);
}

std::string_view TDivisionList::UpperLine(int index) const
{
    return std::string_view(upper_).substr(starts_[index], starts_[index + 1] - starts_[index] - 1);
}

QString TDivisionList::Strings(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return Cp1251::Decode(Line(index));
}

const TDivisionList::Column& TDivisionList::ColumnOf(int field)
{
    if (auto it = columns_.find(field); it != columns_.end())
        return it->second;
    Column& column = columns_[field];
    std::string text;
    for (int j = 0; j < Count(); ++j) {
        if (!FieldBytes(UpperLine(j), field, text))
            continue;
        column.text += text;
        column.text.push_back('\n');
        column.lines.push_back(static_cast<std::uint32_t>(j));
        column.ends.push_back(static_cast<std::uint32_t>(column.text.size() - 1));
    }
    column.text.shrink_to_fit();
    return column;
}

void TDivisionList::AddFound(int line)
{
    const int i = found_[0] + 1;
    found_[i] = line;
    if (i == static_cast<int>(found_.size()) - 1)
        found_.resize(found_.size() + kFoundIndexStep, 0);
    found_[0] = i;
}

void TDivisionList::Search(const QString& text, std::uint8_t mode, int field)
{
    found_[0] = 0;
    if (mode > FieldEquals || (mode != WholeLine && field < 0))
        return;
    std::string needle;
    if (!ToUpperCodes(text, needle))
        return; // a character no line holds: nothing matches
    if (mode == FieldEquals) {
        const Column& column = ColumnOf(field);
        std::uint32_t start = 0;
        for (std::size_t e = 0; e < column.lines.size(); ++e) {
            const std::uint32_t end = column.ends[e];
            if (end - start == needle.size()
                && std::memcmp(column.text.data() + start, needle.data(), needle.size()) == 0)
                AddFound(static_cast<int>(column.lines[e]));
            start = end + 1;
        }
        return;
    }
    if (needle.empty())
        return; // the empty text is in no line and no field
    Finder finder(needle, frequency_);
    if (mode == WholeLine) {
        const std::string_view all(upper_);
        // The lines are walked forward with the matches, so finding the line of each costs
        // nothing extra when most lines match.
        int line = 0;
        for (std::size_t pos = finder.In(all, 0); pos != std::string_view::npos;) {
            while (starts_[line + 1] <= pos)
                ++line;
            AddFound(line);
            pos = finder.In(all, starts_[line + 1]); // one match a line: go on at the next line
        }
        return;
    }
    const Column& column = ColumnOf(field);
    const std::string_view all(column.text);
    std::size_t e = 0;
    for (std::size_t pos = finder.In(all, 0); pos != std::string_view::npos;) {
        while (column.ends[e] < pos)
            ++e;
        AddFound(static_cast<int>(column.lines[e]));
        pos = finder.In(all, column.ends[e] + 1);
    }
}

int TDivisionList::FoundLine(int n) const
{
    if (n < 0 || n >= found_[0])
        return -1;
    return found_[n + 1];
}

void TDivisionList::GetField(int n, int k, QString& out, int selector) const
{
    int line = -1;
    if (selector == 0)
        line = FoundLine(n);
    else if (selector == 1 && n >= 0 && n < Count())
        line = n;
    if (line < 0)
        return;
    std::string field;
    if (FieldBytes(Line(line), k, field))
        out = Cp1251::Decode(field);
}

int TDivisionList::FieldCount() const
{
    if (Count() == 0)
        return 0;
    int count = 0;
    const std::string_view line = Line(0);
    ForEachField(line.data(), line.data() + line.size(), [&](const char*, const char*, bool) {
        ++count;
        return true;
    });
    return count;
}

std::size_t TDivisionList::MemoryBytes() const
{
    std::size_t bytes = raw_.capacity() + upper_.capacity() + starts_.capacity() * sizeof(std::uint32_t)
                        + found_.capacity() * sizeof(std::int32_t);
    for (const auto& [field, column] : columns_)
        bytes += column.text.capacity() + (column.lines.capacity() + column.ends.capacity()) * sizeof(std::uint32_t);
    return bytes;
}

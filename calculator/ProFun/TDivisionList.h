#pragma once
// TDivisionList: one look-up table file held in memory as a list of lines, with a search over
// the lines and a splitter that cuts a line into its fields.
//
// The files are Windows-1251 text, one record a line (lines end with CR LF, CR or LF, a NUL ends
// the text). Fields are separated by characters with codes 1 to 32; a field starting with a
// double quote runs to the next double quote that is not doubled ("" inside stands for one "),
// and a field whose closing quote is missing runs to the end of its line.
//
// The lines are kept as the file's bytes. Beside them the loader keeps an upper-cased copy of
// every line in a one-byte alphabet (see UpperCode), so a keystroke's search is a plain byte
// search over one buffer; searches by field use a per-field column built on first use. The
// results are those of upper-casing and splitting every line anew on each search.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"

// A file that cannot be opened: "Cannot open file "<name>". <reason>".
class EFOpenError : public ECalcError {
public:
    EFOpenError(const QString& fileName, const QString& reason)
        : ECalcError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason).toStdString())
    {
    }
};

namespace Cp1251 {
// The character of a Windows-1251 byte (0x98, which has none, reads as U+FFFD).
char16_t Decode(std::uint8_t byte);
QString Decode(std::string_view bytes);
// The byte of a character, or -1 when Windows-1251 has none for it.
int Encode(char16_t ch);
} // namespace Cp1251

// Fields of one line by the splitting rule, as the file holds them (Windows-1251 bytes).
std::vector<std::string> SplitFieldBytes(std::string_view line);
// The same rule on decoded text.
QStringList SplitFields(QStringView line);

class TDivisionList {
public:
    enum SearchMode : std::uint8_t { WholeLine = 0, FieldContains = 1, FieldEquals = 2 };
    static constexpr int kFoundIndexStart = 101;
    static constexpr int kFoundIndexStep = 100;

    // An empty list.
    TDivisionList();
    // Creates the list and loads the file; raises EFOpenError when it cannot be read.
    explicit TDivisionList(const QString& fileName);
    TDivisionList(const TDivisionList&) = delete;
    TDivisionList& operator=(const TDivisionList&) = delete;
    TDivisionList(TDivisionList&&) = default;
    TDivisionList& operator=(TDivisionList&&) = default;

    // Reads the file whole, one element a line; an empty name does nothing.
    void LoadFromFile(const QString& fileName);
    // The same from the bytes of a file.
    void LoadFromBytes(std::string_view data);

    int Count() const { return static_cast<int>(starts_.size()) - 1; }
    QString Strings(int index) const; // line `index` as text; empty outside the list

    // Finds the lines holding text (mode 0), whose field `field` holds it (mode 1) or equals it
    // (mode 2), letter case ignored; the lines found are kept in file order.
    void Search(const QString& text, std::uint8_t mode, int field);
    int FoundCount() const { return found_[0]; }
    // The line number of the n-th line found (0-based), or -1.
    int FoundLine(int n) const;
    // Length of the found index: 101 at load, growing by 100 whenever a match fills it.
    int FoundIndexLength() const { return static_cast<int>(found_.size()); }

    // Selector 0: field k of the n-th line found; selector 1: field k of line n. Outside the
    // found lines, the lines or the fields of the line, `out` is left as it was.
    void GetField(int n, int k, QString& out, int selector) const;
    // The number of fields of the first line (0 for an empty list).
    int FieldCount() const;

    // Bytes of the buffers, for the memory figures of the benchmarks.
    std::size_t MemoryBytes() const;

    // Case-folding alphabet of the upper-cased copy: each byte stands for the upper case of
    // the character it encodes; a character whose upper case Windows-1251 lacks (µ -> Μ) keeps
    // its own byte, which no other character's upper case uses.
    static std::uint8_t UpperCode(std::uint8_t byte);
    // A search text in that alphabet after upper-casing; false when it holds a character that
    // no upper-cased line can hold (then nothing can match).
    static bool ToUpperCodes(const QString& text, std::string& codes);

private:
    struct Column {                       // field b of every line that has one: upper-cased, quotes resolved
        std::string text;                 // the fields, each followed by '\n'
        std::vector<std::uint32_t> lines; // line of each field
        std::vector<std::uint32_t> ends;  // end offset of each field in text
    };
    std::string_view Line(int index) const;
    std::string_view UpperLine(int index) const;
    const Column& ColumnOf(int field);
    void AddFound(int line);

    std::string raw_;                      // the lines, each followed by '\n'
    std::string upper_;                    // the same in upper-case codes
    std::vector<std::uint32_t> starts_{0}; // start of each line, then one past the last '\n'
    std::vector<std::int32_t> found_;
    std::map<int, Column> columns_;
    std::array<std::uint32_t, 256> frequency_{}; // how often each upper-case code occurs
};

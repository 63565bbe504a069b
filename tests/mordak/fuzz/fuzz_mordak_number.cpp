// libFuzzer target for the number filter of mordak's fields (FilterNumberTextOnce, run again on
// every write-back as the field does) and its lenient readers (ReadReal, ReadWhole).
//
// Input: byte 0 says whether a "," counts as the point (bit 0), byte 1 places the caret, the
// rest is the field's text (UTF-8). What must always hold:
// - the filter settles within as many write-backs as the text has characters, on a text of
//   digits with at most one point, without a leading "0" before a digit and without a bare
//   leading point;
// - the reading of the settled text takes all of it and gives what strtod gives, stored in
//   single precision; every read number is finite (saturated at the largest float);
// - on any text, ReadReal reads the leading number as strtod does and ReadWhole the leading
//   whole number, saturated at the 32-bit limits instead of wrapping.
#include <QString>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pages/Filters.h"
#include "pages/NumberText.h"

namespace {

void Check(bool ok, const char* what, const std::string& text)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_mordak_number: %s: \"%s\"%s (%zu bytes)\n", what, text.substr(0, 160).c_str(),
                     text.size() > 160 ? "..." : "", text.size());
        std::abort();
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number as the field's rules read it, for strtod; empty without digits.
std::string LeadingNumber(const std::string& s, bool withPoint)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    std::string out;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out += s[i++];
    bool point = false;
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
            out += s[i];
        } else if (withPoint && s[i] == '.' && !point) {
            point = true;
            out += '.';
        } else {
            break;
        }
    }
    return digits ? out : std::string();
}

void CheckReaders(const std::string& s)
{
    const float real = ReadReal(s);
    Check(std::isfinite(real), "ReadReal gives a value that is not finite", s);
    const std::string number = LeadingNumber(s, true);
    const double reference = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    Check(real == Store(reference), "ReadReal differs from strtod stored as a float", s);

    const int whole = ReadWhole(s);
    const std::string digits = LeadingNumber(s, false);
    long long expected = 0;
    if (!digits.empty()) {
        const bool negative = digits[0] == '-';
        for (char c : digits) {
            if (IsDigit(c))
                expected = std::min(expected * 10 + (c - '0'), 1LL << 40);
        }
        expected = negative ? std::max(-expected, static_cast<long long>(INT_MIN))
                            : std::min(expected, static_cast<long long>(INT_MAX));
    }
    Check(whole == expected, "ReadWhole differs from the leading whole number, saturated", s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool commaIsPoint = data[0] & 1;
    const std::string raw(reinterpret_cast<const char*>(data + 2), size - 2);
    CheckReaders(raw);

    // The field: the filter's write-back changes the text, the change runs the filter again
    // with the caret at the end, until the text stays.
    QString text = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
    int caret = data[1] % (text.size() + 1);
    const qsizetype bound = text.size() + 2;
    for (int rounds = 0;; ++rounds) {
        QString seen = text;
        if (commaIsPoint)
            seen.replace(u',', u'.');
        const QString cleaned = FilterNumberTextOnce(seen, caret - 1);
        if (cleaned == text)
            break;
        Check(rounds <= bound, "the filter does not settle", raw);
        text = cleaned;
        caret = static_cast<int>(text.size());
    }
    const std::string settled = text.toStdString();
    int points = 0;
    for (char c : settled) {
        Check(IsDigit(c) || c == '.', "the filter leaves a character that is neither digit nor point", raw);
        points += c == '.';
    }
    Check(points <= 1, "the filter leaves two points", raw);
    Check(!(settled.size() >= 2 && settled[0] == '0' && settled[1] != '.'), "a leading zero survives", raw);
    Check(!(settled.size() >= 1 && settled[0] == '.' && (settled.size() < 2 || settled[1] != '0')),
          "a bare leading point survives", raw);
    if (settled.find_first_of("0123456789") != std::string::npos)
        Check(LeadingNumber(settled, true) == settled, "the reading does not take the whole filtered text", raw);
    CheckReaders(settled);
    return 0;
}

// libFuzzer target for the calculator's typed numbers: the cleaning of a field's text with its
// caret rules (SanitizeText), then the reading (TextToFloat).
//
// Input: byte 0 picks the decimal separator (comma or point) and byte 1 the caret, the rest is
// the typed or pasted text (UTF-8). What must always hold:
// - cleaning keeps only digits, signs, E and at most one separator, never puts the caret before
//   the start, and repeated cleaning (the field's nested change events) settles on a text that
//   cleaning leaves alone, within as many rounds as the text has characters;
// - the settled text is a number exactly when it has the form the reading accepts, and the
//   reading then gives what the C library's strtold gives for it (0 for a value below the
//   extended range), or refuses a value beyond that range; every read number is finite;
// - the same holds for the raw text, blanks and all, before any cleaning.
#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProFun/Errors.h"
#include "ProFun/Fields.h"
#include "ProFun/NumText.h"

namespace {

void Check(bool ok, const char* what, const QString& text)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_numtext: %s: \"%s\"%s (%lld characters)\n", what,
                     text.left(160).toUtf8().constData(), text.size() > 160 ? "..." : "",
                     static_cast<long long>(text.size()));
        std::abort();
    }
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The reading's grammar, written out once more: blanks, sign, digits with at most one
// separator (at least one digit), optional exponent with at least one digit, blanks. On a match
// the number is returned in ASCII for strtold.
bool Grammar(const QString& s, QChar d, std::string& ascii)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == u' ')
        ++i;
    ascii.clear();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ascii += static_cast<char>(s[i++].unicode());
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (IsDigit(s[i])) {
            ascii += static_cast<char>(s[i].unicode());
            ++digits;
        } else if (s[i] == d && !point) {
            point = true;
            ascii += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ascii += static_cast<char>(s[i++].unicode());
        int expDigits = 0;
        for (; i < n && IsDigit(s[i]); ++i, ++expDigits)
            ascii += static_cast<char>(s[i].unicode());
        if (expDigits == 0)
            return false;
    }
    while (i < n && s[i] == u' ')
        ++i;
    return i == n;
}

// Reads the text both ways and compares.
void CheckReading(const QString& text, QChar d)
{
    std::string ascii;
    const bool valid = Grammar(text, d, ascii);
    bool read = false;
    long double value = 0;
    try {
        value = TextToFloat(text, d);
        read = true;
    } catch (const EConvertError&) {
    }
    if (!valid) {
        Check(!read, "the reading accepts what is not a number", text);
        return;
    }
    Check(!read || std::isfinite(value), "a read number is not finite", text);
    const long double reference = std::strtold(ascii.c_str(), nullptr);
    if (std::isinf(reference)) {
        Check(!read, "a value beyond the extended range was read", text);
        return;
    }
    Check(read, "the reading refuses a number", text);
    if (std::fabs(reference) >= LDBL_MIN)
        Check(value == reference, "the reading differs from strtold", text);
    else
        Check(value == 0 || value == reference, "a value below the extended range is not 0", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QChar d = (data[0] & 1) ? QChar(u',') : QChar(u'.');
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    const int caretIn = data[1] % (typed.size() + 2);

    CheckReading(typed, d);

    int caret = caretIn;
    int first = caretIn;
    const QString once = SanitizeText(typed, first, d);
    // The field's change events: the changed text is cleaned again, the caret at the end, until
    // a cleaning changes nothing; the caret of the first cleaning stays.
    int rounds = 0;
    const QString text = SettleText(typed, caret, d, &rounds);
    Check(caret == first, "settling moves the caret of the first cleaning", typed);
    Check(caret >= 0, "the caret stands before the start", typed);
    Check(caret <= typed.size() + 2, "the caret moved right by more than the zeros put in", typed);
    Check(rounds <= typed.size() + 2, "cleaning does not settle", typed);
    Check((rounds == 0) == (once == text), "the rounds counted differ from the changes made", typed);
    int atEnd = static_cast<int>(text.size());
    Check(SanitizeText(text, atEnd, d) == text, "the settled text changes when cleaned again", typed);
    Check(!text.isEmpty(), "a field is left empty", typed);
    int separators = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        Check(IsDigit(ch) || ch == u'+' || ch == u'-' || ch == u'e' || ch == u'E' || ch == d,
              "cleaning leaves a character no number has", typed);
        separators += ch == d;
    }
    Check(separators <= 1, "cleaning leaves two separators", typed);
    Check(IsDigit(text[0]) || text[0] == u'+' || text[0] == u'-', "the cleaned text starts with neither digit nor sign",
          typed);
    Check(text.back() != u'e' && text.back() != u'E' && text.back() != u'+' && text.back() != u'-',
          "the cleaned text ends in E or a sign", typed);
    Check(!(text.size() >= 2 && text[0] == u'0' && text[1] != d), "a leading zero survives", typed);
    CheckReading(text, d);
    return 0;
}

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
// - the same holds for the raw text, blanks and all, before any cleaning;
// - with multiplier letters on (CheckPrefixed), the cleaning settles too and leaves at most one
//   letter, never beside an exponent, and a text without a letter exactly as the plain cleaning
//   does; a text with a letter reads as its number times the letter's power of ten, never as
//   inf or nan, and the plain number it is rewritten to in a unit box reads back as the same
//   value to the 15 digits the rewrite shows, a text the cleaning leaves alone.
#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProFun/Checked.h"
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

bool IsSignOrE(QChar c) { return c == u'+' || c == u'-' || c == u'e' || c == u'E'; }

// Typing with multiplier letters on: the same text and caret through SanitizePrefixedText.
void CheckPrefixed(const QString& typed, int caretIn, QChar d)
{
    int caret = caretIn;
    QString text = SanitizePrefixedText(typed, caret, d);
    Check(caret >= 0, "prefixed: the caret stands before the start", typed);
    if (!HasMultiplierLetter(typed)) {
        int plainCaret = caretIn;
        Check(SanitizeText(typed, plainCaret, d) == text && plainCaret == caret,
              "prefixed: a text without a letter is cleaned otherwise", typed);
    }
    // The field's change events settle the text as the program does.
    int settledCaret = caretIn;
    int rounds = 0;
    text = SettleText(typed, settledCaret, d, &rounds, true);
    Check(settledCaret == caret, "prefixed: settling moves the caret of the first cleaning", typed);
    Check(rounds <= typed.size() + 2, "prefixed: cleaning does not settle", typed);
    int atEnd = static_cast<int>(text.size());
    Check(SanitizePrefixedText(text, atEnd, d) == text, "prefixed: the settled text changes when cleaned again", typed);
    Check(!text.isEmpty(), "prefixed: a field is left empty", typed);
    int separators = 0, letters = 0, exponents = 0;
    qsizetype letterAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const MultiplierLetter m = MultiplierAt(text, i); m.length > 0) {
            ++letters;
            letterAt = i;
            i += m.length - 1;
            continue;
        }
        const QChar ch = text[i];
        Check(IsDigit(ch) || IsSignOrE(ch) || ch == d, "prefixed: cleaning leaves a character no number has", typed);
        separators += ch == d;
        exponents += ch == u'e' || ch == u'E';
    }
    Check(separators <= 1 && letters <= 1, "prefixed: two separators or two letters", typed);
    Check(letters == 0 || exponents == 0, "prefixed: a letter beside an exponent", typed);
    Check(IsDigit(text[0]) || text[0] == u'+' || text[0] == u'-',
          "prefixed: the text starts with neither digit nor sign", typed);
    Check(!IsSignOrE(text.back()), "prefixed: the text ends in E or a sign", typed);
    if (letters == 0) {
        CheckReading(text, d);
        return;
    }

    // The reading against the number without its letter, times the letter's power of ten.
    const MultiplierLetter m = MultiplierAt(text, letterAt);
    QString plain = text;
    plain.replace(letterAt, m.length, separators == 0 ? QString(d) : QString());
    bool read = false, plainRead = false;
    long double value = 0, mantissa = 0;
    try {
        value = PrefixedTextToFloat(text, d);
        read = true;
    } catch (const EConvertError&) {
    }
    try {
        mantissa = TextToFloat(plain, d);
        plainRead = true;
    } catch (const EConvertError&) {
    }
    // Only at the ends of the extended range may the power of ten decide whether it reads.
    Check(read || !plainRead || std::fabs(mantissa) > 1e4900L, "prefixed: the letter makes a number unreadable", typed);
    Check(!read || plainRead || std::fabs(value) > 1e4900L || std::fabs(value) < 1e-4900L,
          "prefixed: the letter makes a text that is no number readable", typed);
    if (!read)
        return;
    Check(std::isfinite(value), "prefixed: a read number is not finite", typed);
    const long double expected = mantissa * std::pow(10.0L, m.exponent);
    if (std::fabs(expected) >= LDBL_MIN * 1e20L && std::fabs(expected) <= DBL_MAX)
        Check(std::fabs(value - expected) <= 1e-17L * std::fabs(expected),
              "prefixed: the letter's power of ten is not applied", typed);

    // The rewrite on Enter in boxes of several units: it reads back as the same value.
    double base = 0;
    try {
        base = ToDouble(XFloat(value));
    } catch (const ECalcError&) {
        return; // beyond a double: the page shows the overflow, the text stays
    }
    for (const double factor : {1.0, 1e-12, 1e-6, 1e-3, 1e3, 1e9, 86400.0}) {
        QString rewritten;
        try {
            rewritten = FloatToText(ToDouble(XFloat(base) / XFloat(factor)), d);
        } catch (const ECalcError&) {
            continue; // not written in this unit: the text stays as typed
        }
        int c = static_cast<int>(rewritten.size());
        Check(SanitizePrefixedText(rewritten, c, d) == rewritten, "prefixed: the rewritten text is cleaned again",
              typed);
        double back = 0;
        try {
            back = ToDouble(XFloat(TextToFloat(rewritten, d)) * XFloat(factor));
        } catch (const ECalcError&) {
            Check(false, "prefixed: the rewritten text does not read", typed);
        }
        Check(std::isfinite(back), "prefixed: the rewritten text reads as inf or nan", typed);
        const double scale = std::max(std::fabs(base), std::fabs(back));
        Check(back == base || scale < 1e-300 || std::fabs(back - base) <= 1e-14 * scale,
              "prefixed: the rewritten text reads another value", typed);
    }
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
    CheckPrefixed(typed, caretIn, d);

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

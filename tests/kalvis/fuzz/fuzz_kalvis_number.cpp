// libFuzzer target for the number reader of kalvis's input boxes (ReadBoxNumber).
//
// Input: the box's text (UTF-8). What must always hold: the reader never gives NaN; it reads
// what the box's rules describe, written out once more here (blanks anywhere after the start
// ignored, sign, digits with at most one ".", exponent after E or D with an optional sign and
// digits, reading stops at any other character, no digits reads as 0) and handed to strtod:
// the same double for every value in the double's range, 0 (or the same subnormal) below it,
// and an infinity of the right sign exactly when strtod overflows.
#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RegionalNumber.h"

namespace {

void Check(bool ok, const char* what, const QString& text)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_kalvis_number: %s: \"%s\"%s (%lld characters)\n", what,
                     text.left(160).toUtf8().constData(), text.size() > 160 ? "..." : "",
                     static_cast<long long>(text.size()));
        std::abort();
    }
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number at the start of the box in ASCII for strtod ("" when there are no digits).
std::string Reference(const QString& text)
{
    QString s;
    for (QChar c : text)
        if (!IsBlank(c))
            s += c;
    qsizetype i = 0;
    const qsizetype n = s.size();
    std::string out;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        out += static_cast<char>(s[i++].unicode());
    bool point = false;
    bool digits = false;
    for (; i < n; ++i) {
        if (IsDigit(s[i])) {
            digits = true;
            out += static_cast<char>(s[i].unicode());
        } else if (s[i] == u'.' && !point) {
            point = true;
            out += '.';
        } else {
            break;
        }
    }
    if (!digits)
        return {};
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        std::string exponent = "e";
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            exponent += static_cast<char>(s[i++].unicode());
        bool expDigits = false;
        for (; i < n && IsDigit(s[i]); ++i, expDigits = true)
            exponent += static_cast<char>(s[i].unicode());
        if (expDigits)
            out += exponent; // "1E" and "1E-" read as 1
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = ReadBoxNumber(text);
    Check(!std::isnan(value), "the reader gives NaN", text);

    const std::string ascii = Reference(text);
    if (ascii.empty()) {
        Check(value == 0, "a box without digits does not read as 0", text);
        return 0;
    }
    const double reference = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(reference)) {
        Check(value == reference, "a value beyond the double range is not an infinity of its sign", text);
        return 0;
    }
    Check(std::isfinite(value), "a number in the double range reads as an infinity", text);
    if (std::fabs(reference) >= DBL_MIN)
        Check(value == reference, "the reader differs from strtod", text);
    else
        Check(value == 0 || value == reference, "a value below the double range is not 0", text);
    Check(std::signbit(value) == std::signbit(reference) || value == 0, "the sign is lost", text);
    return 0;
}

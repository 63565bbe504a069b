#include "NumText.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "Errors.h"

QChar DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

QString FloatToText(double value, QChar separator)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0"); // -0 shows as 0; inf and nan never get this far

    // The 15 correctly rounded significant digits and the decimal exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr); // d.ddddddddddddddde+XX
    std::string digits = sci.substr(0, 1) + sci.substr(2, 14);
    const int exponent = std::stoi(sci.substr(sci.find('e') + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());

    QString out;
    if (value < 0)
        out += u'-';
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            for (int i = 0; i < intDigits; ++i)
                out += QLatin1Char(i < n ? digits[i] : '0');
            if (n > intDigits) {
                out += separator;
                out += QLatin1String(digits.c_str() + intDigits);
            }
        } else {
            out += u'0';
            out += separator;
            out += QString(-exponent - 1, u'0');
            out += QLatin1String(digits.c_str());
        }
    } else {
        out += QLatin1Char(digits[0]);
        if (n > 1) {
            out += separator;
            out += QLatin1String(digits.c_str() + 1);
        }
        out += u'E';
        if (exponent < 0)
            out += u'-';
        out += QString::number(std::abs(exponent));
    }
    return out;
}

QString FloatToText(double value) { return FloatToText(value, DecimalSeparator()); }

namespace {
// The power of ten of the leading digit of a number in the form [-]digits[.digits][e[+-]digits]
// that is not zero, saturated far beyond any floating-point range. A number out of range is too
// large when it is positive, too small when it is negative, whatever its exponent alone says
// ("0.000...001" without an exponent, "1000...0e-10" with a negative one).
long long DecimalMagnitude(const std::string& ascii)
{
    constexpr long long Limit = 1000000000000LL;
    std::size_t i = ascii.empty() || ascii[0] != '-' ? 0 : 1;
    long long intDigits = 0, leadingZeros = 0, magnitude = 0;
    bool inFraction = false, found = false;
    for (; i < ascii.size() && ascii[i] != 'e'; ++i) {
        if (ascii[i] == '.') {
            inFraction = true;
        } else if (!found && ascii[i] == '0') {
            if (inFraction)
                ++leadingZeros;
        } else if (!found) {
            found = true;
            if (inFraction)
                magnitude = -leadingZeros - 1;
        } else if (!inFraction) {
            ++intDigits;
        }
    }
    if (found && magnitude == 0)
        magnitude = intDigits; // digits after the leading one, before the point
    long long exponent = 0;
    bool negative = false;
    if (i < ascii.size()) {
        for (++i; i < ascii.size(); ++i) {
            if (ascii[i] == '-')
                negative = true;
            else if (ascii[i] != '+')
                exponent = std::min(exponent * 10 + (ascii[i] - '0'), Limit);
        }
    }
    return magnitude + (negative ? -exponent : exponent);
}
} // namespace

long double TextToFloat(const QString& text, QChar separator)
{
    const auto fail = [&]() -> long double { throw EConvertError(text.toStdString()); };
    const qsizetype len = text.size();
    qsizetype i = 0;
    std::string ascii;
    while (i < len && text[i] == u' ')
        ++i;
    if (i < len && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool haveSeparator = false;
    for (; i < len; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c.unicode());
            ++mantissaDigits;
        } else if (c == separator && !haveSeparator) {
            haveSeparator = true;
            ascii += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return fail();
    if (i < len && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < len && (text[i] == u'+' || text[i] == u'-')) {
            ascii += static_cast<char>(text[i].unicode());
            ++i;
        }
        int expDigits = 0;
        for (; i < len && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            ascii += static_cast<char>(text[i].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return fail();
    }
    while (i < len && text[i] == u' ')
        ++i;
    if (i != len)
        return fail();

    // "1." reads as 1: from_chars wants a digit after the point.
    if (!ascii.empty() && ascii.back() == '.')
        ascii.pop_back();
    else if (const auto e = ascii.find(".e"); e != std::string::npos)
        ascii.erase(e, 1);

    long double value = 0;
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return DecimalMagnitude(ascii) < 0 ? 0.0L : fail();
    if (ec != std::errc() || ptr != last)
        return fail();
    return value;
}

long double TextToFloat(const QString& text) { return TextToFloat(text, DecimalSeparator()); }

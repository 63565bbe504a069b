#include "NumText.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "Errors.h"
#include "Zeros.h"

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

QString FormatSignificant(int n, double value)
{
    return std::isfinite(value) ? FloatToText(RoundSignificant(value, n)) : QString();
}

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

MultiplierLetter MultiplierAt(const QString& text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return {};
    switch (text[i].unicode()) {
    case u'п':
    case u'П':
    case u'p':
    case u'P': return {1, -12};
    case u'н':
    case u'Н':
    case u'n':
    case u'N': return {1, -9};
    case u'u':
    case u'U':
    case u'µ':
    case u'μ': return {1, -6};
    case u'м':
        if (i + 1 < text.size() && (text[i + 1] == u'к' || text[i + 1] == u'К'))
            return {2, -6};
        return {1, -3};
    case u'm': return {1, -3};
    case u'к':
    case u'К':
    case u'k':
    case u'K': return {1, 3};
    case u'М':
    case u'M': return {1, 6};
    case u'Г':
    case u'г':
    case u'G':
    case u'g': return {1, 9};
    case u'R':
    case u'r':
    case u'Р':
    case u'р':
    // A voltage written with its letter as the decimal mark: "3V3", "3В3".
    case u'V':
    case u'v':
    case u'В':
    case u'в': return {1, 0};
    default: return {};
    }
}

bool HasMultiplierLetter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (MultiplierAt(text, i).length > 0)
            return true;
    return false;
}

long double PrefixedTextToFloat(const QString& text, QChar separator)
{
    qsizetype at = 0;
    MultiplierLetter letter;
    for (; at < text.size(); ++at)
        if ((letter = MultiplierAt(text, at)).length > 0)
            break;
    if (letter.length == 0)
        return TextToFloat(text, separator);

    const auto fail = [&]() -> long double { throw EConvertError(text.toStdString()); };
    // Before the letter: blanks, a sign, digits with at most one separator.
    qsizetype i = 0;
    while (i < at && text[i] == u' ')
        ++i;
    QString number;
    if (i < at && (text[i] == u'+' || text[i] == u'-'))
        number += text[i++];
    bool haveSeparator = false;
    for (; i < at; ++i) {
        const QChar c = text[i];
        if (c == separator && !haveSeparator)
            haveSeparator = true;
        else if (c < u'0' || c > u'9')
            return fail();
        number += c;
    }
    // After it: the digits of the fraction when the letter stands for the separator, blanks.
    i = at + letter.length;
    QString fraction;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        fraction += text[i];
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i != text.size() || (haveSeparator && !fraction.isEmpty()))
        return fail();
    if (!fraction.isEmpty())
        number += separator + fraction;
    number += u'E' + QString::number(letter.exponent);
    try {
        return TextToFloat(number, separator);
    } catch (const EConvertError&) {
        return fail(); // the message names what the user sees
    }
}

QString PercentErrorText(double value, double target, QChar separator)
{
    const double percent = (value - target) / target * 100;
    if (!std::isfinite(percent))
        return {};
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(percent), std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const bool zero = text == QLatin1String("0.00");
    text.replace(u'.', separator);
    if (!zero)
        text.prepend(percent > 0 ? u'+' : u'-');
    return text + QStringLiteral(" %");
}

QString PercentErrorText(double value, double target) { return PercentErrorText(value, target, DecimalSeparator()); }

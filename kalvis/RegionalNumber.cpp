#include "RegionalNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsBlank(QChar ch) { return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r'; }

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// Decimal digits of v correctly rounded to 15 significant digits:
// v = 0.d1d2...d15 * 10^pointPos. Zero gives digits "0" and pointPos 1.
struct Decimal15 {
    bool negative = false;
    std::string digits; // without trailing zeros, at least one digit
    int pointPos = 1;   // digits before the decimal point (may be <= 0 or > digits.size())
};

Decimal15 ToDecimal15(double v)
{
    Decimal15 d;
    if (v == 0.0) {
        d.digits = "0";
        return d;
    }
    d.negative = std::signbit(v);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr); // "d.dddddddddddddde+XX"
    const auto ePos = s.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (s[i] != '.')
            digits += s[i];
    int exp10 = 0;
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    d.digits = digits;
    d.pointPos = exp10 + 1;
    return d;
}

// Integer digits (no leading zeros, at least "0") with the locale's digit grouping.
QString GroupedInteger(const std::string& intDigits, const QLocale& locale)
{
    if (intDigits.size() <= 18) {
        qulonglong n = 0;
        std::from_chars(intDigits.data(), intDigits.data() + intDigits.size(), n);
        return locale.toString(n);
    }
    // Beyond 64-bit integers: groups of three.
    const QString raw = QString::fromLatin1(intDigits.data(), qsizetype(intDigits.size()));
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return raw;
    QString out;
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += locale.groupSeparator();
        out += raw[i];
    }
    return out;
}

} // namespace

double ReadBoxNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && IsBlank(text[i]))
            ++i;
    };

    std::string mantissa; // sign, digits and at most one point, ASCII
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            mantissa += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroSeen = false;
    for (;;) {
        skipBlanks();
        if (i >= n)
            break;
        const QChar ch = text[i];
        if (IsDigit(ch)) {
            mantissa += char(ch.unicode());
            seenDigit = true;
            nonZeroSeen = nonZeroSeen || ch != u'0';
            ++i;
        } else if (ch == u'.' && !seenPoint) {
            mantissa += '.';
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;

    long long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        ++i;
        skipBlanks();
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        for (;;) {
            skipBlanks();
            if (i >= n || !IsDigit(text[i]))
                break;
            if (exponent < 100000) // far beyond any double; keeps the sum from overflowing
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (!nonZeroSeen)
        return mantissa.front() == '-' ? -0.0 : 0.0;

    const std::string full = mantissa + 'e' + std::to_string(exponent);
    double value = 0.0;
    const char* first = full.data();
    const bool negative = *first == '-';
    if (negative)
        ++first;
    const auto res = std::from_chars(first, full.data() + full.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: the decimal exponent of the leading digit tells which.
        const std::string unsignedMantissa = negative ? mantissa.substr(1) : mantissa;
        const auto point = unsignedMantissa.find('.');
        const std::string intDigits = unsignedMantissa.substr(0, point);
        const auto firstSignificant = intDigits.find_first_not_of('0');
        long long magnitude = 0;
        if (firstSignificant != std::string::npos) {
            magnitude = (long long)(intDigits.size() - firstSignificant) - 1;
        } else {
            const std::string fracDigits = unsignedMantissa.substr(point + 1);
            magnitude = -(long long)fracDigits.find_first_not_of('0') - 1;
        }
        value = (magnitude + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

QString PlainText(double v, const QLocale& locale)
{
    if (std::isnan(v))
        return QString();
    if (std::isinf(v))
        return (v < 0 ? locale.negativeSign() : QString()) + QStringLiteral("∞");
    const Decimal15 d = ToDecimal15(v);
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const bool isZero = d.digits == "0";
    QString out = (d.negative && !isZero) ? locale.negativeSign() : QString();
    const int exp10 = d.pointPos - 1;
    if (!isZero && (exp10 >= 15 || exp10 < -4)) {
        // 1,5E+20; 1E-05
        out += digits.left(1);
        if (digits.size() > 1)
            out += locale.decimalPoint() + digits.mid(1);
        out += u'E';
        out += exp10 < 0 ? u'-' : u'+';
        out += QString::number(std::abs(exp10)).rightJustified(2, u'0');
        return out;
    }
    if (d.pointPos <= 0) {
        out += u'0' + locale.decimalPoint() + QString(-d.pointPos, u'0') + digits;
    } else if (d.pointPos >= digits.size()) {
        out += digits + QString(d.pointPos - digits.size(), u'0');
    } else {
        out += digits.left(d.pointPos) + locale.decimalPoint() + digits.mid(d.pointPos);
    }
    return out;
}

RoundedNumber RoundedText(double v, int decimals, const QLocale& locale)
{
    if (!std::isfinite(v))
        return {PlainText(v, locale), v};
    const Decimal15 d = ToDecimal15(v);

    // Fixed-point digits of the 15-digit decimal: integer part and fraction.
    std::string intPart;
    std::string frac;
    if (d.pointPos <= 0) {
        intPart = "0";
        frac = std::string(std::size_t(-d.pointPos), '0') + d.digits;
    } else if (std::size_t(d.pointPos) >= d.digits.size()) {
        intPart = d.digits + std::string(std::size_t(d.pointPos) - d.digits.size(), '0');
    } else {
        intPart = d.digits.substr(0, std::size_t(d.pointPos));
        frac = d.digits.substr(std::size_t(d.pointPos));
    }

    // Round to `decimals` places, a half (first dropped digit 5 or more) away from zero.
    const bool roundUp = frac.size() > std::size_t(decimals) && frac[std::size_t(decimals)] >= '5';
    frac.resize(std::size_t(decimals), '0');
    if (roundUp) {
        std::string all = intPart + frac;
        int k = int(all.size()) - 1;
        while (k >= 0 && all[std::size_t(k)] == '9') {
            all[std::size_t(k)] = '0';
            --k;
        }
        if (k >= 0)
            ++all[std::size_t(k)];
        else
            all.insert(all.begin(), '1');
        intPart = all.substr(0, all.size() - std::size_t(decimals));
        frac = all.substr(all.size() - std::size_t(decimals));
    }
    while (intPart.size() > 1 && intPart.front() == '0')
        intPart.erase(intPart.begin());

    const bool isZero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    const bool negative = d.negative && !isZero;

    RoundedNumber r;
    r.text = negative ? locale.negativeSign() : QString();
    r.text += GroupedInteger(intPart, locale);
    if (decimals > 0)
        r.text += locale.decimalPoint() + QString::fromLatin1(frac.data(), qsizetype(frac.size()));

    const std::string plain = intPart + (decimals > 0 ? "." + frac : std::string());
    double value = 0.0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    r.value = negative ? -value : value;
    return r;
}

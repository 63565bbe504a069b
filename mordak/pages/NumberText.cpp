#include "pages/NumberText.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips blanks and an optional sign; returns true for a minus sign.
bool TakeSign(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    return negative;
}

} // namespace

int ReadWhole(std::string_view text)
{
    std::size_t pos = 0;
    const bool negative = TakeSign(text, pos);
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > limit)
            value = limit; // keep reading digits, but never beyond the limit
    }
    return static_cast<int>(negative ? -value : value);
}

float ReadReal(std::string_view text)
{
    std::size_t pos = 0;
    const bool negative = TakeSign(text, pos);
    const std::size_t start = pos;
    bool point = false;
    bool digits = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c))
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return 0.0f;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + pos, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Either far too large or far too small: decide by the digits before the point.
        bool large = false;
        for (std::size_t i = start; i < pos && text[i] != '.'; ++i)
            if (text[i] != '0')
                large = true;
        value = large ? DBL_MAX : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    (void)end;
    return Store(negative ? -value : value);
}

float Store(double value)
{
    if (std::isnan(value))
        return static_cast<float>(value);
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::string(kNoValue);
    char buffer[512];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return std::string(kNoValue);
    return std::string(buffer, end);
}

std::string FormatWhole(long long value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec; // a long long always fits
    return std::string(buffer, end);
}

std::string FormatWhole(long double value)
{
    if (!std::isfinite(value))
        return std::string(kNoValue);
    const long double whole = std::trunc(value);
    if (whole >= -9.0e18L && whole <= 9.0e18L)
        return FormatWhole(static_cast<long long>(whole));
    return FormatFixed(static_cast<double>(whole), 0);
}

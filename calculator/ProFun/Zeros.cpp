#include "Zeros.h"

#include <cmath>

std::uint8_t FindOnlyZero(std::initializer_list<double> values)
{
    return FindOnlyZero(std::span<const double>(values.begin(), values.size()));
}

std::uint8_t FindOnlyZero(std::span<const double> values)
{
    std::uint8_t pos = 0, found = 0;
    int count = 0;
    for (double v : values) {
        ++pos;
        if (v == 0) {
            ++count;
            found = pos;
        }
    }
    return count == 1 ? found : 0;
}

std::uint8_t FindOnlyPositive(std::initializer_list<double> values)
{
    std::uint8_t pos = 0, found = 0;
    int count = 0;
    for (double v : values) {
        ++pos;
        if (v > 0) {
            ++count;
            found = pos;
        }
    }
    return count == 1 ? found : 0;
}

std::uint16_t FindTwoZeros(std::initializer_list<double> values)
{
    std::uint8_t pos = 0, first = 0, second = 0;
    int count = 0;
    for (double v : values) {
        ++pos;
        if (v == 0) {
            ++count;
            if (count == 1)
                first = pos;
            else if (count == 2)
                second = pos;
        }
    }
    return count == 2 ? static_cast<std::uint16_t>(second * 256 + first) : 0;
}

static bool HasZero(std::initializer_list<double> values)
{
    for (double v : values)
        if (v == 0)
            return true;
    return false;
}

int CompareZeroGroups(std::initializer_list<double> first, std::initializer_list<double> second)
{
    if (!HasZero(second))
        return 2;
    if (!HasZero(first))
        return 1;
    return 0;
}

double RoundDigits(std::uint8_t n, double x)
{
    const double scale = static_cast<double>(std::pow(10.0L, static_cast<long double>(n)));
    const long double product = static_cast<long double>(x) * scale;
    const long double whole = std::nearbyint(product); // default rounding: half to even
    return static_cast<double>(whole / scale);
}

double RoundSignificant(double x, int n)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const int shift = n - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const long double scale = std::pow(10.0L, static_cast<long double>(std::abs(shift)));
    const long double X = x;
    return static_cast<double>(shift >= 0 ? std::round(X * scale) / scale : std::round(X / scale) * scale);
}

#include "eseries.h"

#include <algorithm>
#include <cmath>

namespace parts {

namespace {

// IEC 60063:2015, tables of the E series (one decade each, as published).
constexpr int kE3[] = {10, 22, 47};
constexpr int kE6[] = {10, 15, 22, 33, 47, 68};
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr int kE48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                        215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                        464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr int kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

constexpr double kSame = 1e-12; // neighbours: values this close (relative) are equal

} // namespace

double Pow10Times(int digits, int exponent)
{
    // Exact powers of ten up to 1e22 keep the usual values correctly rounded ("4.7e-9").
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent <= 22)
        return digits * kPowers[exponent];
    if (exponent < 0 && exponent >= -22)
        return digits / kPowers[-exponent];
    return static_cast<double>(digits * std::pow(10.0L, static_cast<long double>(exponent)));
}

bool Usable(double x) { return std::isfinite(x) && x > 0 && x >= 1e-250 && x <= 1e250; }

std::span<const int> SeriesDigits(Series series)
{
    switch (series) {
    case Series::E3: return kE3;
    case Series::E6: return kE6;
    case Series::E12: return kE12;
    case Series::E24: return kE24;
    case Series::E48: return kE48;
    case Series::E96: return kE96;
    case Series::E192: return kE192;
    }
    return kE24;
}

int SignificantDigits(Series series) { return series >= Series::E48 ? 3 : 2; }

const char* SeriesName(Series series)
{
    static constexpr const char* kNames[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    return kNames[static_cast<int>(series)];
}

double StdValue::Value() const { return Valid() ? Pow10Times(digits, exponent) : 0.0; }

std::vector<StdValue> ValuesBetween(double low, double high, Series series)
{
    std::vector<StdValue> values;
    if (!Usable(low) || !Usable(high) || low > high)
        return values;
    const int figures = SignificantDigits(series);
    const int first = static_cast<int>(std::floor(std::log10(low))) - 1;
    const int last = static_cast<int>(std::floor(std::log10(high))) + 1;
    for (int decade = first; decade <= last; ++decade)
        for (int digits : SeriesDigits(series)) {
            const StdValue v{digits, decade - (figures - 1), figures};
            const double value = v.Value();
            if (value >= low * (1 - kSame) && value <= high * (1 + kSame))
                values.push_back(v);
        }
    return values;
}

Neighbours FindNeighbours(double x, Series series)
{
    Neighbours n;
    if (!Usable(x))
        return n;
    const int figures = SignificantDigits(series);
    const int decade = static_cast<int>(std::floor(std::log10(x)));
    const auto table = SeriesDigits(series);
    const int size = static_cast<int>(table.size());
    for (int d = decade - 1; d <= decade + 1; ++d) {
        // Where x falls among this decade's digits; the exact comparison is made on the values
        // either side.
        const int exponent = d - (figures - 1);
        const double scaled = x / Pow10Times(1, exponent);
        const int at = static_cast<int>(std::lower_bound(table.begin(), table.end(), scaled) - table.begin());
        for (int q = std::max(0, at - 1); q <= std::min(size - 1, at + 1); ++q) {
            const StdValue v{table[q], exponent, figures};
            const double value = v.Value();
            if (value <= x * (1 + kSame) && (!n.down.Valid() || value > n.down.Value()))
                n.down = v;
            if (value >= x * (1 - kSame) && (!n.up.Valid() || value < n.up.Value()))
                n.up = v;
        }
    }
    if (n.down == n.up) {
        n.nearest = n.up;
    } else {
        // |ln(up/x)| <= |ln(x/down)| exactly when up * down <= x * x; a tie goes up.
        const long double square = static_cast<long double>(x) * x;
        n.nearest = static_cast<long double>(n.up.Value()) * n.down.Value() <= square ? n.up : n.down;
    }
    return n;
}

} // namespace parts

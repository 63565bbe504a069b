#pragma once
// The E series of IEC 60063 (E3 to E192, every decade): the standard values of resistors,
// capacitors and inductors, and the nearest standard value of any positive value with its
// neighbours. Plain C++, no Qt.
#include <array>
#include <span>
#include <vector>

namespace parts {

enum class Series : int { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr std::array<Series, 7> kAllSeries = {Series::E3,  Series::E6,  Series::E12, Series::E24,
                                                     Series::E48, Series::E96, Series::E192};

// One decade of a series as IEC 60063 publishes it: the significant digits, ascending
// (E3 to E24 two digits, 10..91; E48 to E192 three, 100..988).
std::span<const int> SeriesDigits(Series series);
// How many significant digits the series' values carry (2 or 3).
int SignificantDigits(Series series);
// "E24".
const char* SeriesName(Series series);

// A standard value: digits * 10^exponent, written with exactly `figures` significant digits.
struct StdValue {
    int digits = 0;
    int exponent = 0;
    int figures = 2;
    double Value() const;
    bool Valid() const { return digits > 0; }
    friend bool operator==(const StdValue&, const StdValue&) = default;
};

// The standard value at or below x, the one at or above x (a value within 1e-12 relative counts as
// equal, so a standard value is its own neighbour both ways) and the nearer of the two on a ratio
// scale (|ln(v/x)|, the boundary between neighbours a < b is sqrt(ab); an exact tie goes up).
// All invalid unless x is finite and positive.
struct Neighbours {
    StdValue nearest, down, up;
};
Neighbours FindNeighbours(double x, Series series);

// Every standard value of a series from `low` to `high` (each within 1e-12 relative), ascending.
std::vector<StdValue> ValuesBetween(double low, double high, Series series);

// digits * 10^exponent, correctly rounded for the exponents a part's value has.
double Pow10Times(int digits, int exponent);
// A value a standard value can stand for: finite, positive, within 1e-250 .. 1e250.
bool Usable(double x);

} // namespace parts

#pragma once
// Which field of a page is the one to compute. Positions are 1-based; 0 means "none".
#include <cstdint>
#include <initializer_list>
#include <span>

// Position of the only value equal to 0; 0 when none or several are.
std::uint8_t FindOnlyZero(std::initializer_list<double> values);
std::uint8_t FindOnlyZero(std::span<const double> values);
// Position of the only value greater than 0; 0 when none or several are.
std::uint8_t FindOnlyPositive(std::initializer_list<double> values);
// When exactly two values are 0: first position in the low byte, second in the high byte.
std::uint16_t FindTwoZeros(std::initializer_list<double> values);
// 2 when the second group holds no zero, else 1 when the first holds none, else 0.
int CompareZeroGroups(std::initializer_list<double> first, std::initializer_list<double> second);

// x rounded to n decimals: the product with 10^n is formed in extended precision and rounded
// half to even, then divided back.
double RoundDigits(std::uint8_t n, double x);
// x rounded to n significant digits, half away from zero, in extended precision; 0, inf and nan
// stay as they are.
double RoundSignificant(double x, int n);

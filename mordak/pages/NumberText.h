// Number text of the transformer pages: lenient reading of field texts and
// printf-style writing, always with "." as the decimal separator whatever the
// user's regional settings. Nothing here uses the C locale.
#pragma once

#include <string>
#include <string_view>

// Text of an output label that holds no value.
inline constexpr std::string_view kNoValue = "#####";

// Whole-number field: leading blanks, an optional sign, the longest run of
// digits; anything else ends the number; no digits read as 0. Saturates at the
// limits of a 32-bit integer instead of wrapping.
int ReadWhole(std::string_view text);

// Real-number field: as ReadWhole, with one "." allowed among the digits ("," is
// not a separator). The value is held in single precision; it saturates at the
// largest finite float instead of becoming infinite.
float ReadReal(std::string_view text);

// Rounds a value computed in double precision to the single precision in which
// it is stored. Infinite values saturate at the largest finite float; NaN stays
// NaN so that the output helpers can refuse it.
float Store(double value);

// "%.<decimals>f" of the value, "." as separator. Returns "#####" for a value
// that is not finite, so a label never shows inf or nan.
std::string FormatFixed(double value, int decimals);

// "%d" of the value truncated toward zero. Values beyond the 32-bit range are
// written in full instead of wrapping; non-finite values give "#####".
std::string FormatWhole(long double value);
std::string FormatWhole(long long value);

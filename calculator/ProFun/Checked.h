#pragma once
// Checked extended-precision arithmetic.
//
// Every operation is carried out with a 64-bit mantissa (long double) and tested at once, so a
// division by zero, 0/0, a root or logarithm of a negative number or an overflow raises the
// matching error at that step instead of letting inf or nan travel on into a field. Storing a
// value as a double (ToDouble) raises the overflow error when it exceeds a double's range, which
// is how 1E200 * 1E200 fails even though the extended product itself is representable.
// Underflow and inexact results raise nothing.
#include <cfloat>
#include <cmath>

#include "Errors.h"

class XFloat {
public:
    constexpr XFloat() = default;
    constexpr XFloat(long double v) : v_(v) {} // NOLINT: implicit on purpose, mixes with literals
    constexpr XFloat(double v) : v_(v) {}      // NOLINT
    constexpr XFloat(int v) : v_(v) {}         // NOLINT

    long double value() const { return v_; }

    friend XFloat operator+(XFloat a, XFloat b) { return Check(a.v_ + b.v_); }
    friend XFloat operator-(XFloat a, XFloat b) { return Check(a.v_ - b.v_); }
    friend XFloat operator*(XFloat a, XFloat b) { return Check(a.v_ * b.v_); }
    friend XFloat operator/(XFloat a, XFloat b)
    {
        if (b.v_ == 0) {
            if (a.v_ == 0 || std::isnan(a.v_))
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return Check(a.v_ / b.v_);
    }
    friend XFloat operator-(XFloat a) { return XFloat(-a.v_); }

    XFloat& operator+=(XFloat b) { return *this = *this + b; }
    XFloat& operator-=(XFloat b) { return *this = *this - b; }
    XFloat& operator*=(XFloat b) { return *this = *this * b; }
    XFloat& operator/=(XFloat b) { return *this = *this / b; }

    friend bool operator==(XFloat a, XFloat b) { return a.v_ == b.v_; }
    friend auto operator<=>(XFloat a, XFloat b) { return a.v_ <=> b.v_; }

    // The result of one operation: nan is an invalid operation, an infinity an overflow.
    static XFloat Check(long double r)
    {
        if (std::isnan(r))
            throw EInvalidOp();
        if (std::isinf(r))
            throw EOverflow();
        return XFloat(r);
    }

private:
    long double v_ = 0;
};

inline XFloat Sqrt(XFloat x)
{
    if (x.value() < 0)
        throw EInvalidOp();
    return XFloat(std::sqrt(x.value()));
}

inline XFloat Sqr(XFloat x) { return x * x; }

inline XFloat Ln(XFloat x)
{
    if (x.value() == 0)
        throw EZeroDivide();
    if (x.value() < 0)
        throw EInvalidOp();
    return XFloat(std::log(x.value()));
}

inline XFloat Log10(XFloat x) { return Ln(x) / XFloat(std::log(10.0L)); }

// Stores an extended value as a double, as every field value and page state is kept.
inline double ToDouble(XFloat x)
{
    const long double v = x.value();
    if (std::isnan(v))
        throw EInvalidOp();
    const double d = static_cast<double>(v);
    if (std::isinf(d))
        throw EOverflow();
    return d;
}

// 2*pi with a 64-bit mantissa.
inline constexpr long double kTwoPi = 6.283185307179586477L;

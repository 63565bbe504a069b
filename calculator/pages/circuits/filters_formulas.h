#pragma once
// Filter sections: one element (C, L or R) or the cut-off frequency of an LC or RC section from
// the other two. Values in farads, henries, ohms and hertz; every step checked, 64-bit mantissa.
// The low-pass and band-pass (first half) relations use pi, the high-pass and band-pass (second
// half) ones 4 pi; the RC relations use 2 pi on both filter pages.
#include "ProFun/Checked.h"

inline constexpr long double kPi = 3.1415926535897932385L;
inline constexpr long double kFourPi = 12.566370614359172954L;

// LC element: 1 / (other (k F)^2), with k = pi or 4 pi; C from L and L from C alike.
inline XFloat LcElement(XFloat other, XFloat F, long double k)
{
    const XFloat kF = XFloat(k) * F;
    return XFloat(1) / (other * (kF * kF));
}

// LC cut-off: 1 / (k sqrt(a b)).
inline XFloat LcCutoff(XFloat a, XFloat b, long double k) { return XFloat(1) / (XFloat(k) * Sqrt(a * b)); }

// RC element: 1 / (other (2 pi F)); C from R and R from C alike.
inline XFloat RcElement(XFloat other, XFloat F) { return XFloat(1) / (other * (XFloat(kTwoPi) * F)); }

// RC cut-off: 1 / (2 pi R C).
inline XFloat RcCutoff(XFloat R, XFloat C) { return XFloat(1) / (XFloat(kTwoPi) * R * C); }

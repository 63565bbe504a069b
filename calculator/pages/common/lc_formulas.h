#pragma once
// Resonance of an LC circuit, the same for the parallel and the series circuit (the LC page and
// the extended page share it). Values in farads, henries and hertz; every step checked, 64-bit
// mantissa.
#include "ProFun/Checked.h"

// C = 1 / ((2 pi F)^2 L)
inline XFloat LcCapacitance(XFloat F, XFloat L)
{
    const XFloat omega = XFloat(kTwoPi) * F;
    return XFloat(1) / (omega * omega * L);
}

// L = 1 / ((2 pi F)^2 C)
inline XFloat LcInductance(XFloat F, XFloat C)
{
    const XFloat omega = XFloat(kTwoPi) * F;
    return XFloat(1) / (omega * omega * C);
}

// F = 1 / (2 pi sqrt(C L))
inline XFloat LcFrequency(XFloat C, XFloat L) { return XFloat(1) / (XFloat(kTwoPi) * Sqrt(C * L)); }

#pragma once
// Oscillating circuits: resonance of an LC circuit, the same for the parallel and the series
// circuit. Values in farads, henries and hertz; every step checked, 64-bit mantissa.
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

// Reactance of a coil: X = (2 pi L) F, and solved for L or F: X / (2 pi F), X / (2 pi L).
inline XFloat CoilReactance(XFloat L, XFloat F) { return XFloat(kTwoPi) * L * F; }
inline XFloat CoilFromReactance(XFloat X, XFloat other) { return X / (XFloat(kTwoPi) * other); }

// Impedance of a coil with resistance R: sqrt(R^2 + X^2).
inline XFloat CoilImpedance(XFloat R, XFloat X) { return Sqrt(R * R + X * X); }

// Reactance of a capacitor: X = 1 / (2 pi F C); the relation is symmetric, so each of C, F and X
// is 1 / (2 pi a b) of the other two, taken in the order given.
inline XFloat CapacitorRelation(XFloat a, XFloat b) { return XFloat(1) / (XFloat(kTwoPi) * a * b); }

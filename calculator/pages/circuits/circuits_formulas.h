#pragma once
// Oscillating circuits and reactance (the resonance itself is in pages/common/lc_formulas.h).
// Values in farads, henries and hertz; every step checked, 64-bit mantissa.
#include "ProFun/Checked.h"
#include "pages/common/lc_formulas.h"

// Reactance of a coil: X = (2 pi L) F, and solved for L or F: X / (2 pi F), X / (2 pi L).
inline XFloat CoilReactance(XFloat L, XFloat F) { return XFloat(kTwoPi) * L * F; }
inline XFloat CoilFromReactance(XFloat X, XFloat other) { return X / (XFloat(kTwoPi) * other); }

// Impedance of a coil with resistance R: sqrt(R^2 + X^2).
inline XFloat CoilImpedance(XFloat R, XFloat X) { return Sqrt(R * R + X * X); }

// Reactance of a capacitor: X = 1 / (2 pi F C); the relation is symmetric, so each of C, F and X
// is 1 / (2 pi a b) of the other two, taken in the order given.
inline XFloat CapacitorRelation(XFloat a, XFloat b) { return XFloat(1) / (XFloat(kTwoPi) * a * b); }

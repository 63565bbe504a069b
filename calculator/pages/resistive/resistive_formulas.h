#pragma once
// Resistive circuits and the quenching capacitor: Ohm's law, two resistors in parallel, the
// series dropping resistor, star-delta conversion and the series capacitor that drops an AC
// supply to a resistive load. Values in volts, amperes, ohms, watts, hertz and farads; every
// step checked, 64-bit mantissa, in the order of operations the pages rely on.
#include "ProFun/Checked.h"

// ---- Ohm's law: two of voltage V, current I, resistance R and power P from the other two.

// Each pair of targets is written one after the other, so each value has its own function.
inline XFloat OhmVoltageFromRP(XFloat R, XFloat P) { return Sqrt(P * R); }   // V = sqrt(P R)
inline XFloat OhmCurrentFromRP(XFloat R, XFloat P) { return Sqrt(P / R); }   // I = sqrt(P / R)
inline XFloat OhmVoltageFromIP(XFloat I, XFloat P) { return P / I; }         // V = P / I
inline XFloat OhmResistanceFromIP(XFloat I, XFloat P) { return P / Sqr(I); } // R = P / I^2
inline XFloat OhmVoltageFromIR(XFloat I, XFloat R) { return R * I; }         // V = R I
inline XFloat OhmPowerFromIR(XFloat I, XFloat R) { return Sqr(I) * R; }      // P = I^2 R
inline XFloat OhmCurrentFromVP(XFloat V, XFloat P) { return P / V; }         // I = P / V
inline XFloat OhmResistanceFromVP(XFloat V, XFloat P) { return Sqr(V) / P; } // R = V^2 / P
inline XFloat OhmCurrentFromVR(XFloat V, XFloat R) { return V / R; }         // I = V / R
inline XFloat OhmPowerFromVR(XFloat V, XFloat R) { return Sqr(V) / R; }      // P = V^2 / R
inline XFloat OhmResistanceFromVI(XFloat V, XFloat I) { return V / I; }      // R = V / I
inline XFloat OhmPowerFromVI(XFloat V, XFloat I) { return V * I; }           // P = V I

// ---- Two resistors in parallel.

// R = R1 R2 / (R1 + R2)
inline XFloat ParallelTotal(XFloat R1, XFloat R2) { return R1 * R2 / (R1 + R2); }
// The other resistor that gives R with `known`: known R / (known - R). Only meaningful for
// R < known; the page refuses anything else before calling.
inline XFloat ParallelOther(XFloat known, XFloat R) { return known * R / (known - R); }

// ---- Series dropping resistor Rd between input voltage Uv and a load taking In at Un.

inline XFloat DropInputVoltage(XFloat Un, XFloat In, XFloat Rd) { return In * Rd + Un; }
inline XFloat DropLoadVoltage(XFloat Uv, XFloat In, XFloat Rd) { return Uv - In * Rd; }
inline XFloat DropCurrent(XFloat Uv, XFloat Un, XFloat Rd) { return (Uv - Un) / Rd; }
inline XFloat DropResistance(XFloat Uv, XFloat Un, XFloat In) { return (Uv - Un) / In; }
// Power dissipated in the dropping resistor: In^2 Rd.
inline XFloat DropPower(XFloat In, XFloat Rd) { return Sqr(In) * Rd; }

// ---- Star (Ra, Rb, Rc) and delta (Rab, Rbc, Rca).

// One arm of the star from the two delta sides meeting at its terminal: Ra = Rab Rca / S,
// Rb = Rbc Rab / S, Rc = Rca Rbc / S, with S = Rab + Rbc + Rca.
inline XFloat StarArm(XFloat side1, XFloat side2, XFloat sum) { return side1 * side2 / sum; }

// One side of the delta from the star arms at its ends and the opposite arm:
// Rab = Ra + Rb + Ra Rb / Rc, Rbc = Rb + Rc + Rb Rc / Ra, Rca = Rc + Ra + Rc Ra / Rb.
inline XFloat DeltaSide(XFloat arm1, XFloat arm2, XFloat opposite) { return arm1 + arm2 + arm1 * arm2 / opposite; }

// ---- Quenching capacitor: load current In at load voltage Un from an input voltage Uv of
// frequency F through a series capacitor C. The capacitor carries U = sqrt(Uv^2 - Un^2).

inline XFloat CapacitorVoltage(XFloat Uv, XFloat Un) { return Sqrt(Sqr(Uv) - Sqr(Un)); }

// In = U (2 pi F) C
inline XFloat QuenchCurrent(XFloat Un, XFloat Uv, XFloat F, XFloat C)
{
    return CapacitorVoltage(Uv, Un) * (XFloat(kTwoPi) * F) * C;
}
// Un = sqrt(Uv^2 - (In / (2 pi C F))^2)
inline XFloat QuenchLoadVoltage(XFloat In, XFloat Uv, XFloat F, XFloat C)
{
    return Sqrt(Sqr(Uv) - Sqr(In / (XFloat(kTwoPi) * C * F)));
}
// Uv = sqrt(Un^2 + (In / (2 pi C F))^2)
inline XFloat QuenchInputVoltage(XFloat In, XFloat Un, XFloat F, XFloat C)
{
    return Sqrt(Sqr(Un) + Sqr(In / (XFloat(kTwoPi) * C * F)));
}
// F = In / (U 2 pi C)
inline XFloat QuenchFrequency(XFloat In, XFloat Un, XFloat Uv, XFloat C)
{
    return In / (CapacitorVoltage(Uv, Un) * XFloat(kTwoPi) * C);
}
// C = In / (U 2 pi F)
inline XFloat QuenchCapacitance(XFloat In, XFloat Un, XFloat Uv, XFloat F)
{
    return In / (CapacitorVoltage(Uv, Un) * XFloat(kTwoPi) * F);
}

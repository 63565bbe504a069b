#pragma once
// Voltage divider: source E, R1 in series with R2, output U across R2, loaded by Rн drawing I.
// Values in volts, ohms and amperes; every step checked, 64-bit mantissa, in the order written.
#include "ProFun/Checked.h"

// How the load is given.
enum class DividerLoad { Current = 0, Resistance = 1, None = 2 };

// E from R1, R2 and U with the load current I, the load resistance Rн or no load.
inline XFloat DividerE(DividerLoad load, XFloat R1, XFloat R2, XFloat U, XFloat I, XFloat Rn)
{
    switch (load) {
    case DividerLoad::Current: return (R1 * (R2 * I + U) + R2 * U) / R2;
    case DividerLoad::Resistance: return (Rn * U * (R1 + R2) + U * R1 * R2) / (R2 * Rn);
    case DividerLoad::None: break;
    }
    return (R1 + R2) * U / R2;
}

// R1 from E, R2 and U.
inline XFloat DividerR1(DividerLoad load, XFloat E, XFloat R2, XFloat U, XFloat I, XFloat Rn)
{
    switch (load) {
    case DividerLoad::Current: return (E - U) * R2 / (R2 * I + U);
    case DividerLoad::Resistance: return (E - U) * R2 * Rn / ((Rn + R2) * U);
    case DividerLoad::None: break;
    }
    return (E - U) * R2 / U;
}

// R2 from E, R1 and U.
inline XFloat DividerR2(DividerLoad load, XFloat E, XFloat R1, XFloat U, XFloat I, XFloat Rn)
{
    switch (load) {
    case DividerLoad::Current: return U * R1 / ((E - U) - R1 * I);
    case DividerLoad::Resistance: return R1 * Rn * U / ((E - U) * Rn - U * R1);
    case DividerLoad::None: break;
    }
    return U * R1 / (E - U);
}

// U from E, R1 and R2.
inline XFloat DividerU(DividerLoad load, XFloat E, XFloat R1, XFloat R2, XFloat I, XFloat Rn)
{
    switch (load) {
    case DividerLoad::Current: return (E * R2 - R1 * R2 * I) / (R1 + R2);
    case DividerLoad::Resistance: return E * R2 * Rn / ((R1 + R2) * Rn + R1 * R2);
    case DividerLoad::None: break;
    }
    return E * R2 / (R1 + R2);
}

// The load's resistance from its voltage and current, and its current from its resistance.
inline XFloat LoadResistance(XFloat U, XFloat I) { return U / I; }
inline XFloat LoadCurrent(XFloat U, XFloat Rn) { return U / Rn; }

// The load current that the divider delivers at the output voltage U.
inline XFloat DividerLoadCurrent(XFloat E, XFloat R1, XFloat R2, XFloat U)
{
    return (E * R2 - (R1 + R2) * U) / (R1 * R2);
}

// The figures shown under the divider.
struct DividerFigures {
    XFloat P1;         // power in R1, W
    XFloat P2;         // power in R2, W
    XFloat Pin;        // input power, W
    XFloat Pout;       // output power, W
    XFloat Efficiency; // %
    XFloat Rin;        // input resistance: R2 parallel to the load U/I, plus R1, ohms
    XFloat Iin;        // input current, A
};

inline DividerFigures DividerFiguresOf(XFloat E, XFloat R1, XFloat R2, XFloat U, XFloat I)
{
    DividerFigures f;
    f.P1 = Sqr(E - U) / R1;
    f.P2 = Sqr(U) / R2;
    f.Rin = R2 * U / (R2 * I + U) + R1;
    f.Pin = Sqr(E) / f.Rin;
    f.Pout = I * U;
    f.Efficiency = I * U * XFloat(100) / (Sqr(E) / f.Rin);
    f.Iin = E / f.Rin;
    return f;
}

#pragma once
// Meters from a moving-coil head: the head's resistance, full-scale current and voltage, the
// shunt of an ammeter and the series resistor of a voltmeter. Values in ohms, amperes, volts and
// watts; every step checked, 64-bit mantissa, in the order written.
#include "ProFun/Checked.h"

// The head: Ra = Ua / Ia, Ia = Ua / Ra, Ua = Ia Ra.
inline XFloat HeadResistance(XFloat Ua, XFloat Ia) { return Ua / Ia; }
inline XFloat HeadCurrent(XFloat Ua, XFloat Ra) { return Ua / Ra; }
inline XFloat HeadVoltage(XFloat Ia, XFloat Ra) { return Ia * Ra; }

// Ammeter: the current measured at full scale with a shunt Rш, and the shunt for a current I.
inline XFloat ShuntedCurrent(XFloat Ia, XFloat Ra, XFloat Rsh) { return Ia * (Ra + Rsh) / Rsh; }
inline XFloat ShuntResistance(XFloat Ra, XFloat Ia, XFloat I) { return Ra * Ia / (I - Ia); }
// Power dissipated in the shunt: (I - Ia)^2 Rш.
inline XFloat ShuntPower(XFloat I, XFloat Ia, XFloat Rsh) { return Sqr(I - Ia) * Rsh; }

// A load fed through the ammeter: the source voltage is the load's plus the head's.
inline XFloat SourceVoltage(XFloat U, XFloat Ua) { return U + Ua; }
inline XFloat LoadVoltage(XFloat E, XFloat Ua) { return E - Ua; }
inline XFloat LoadPower(XFloat U, XFloat I) { return U * I; }

// Voltmeter: the voltage measured at full scale with a series resistor Ro, and Ro for a voltage E.
inline XFloat MeasuredVoltage(XFloat Ro, XFloat Iu, XFloat Uu) { return Ro * Iu + Uu; }
inline XFloat SeriesResistance(XFloat E, XFloat Uu, XFloat Iu) { return (E - Uu) / Iu; }
// Power in Ro (Iu^2 Ro) and the voltage across it (Iu Ro).
inline XFloat SeriesPower(XFloat Iu, XFloat Ro) { return Sqr(Iu) * Ro; }
inline XFloat SeriesVoltage(XFloat Iu, XFloat Ro) { return Iu * Ro; }

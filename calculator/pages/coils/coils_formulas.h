#pragma once
// Inductors: single-layer and multilayer air coils, a straight wire, a ferrite ring, a core of
// given AL value. Lengths in millimetres, inductances in microhenries (the AL core: henries and
// nanohenries per turn squared). Every step checked, 64-bit mantissa, in the order the relations
// are written here.
#include <cmath>

#include "ProFun/Checked.h"

// e^x, checked: an overflow raises the overflow error, an underflow gives 0.
inline XFloat Exp(XFloat x) { return XFloat::Check(std::exp(x.value())); }

// ---- Single-layer coil: L = 0.001 W^2 D / (J/D + 0.46), D = Dk + Dp ----------------------------

// L from turns, mean diameter D and winding length J.
inline XFloat CoilInductance(XFloat W, XFloat D, XFloat J)
{
    return XFloat(0.001L) * Sqr(W) * D / (J / D + XFloat(0.46L));
}

// W from L, D and J (open winding).
inline XFloat CoilTurns(XFloat L, XFloat D, XFloat J) { return Sqrt(XFloat(1000) * L * (J / D + XFloat(0.46L)) / D); }

// W for close winding (J = W Dp): the positive root of (D^2/L) W^2 - 1000 Dp W - 460 D = 0.
inline XFloat CoilTurnsClose(XFloat L, XFloat D, XFloat Dp)
{
    return (XFloat(1000) * Dp + Sqrt(XFloat(1000000) * Sqr(Dp) + XFloat(1840) * D * D * D / L))
           / (XFloat(2) * Sqr(D) / L);
}

// Former diameter Dk (other = Dp) or wire diameter Dp (other = Dk) of an open winding of length X.
inline XFloat CoilDiameter(XFloat W, XFloat L, XFloat X, XFloat other)
{
    const XFloat t = XFloat(0.01L) * Sqr(W) / L;
    const XFloat u = XFloat(0.4L) * t * X + XFloat(0.2116L);
    return (Sqrt(u) + XFloat(0.46L)) * XFloat(5) / t - other;
}

// Wire diameter of a close winding: the smaller root of W^2 Dp^2 + b Dp + c = 0.
inline XFloat CoilWireClose(XFloat W, XFloat Dk, XFloat L)
{
    const XFloat a = Sqr(W);
    const XFloat b = XFloat(2) * Sqr(W) * Dk - XFloat(1000) * W * L - XFloat(460) * L;
    const XFloat c = Sqr(Dk) * Sqr(W) - XFloat(460) * L * Dk;
    return (-b - Sqrt(b * b - XFloat(4) * a * c)) / (XFloat(2) * a);
}

// Winding length of an open winding: (0.1 D)^2 0.1 W^2 / L - 0.46 D.
inline XFloat CoilLength(XFloat W, XFloat D, XFloat L)
{
    return Sqr(XFloat(0.1L) * D) * XFloat(0.1L) * Sqr(W) / L - XFloat(0.46L) * D;
}

// ---- Multilayer coil (Wheeler): L = W^2 D / (1000 k), k = 1.125 J/D + 1.25 t/D + 0.375 ----------

// Winding thickness t = (a - b) / 2 and mean diameter D = (a + b) / 2 of outer diameter a and inner
// diameter b.
inline XFloat MultilayerThickness(XFloat a, XFloat b) { return (a - b) / XFloat(2); }
inline XFloat MultilayerMeanDiameter(XFloat a, XFloat b) { return (a + b) / XFloat(2); }
// k of outer diameter a, inner diameter b, winding length J (with t = (a - b)/2, D = (a + b)/2).
inline XFloat MultilayerK(XFloat J, XFloat t, XFloat D)
{
    return XFloat(1.125L) * J / D + XFloat(1.25L) * t / D + XFloat(0.375L);
}
inline XFloat MultilayerInductance(XFloat W, XFloat D, XFloat k) { return Sqr(W) * D / (XFloat(1000) * k); }
inline XFloat MultilayerTurns(XFloat L, XFloat D, XFloat k) { return Sqrt(XFloat(1000) * L * k / D); }
// Exact form: n turns per row of wire Dp on inner diameter Dv.
inline XFloat MultilayerExact(XFloat W, XFloat n, XFloat Dp, XFloat Dv)
{
    const XFloat B = W * Dp / n + Dv;
    return Sqr(W) * B / (XFloat(1125) * n * Dp / B + XFloat(1250) * W * Dp / (n * Dv + W * Dp) + XFloat(375));
}

// ---- Straight round wire: L = 0.2 l (ln(4 l / d) - 1) uH with l in metres ----------------------
// With J and D in mm: L = J (ln(4 J / D) - 1) / 5000.

inline XFloat WireInductance(XFloat J, XFloat D) { return (Ln(XFloat(4) * J / D) - XFloat(1)) * J / XFloat(5000); }
inline XFloat WireDiameter(XFloat J, XFloat L) { return XFloat(4) * J * Exp(XFloat(-1) - XFloat(5000) * L / J); }

// The longest length searched for, in mm; a longer wire is refused with the overflow error.
inline constexpr double kWireLengthLimit = 1e12;

// g(x) = (ln(4 x / D) - 1) x - 5000 L, stored as a double.
inline double WireExcess(double x, double D, double L)
{
    return ToDouble((Ln(XFloat(4) * XFloat(x) / XFloat(D)) - XFloat(1)) * XFloat(x) - XFloat(5000) * XFloat(L));
}

// The length J for diameter D and inductance L: a decimal digit-by-digit search from 10^highest
// down to 10^lowest; the largest grid value of the lowest power at which g is not yet positive.
// A length beyond kWireLengthLimit raises the overflow error, so every input ends quickly.
inline double SolveWireLength(int highest, int lowest, double D, double L)
{
    double x = 0;
    for (int k = highest; k >= lowest; --k) {
        const double step = static_cast<double>(std::exp(static_cast<long double>(k) * std::log(10.0L)));
        for (;;) {
            const double next = x + step;
            if (next == x) // steps below the resolution of a double at this length: done
                return x;
            x = next;
            if (x > kWireLengthLimit)
                throw EOverflow();
            if (WireExcess(x, D, L) > 0)
                break;
        }
        x = x - step;
    }
    return x;
}

// ---- Ferrite ring: L = W^2 mu H (Dn - Dv) / (2500 (Dn + Dv)); S = Dn + Dv, d = Dn - Dv ----------

inline XFloat RingTurns(XFloat L, XFloat S, XFloat mu, XFloat d, XFloat H)
{
    return Sqrt(XFloat(2500) * L * S / (mu * d * H));
}
inline XFloat RingPermeability(XFloat L, XFloat S, XFloat W, XFloat d, XFloat H)
{
    return XFloat(2500) * L * S / (Sqr(W) * d * H);
}
// g = W^2 mu H / (2500 L) of the diameter targets.
inline XFloat RingRatio(XFloat W, XFloat mu, XFloat H, XFloat L) { return Sqr(W) * mu * H / (XFloat(2500) * L); }
inline XFloat RingOuter(XFloat g, XFloat Dv) { return (g + XFloat(1)) * Dv / (g - XFloat(1)); }
inline XFloat RingInner(XFloat g, XFloat Dn) { return (g - XFloat(1)) * Dn / (g + XFloat(1)); }
inline XFloat RingHeight(XFloat L, XFloat S, XFloat W, XFloat mu, XFloat d)
{
    return XFloat(2500) * L * S / (Sqr(W) * mu * d);
}
inline XFloat RingInductance(XFloat W, XFloat mu, XFloat d, XFloat H, XFloat S)
{
    return Sqr(W) * mu * d * H / (XFloat(2500) * S);
}

// ---- Core of given AL (nH per turn squared); L in henries ---------------------------------------

inline XFloat CoreTurns(XFloat L, XFloat AL) { return Sqrt(L * XFloat(1e9L) / AL); }
inline XFloat CoreAL(XFloat L, XFloat W) { return L * XFloat(1e9L) / Sqr(W); }
// L in the unit of factor kL.
inline XFloat CoreInductance(XFloat W, XFloat AL, XFloat kL) { return Sqr(W) * AL / (kL * XFloat(1e9L)); }

// ---- Wave: frequency F (Hz), period T (s), wavelength and quarter wavelength (m) ----------------
// with the speed of light taken as 3e8 m/s.

inline XFloat WavePeriod(XFloat F) { return XFloat(1) / F; }
inline XFloat WaveFrequency(XFloat T) { return XFloat(1) / T; }
inline XFloat WaveLength(XFloat F) { return XFloat(3e8L) / F; }
inline XFloat WaveQuarter(XFloat F) { return XFloat(7.5e7L) / F; }
inline XFloat WaveFrequencyOfLength(XFloat lambda) { return XFloat(3e8L) / lambda; }
inline XFloat WaveFrequencyOfQuarter(XFloat quarter) { return XFloat(7.5e7L) / quarter; }

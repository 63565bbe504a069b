#pragma once
// The exact single-layer coil and the calibration of a core from a test winding. SI units
// (metres, henries, farads, hertz, ohms) unless a function says otherwise. The functions expect
// their inputs inside the range they state; a quantity that does not exist for the inputs (a
// pitch angle beyond 90 degrees) comes back as nan, which a caller shows as no result.
#include <cmath>
#include <limits>
#include <numbers>

inline constexpr double kMu0 = 1.25663706212e-6;        // magnetic constant, H/m (CODATA 2018)
inline constexpr double kEps0 = 8.8541878128e-12;       // electric constant, F/m (CODATA 2018)
inline constexpr double kCopperResistivity = 1.7241e-8; // annealed copper at 20 °C, Ohm m (IACS)

struct EllipticPair {
    long double K;   // first kind
    long double KmE; // K - E, formed without cancellation for a small modulus
    long double E() const { return K - KmE; }
};

// Complete elliptic integrals K(k), E(k) by the arithmetic-geometric mean (Abramowitz & Stegun
// 17.6.3-17.6.4); 0 <= k < 1, with k' = sqrt(1 - k^2) given apart so that k near 1 keeps its digits.
inline EllipticPair CompleteElliptic(long double k, long double kc)
{
    long double a = 1, b = kc, c = k;
    long double sum = c * c / 2; // sum of 2^(n-1) c_n^2 from n = 0
    long double weight = 0.5L;
    for (int n = 0; n < 40 && c > a * 1e-19L; ++n) {
        const long double an = (a + b) / 2;
        c = (a - b) / 2;
        b = std::sqrt(a * b);
        a = an;
        weight *= 2;
        sum += weight * c * c;
    }
    const long double K = std::numbers::pi_v<long double> / (2 * a);
    return {K, K * sum};
}

// Nagaoka's coefficient of a current sheet of diameter D and length l, u = D/l: exact in complete
// elliptic integrals of modulus k = u / sqrt(1 + u^2) (Nagaoka 1909; Grover, Inductance Calculations,
// ch. 16); any u > 0 (1 for an endless sheet), ten digits or more up to u = 10^5.
inline double NagaokaCoefficient(double u)
{
    const long double U = u;
    const long double root = std::sqrt(1 + U * U);
    const long double k = U / root;
    const long double kc = 1 / root;
    const EllipticPair e = CompleteElliptic(k, kc);
    const long double inner = (kc * kc / (k * k)) * e.KmE + e.E() - k;
    return static_cast<double>(4 * inner / (3 * std::numbers::pi_v<long double> * kc));
}

// Inductance of a current sheet of mean diameter Dm and length l with N turns:
// L = mu0 pi Dm^2 N^2 K / (4 l), K Nagaoka's coefficient of Dm/l (exact for the sheet); Dm, l, N > 0.
inline double SheetInductance(double Dm, double l, double N)
{
    return kMu0 * std::numbers::pi * Dm * Dm * N * N * NagaokaCoefficient(Dm / l) / (4 * l);
}

// Length of wire in N turns of a helix of mean diameter Dm and pitch p: N sqrt((pi Dm)^2 + p^2)
// (the helix unrolled; leads not counted); Dm, N > 0, p >= 0.
inline double HelixWireLength(double Dm, double p, double N) { return N * std::hypot(std::numbers::pi * Dm, p); }

// Direct-current resistance of a round copper wire of length len and diameter d at 20 °C,
// rho len / (pi d^2 / 4) (IEC 60028 annealed copper); len >= 0, d > 0.
inline double CopperResistance(double len, double d)
{
    return kCopperResistivity * len / (std::numbers::pi * d * d / 4);
}

// Self-capacitance of a single-layer coil in air, former and outside: C = (4 eps0 / pi) l (1 + kc)
// / cos^2 psi, kc = 0.717439 u + 0.933048 u^1.5 + 0.106 u^2, u = Dm/l, sin psi = p / (pi Dm)
// (D. W. Knight, "The self-resonance and self-capacitance of solenoid coils", fit to Medhurst's
// measurements); Dm, l > 0, 0 <= p < pi Dm, else nan.
inline double KnightSelfCapacitance(double Dm, double l, double p)
{
    const double s = p / (std::numbers::pi * Dm);
    const double cos2 = 1 - s * s;
    if (!(cos2 > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const double u = Dm / l;
    const double kc = 0.717439 * u + 0.933048 * u * std::sqrt(u) + 0.106 * u * u;
    return 4 * kEps0 / std::numbers::pi * l * (1 + kc) / cos2;
}

// Resonant frequency of an inductance with a capacitance, 1 / (2 pi sqrt(L C)) (Thomson); L, C > 0.
inline double SelfResonance(double L, double C) { return 1 / (2 * std::numbers::pi * std::sqrt(L * C)); }

// ---- Core calibration from a test winding --------------------------------------------------

// AL value, the inductance per turn squared, L / W^2 (H); W turns measured at L; L, W > 0.
inline double AlValue(double L, double W) { return L / (W * W); }

// Relative permeability of a ring of rectangular section, outer diameter D, inner d, height h,
// with W turns measuring L: 2 pi L / (mu0 W^2 h ln(D/d)) (the ring's magnetic path integrated
// over its section); D > d > 0, h > 0, L, W > 0.
inline double RectRingPermeability(double L, double W, double D, double d, double h)
{
    return 2 * std::numbers::pi * L / (kMu0 * W * W * h * std::log(D / d));
}

// Turns that give the inductance L on a core of AL value al, sqrt(L / al); L, al > 0.
inline double TurnsForInductance(double L, double al) { return std::sqrt(L / al); }

// A turn count rounded to a whole number, half up, at least 1; N >= 0.
inline double WholeTurns(double N) { return std::fmax(1.0, std::floor(N + 0.5)); }

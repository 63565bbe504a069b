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

template <class Real = long double>
struct EllipticPair {
    Real K;    // first kind
    Real KmE;  // K - E, formed without cancellation for a small modulus
    Real Maxw; // (1 - k^2/2) K - E, Maxwell's bracket, likewise without cancellation
    Real E() const { return K - KmE; }
};

// Complete elliptic integrals K(k), E(k) by the arithmetic-geometric mean (Abramowitz & Stegun
// 17.6.3-17.6.4); 0 <= k < 1, with k' = sqrt(1 - k^2) given apart so that k near 1 keeps its digits.
// c_(n+1) = c_n^2 / (4 a_(n+1)) keeps every c_n exact where a_n and b_n nearly agree. In long
// double, or in double where speed counts (a turn-by-turn sum).
template <class Real>
inline EllipticPair<Real> CompleteElliptic(Real k, Real kc)
{
    Real a = 1, b = kc, c = k;
    Real tail = 0; // sum of 2^(n-1) c_n^2 from n = 1
    Real weight = 0.5;
    const Real enough = std::numeric_limits<Real>::epsilon() / 8;
    for (int n = 0; n < 40 && c > a * enough; ++n) {
        const Real an = (a + b) / 2;
        c = c * c / (4 * an);
        b = std::sqrt(a * b);
        a = an;
        weight *= 2;
        tail += weight * c * c;
    }
    const Real K = std::numbers::pi_v<Real> / (2 * a);
    return {K, K * (k * k / 2 + tail), K * tail};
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

// Self-inductance of a circular loop of round wire, loop radius R, wire radius a, current spread
// evenly over the wire (low frequency): mu0 R (ln(8R/a) - 7/4) (Grover, Inductance Calculations: the
// circular ring of round wire); R > a > 0, good to (a/R)^2.
inline double LoopSelfInductance(double R, double a) { return kMu0 * R * (std::log(8 * R / a) - 1.75); }

// Mutual inductance of two coaxial circular loops of radius R a distance z apart (Maxwell):
// mu0 R (2/k) ((1 - k^2/2) K(k) - E(k)), k^2 = 4R^2 / (4R^2 + z^2) (Grover, Inductance
// Calculations: coaxial circles); R > 0, z > 0; full precision for near and far loops alike.
inline double CoaxialMutualInductance(double R, double z)
{
    const double h = std::hypot(2 * R, z);
    const double k = 2 * R / h, kc = z / h;
    return kMu0 * R * 2 / k * CompleteElliptic(k, kc).Maxw;
}

// Low-frequency inductance of a single-layer winding of N turns of round wire of diameter d at
// pitch p on the mean diameter Dm: every turn a loop (LoopSelfInductance), every pair of turns
// coupled (CoaxialMutualInductance); pairs k pitches apart share one value, so
// L = N Lself + 2 sum_(k=1)^(N-1) (N - k) M(k p). The helix is taken as N parallel loops, and
// the skin effect (at radio frequency 1 % to 4 % lower) is left out; Dm > d > 0, p >= d, N >= 1
// whole.
inline double RoundWireInductance(double Dm, double d, double p, int N)
{
    const double R = Dm / 2;
    long double mutual = 0;
    for (int k = N - 1; k >= 1; --k)
        mutual += static_cast<long double>(N - k) * CoaxialMutualInductance(R, k * p);
    return static_cast<double>(N * static_cast<long double>(LoopSelfInductance(R, d / 2)) + 2 * mutual);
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

// Self-capacitance of a single-layer coil on a former of relative permittivity epsInner, air
// outside: C = (4 eps0 / pi) l (1 + kc (1 + epsInner) / 2) / cos^2 psi, kc = 0.717439 u + 0.933048
// u^1.5 + 0.106 u^2, u = Dm/l, sin psi = p / (pi Dm) (D. W. Knight, "The self-resonance and
// self-capacitance of solenoid coils", fit to Medhurst's measurements; epsInner 1 is the air
// coil); Dm, l > 0, epsInner >= 1, 0 <= p < pi Dm, else nan.
inline double KnightSelfCapacitance(double Dm, double l, double p, double epsInner = 1)
{
    const double s = p / (std::numbers::pi * Dm);
    const double cos2 = 1 - s * s;
    if (!(cos2 > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const double u = Dm / l;
    const double kc = 0.717439 * u + 0.933048 * u * std::sqrt(u) + 0.106 * u * u;
    return 4 * kEps0 / std::numbers::pi * l * (1 + kc * (1 + epsInner) / 2) / cos2;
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

// ---- The page's units: millimetres and turns in; microhenries, metres, ohms, picofarads,
// megahertz out -------------------------------------------------------------------------------

inline constexpr double kMillimetre = 1e-3;
inline constexpr double kNanohenry = 1e-9;
inline constexpr double kMicrohenry = 1e-6;
inline constexpr double kPicofarad = 1e-12;
inline constexpr double kMegahertz = 1e6;
// The most turns the turn-by-turn sum takes (a few milliseconds at most).
inline constexpr int kMaxExactTurns = 10000;

// What the page shows of a single-layer coil; nan where a figure does not exist for the inputs.
struct ExactCoilFigures {
    double L = std::numeric_limits<double>::quiet_NaN();     // real round wire, uH
    double sheet = std::numeric_limits<double>::quiet_NaN(); // current sheet, uH
    double wire = std::numeric_limits<double>::quiet_NaN();  // wire length, m
    double R = std::numeric_limits<double>::quiet_NaN();     // its resistance at 20 °C, Ohm
    double Cs = std::numeric_limits<double>::quiet_NaN();    // self-capacitance, pF
    double srf = std::numeric_limits<double>::quiet_NaN();   // self-resonance with L, MHz
};

// True when N is a whole number of turns the turn-by-turn sum takes (1 to kMaxExactTurns).
inline bool WholeTurnCount(double N) { return N >= 1 && N <= kMaxExactTurns && N == std::floor(N); }

// A coil wound on a former of diameter D with wire of copper diameter d at pitch p (mm), N turns,
// the former's permittivity eps: mean diameter D + d, length N p. D, d, N > 0, p >= d, eps >= 1;
// L (and with it the self-resonance) only for a whole N of 1 to kMaxExactTurns, Cs only for a
// pitch shorter than a turn.
inline ExactCoilFigures ExactCoilInPageUnits(double D, double d, double p, double N, double eps)
{
    ExactCoilFigures f;
    const double Dm = (D + d) * kMillimetre, l = N * p * kMillimetre;
    f.sheet = SheetInductance(Dm, l, N) / kMicrohenry;
    if (WholeTurnCount(N))
        f.L = RoundWireInductance(Dm, d * kMillimetre, p * kMillimetre, static_cast<int>(N)) / kMicrohenry;
    f.wire = HelixWireLength(Dm, p * kMillimetre, N);
    f.R = CopperResistance(f.wire, d * kMillimetre);
    const double C = KnightSelfCapacitance(Dm, l, p * kMillimetre, eps);
    f.Cs = C / kPicofarad;
    if (f.L > 0 && C > 0)
        f.srf = SelfResonance(f.L * kMicrohenry, C) / kMegahertz;
    return f;
}

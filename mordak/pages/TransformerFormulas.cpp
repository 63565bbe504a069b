#include "pages/TransformerFormulas.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "pages/NumberText.h"

namespace {

// ---- Figures of the mains transformer, 50 Hz ------------------------------

// Core cross-section in cm² per √W of drawn power: S = 1.15 × √P.
constexpr double kCoreSectionPerRootWatt = 1.15;
// Turns per volt times the core section in cm² (50 Hz): the primary has 50 / S turns per volt.
constexpr long long kPrimaryTurnsPerVolt = 50;
// The same for the secondaries, a little above the primary's 50.
constexpr double kSecondaryTurnsPerVolt = 50.05;
// Wire diameter in mm per √A: d = 0.8 × √I, about 2 A/mm² in the copper.
constexpr double kMainsWireMmPerRootAmp = 0.8;
// π as the wire section of the mains page is written: s = (d × 0.5)² × π.
constexpr double kPi = 3.1415926536;
constexpr double kRadiusPerDiameter = 0.5;

// ---- Figures of the pulse transformer on a ferrite ring -------------------

// Ring sizes are typed in mm and computed in cm.
constexpr double kCmPerMm = 0.1;
// The ring's wall is half the difference of its diameters: Sc = (D − d) × 0.5 × h.
constexpr double kWallPerDiameterDifference = 0.5;
// π / 4: the area of a circle from its diameter (the ring's window, a wire's section).
constexpr double kQuarterPi = 0.7853982;
// Overall power of the ring in W: B (T) × f (Hz) × Sc (cm²) × Sw (cm²) ÷ 150.
constexpr double kOverallPowerFactor = 0.006666667;
// The used power carries a reserve of 30 % over the load.
constexpr double kUsedPowerFactor = 1.3;
// The primary of the half-bridge sees half the supply voltage.
constexpr int kHalfBridgeDivisor = 2;
// Primary turns N = Uw × 2500 / (f × Sc × B): 10⁴ cm² per m², divided by 4 for the square
// wave of the half-bridge.
constexpr double kPulseTurnsFactor = 2500;
// One turn is added to the primary.
constexpr double kPrimaryExtraTurns = 1;
// Wire diameter in mm per √A: d = 0.6 × √I, about 3.5 A/mm² in the copper.
constexpr double kPulseWireMmPerRootAmp = 0.6;
// The efficiency shown on the page; the primary carries the load divided by it.
constexpr double kPulseEfficiency = 0.77;

std::string WireText(float diameter, float section) { return FormatFixed(diameter, 2) + "/" + FormatFixed(section, 2); }

// A secondary winding as its fields read: whole volts, amperes stored.
struct Winding {
    int volts = 0;
    float amps = 0;
};
using Windings = std::array<Winding, kWindingRows>;

// Reads the rows that take part; the others stay at 0.
Windings ReadWindings(const WindingInputs& rows)
{
    Windings w{};
    for (int r = 0; r < kWindingRows; ++r) {
        if (!rows[r].takesPart)
            continue;
        w[r].volts = ReadWhole(rows[r].voltage);
        w[r].amps = ReadReal(rows[r].current);
    }
    return w;
}

// The labels of every row that takes part: "#####" in both while its voltage or current is 0,
// else what `labels` gives for it. Rows that do not take part keep no value.
template <typename Labels>
WindingOutputs WindingLabels(const WindingInputs& rows, const Windings& windings, Labels labels)
{
    WindingOutputs out;
    for (int r = 0; r < kWindingRows; ++r) {
        if (!rows[r].takesPart)
            continue;
        const Winding& w = windings[r];
        if (w.volts == 0 || w.amps == 0)
            out[r] = WindingOutput{std::string(kNoValue), std::string(kNoValue)};
        else
            out[r] = labels(w);
    }
    return out;
}

} // namespace

std::optional<long long> CheckedProduct(long long a, long long b)
{
    if (a == 0 || b == 0)
        return 0;
    const bool fits =
        a > 0 ? (b > 0 ? a <= LLONG_MAX / b : b >= LLONG_MIN / a) : (b > 0 ? a >= LLONG_MIN / b : a >= LLONG_MAX / b);
    if (!fits)
        return std::nullopt;
    return a * b;
}

MainsResult CalculateMainsValues(const std::string& mainsVoltage, const WindingInputs& rows)
{
    MainsResult out;
    const int u1 = ReadWhole(mainsVoltage);

    const Windings windings = ReadWindings(rows);
    float power = 0;
    for (int r = 0; r < kWindingRows; ++r) {
        if (rows[r].takesPart)
            power = Store(power + double(windings[r].amps) * windings[r].volts * kMainsEfficiencyFactor);
    }

    out.power = power == 0 ? std::string(kNoValue) : FormatFixed(power, 1);

    const float section = Store(kCoreSectionPerRootWatt * std::sqrt(double(power)));
    out.coreSection = power == 0 ? std::string(kNoValue) : FormatFixed(section, 2);

    // 50 × U1 is a whole-number product; kept in 64 bits so it cannot wrap.
    if (u1 == 0 || section == 0)
        out.primaryTurns = kNoValue;
    else
        out.primaryTurns = FormatWhole(static_cast<long double>(kPrimaryTurnsPerVolt * u1 / double(section)));

    if (u1 != 0 && power != 0) {
        const float d1 = Store(kMainsWireMmPerRootAmp * std::sqrt(double(power) / u1));
        const float s1 = Store(std::pow(double(d1) * kRadiusPerDiameter, 2) * kPi);
        out.primaryWire = std::isfinite(d1) ? WireText(d1, s1) : std::string(kNoValue);
    } else {
        out.primaryWire = kNoValue;
    }

    out.rows = WindingLabels(rows, windings, [section](const Winding& w) {
        WindingOutput labels;
        labels.turns = FormatWhole(static_cast<long double>(w.volts * kSecondaryTurnsPerVolt / double(section)));
        const float p = Store(double(w.amps) * w.volts);
        const float d = Store(kMainsWireMmPerRootAmp * std::sqrt(double(p) / w.volts));
        const float s = Store(std::pow(double(d) * kRadiusPerDiameter, 2) * kPi);
        labels.wire = std::isfinite(d) ? WireText(d, s) : std::string(kNoValue);
        return labels;
    });
    return out;
}

namespace {

struct Ring {
    float d = 0;  // inner diameter, cm
    float h = 0;  // height, cm
    float sc = 0; // cross-section, cm²
};

Ring ReadRing(const RingInput& ring)
{
    Ring r;
    r.d = Store(ReadReal(ring.inner) * kCmPerMm);
    r.h = Store(ReadReal(ring.height) * kCmPerMm);
    r.sc = Store((ReadReal(ring.outer) * kCmPerMm - r.d) * r.h * kWallPerDiameterDifference);
    return r;
}

} // namespace

std::string CalculateOverallPowerValue(const RingInput& ring)
{
    const Ring r = ReadRing(ring);
    const float window = Store(double(r.d) * r.d * kQuarterPi);
    const int f = ReadWhole(ring.frequency);
    const float b = ReadReal(ring.fluxDensity);
    const float overall = Store(double(b) * f * r.sc * window * kOverallPowerFactor);
    return FormatFixed(overall, 1);
}

long double SecondaryTurns(float primaryTurns, int volts, long long workingVoltage)
{
    if (workingVoltage == 0)
        return 0;
    const long double n1 = std::trunc(static_cast<long double>(primaryTurns));
    if (n1 >= -9.0e18L && n1 <= 9.0e18L) {
        if (const auto product = CheckedProduct(static_cast<long long>(n1), volts))
            return static_cast<long double>(*product / workingVoltage);
    }
    return std::trunc(n1 * volts / workingVoltage);
}

PulseResult CalculatePulseValues(const std::string& supplyVoltage, const RingInput& ring, const WindingInputs& rows,
                                 const std::string& overallPower)
{
    PulseResult out;
    const int u1 = ReadWhole(supplyVoltage);

    const Windings windings = ReadWindings(rows);
    float load = 0; // without the reserve
    float used = 0;
    for (int r = 0; r < kWindingRows; ++r) {
        if (!rows[r].takesPart)
            continue;
        const double x = windings[r].amps;
        load = Store(load + x * windings[r].volts);
        used = Store(used + x * windings[r].volts * kUsedPowerFactor);
    }
    out.usedPower = used == 0 ? std::string(kNoValue) : FormatFixed(used, 1);

    const int f = ReadWhole(ring.frequency);
    const float b = ReadReal(ring.fluxDensity);
    const Ring rg = ReadRing(ring);

    // Voltage across the primary of the half-bridge.
    const float saturation = ReadReal(ring.saturation);
    const long long uw = static_cast<long long>(std::trunc(double(u1 / kHalfBridgeDivisor) - double(saturation)));

    const double divisor = double(f) * rg.sc * b;
    float n1 = 0;
    if (divisor != 0) {
        const float n = Store(double(uw) * kPulseTurnsFactor / divisor);
        if (n > 0 && f != 0 && b != 0 && rg.sc != 0)
            n1 = Store(double(n) + kPrimaryExtraTurns);
    }
    out.primaryTurns = n1 == 0 ? std::string(kNoValue) : FormatFixed(n1, 0);

    out.primaryWire = kNoValue;
    if (uw != 0) {
        const float d1 = Store(kPulseWireMmPerRootAmp * std::sqrt(double(load) / (double(uw) * kPulseEfficiency)));
        if (load != 0 && d1 >= 0) { // a root of a negative number is NaN and fails here
            const float s1 = Store(double(d1) * d1 * kQuarterPi);
            out.primaryWire = WireText(d1, s1);
        }
    }

    out.rows = WindingLabels(rows, windings, [n1, uw](const Winding& w) {
        WindingOutput labels;
        labels.turns = FormatWhole(SecondaryTurns(n1, w.volts, uw));
        const float d = Store(kPulseWireMmPerRootAmp * std::sqrt(double(w.amps)));
        labels.wire = d >= 0 ? WireText(d, Store(double(d) * d * kQuarterPi)) : std::string(kNoValue);
        return labels;
    });

    out.ringTooSmall = ReadReal(overallPower) < ReadReal(out.usedPower);
    return out;
}

// The calculations of the two transformer pages, apart from the widgets: they
// take the field texts of one page and give the texts of its output labels.
// Stored intermediate values are floats, formulas are evaluated in double.
#pragma once

#include <array>
#include <optional>
#include <string>

inline constexpr int kWindingRows = 12;

// One secondary winding as its two fields read.
struct WindingInput {
    std::string voltage;   // whole volts
    std::string current;   // amperes, real
    bool takesPart = true; // false while the row's voltage field is not on screen
};

struct WindingOutput {
    std::string wire;  // "d/s" in mm and mm², or "#####"
    std::string turns; // whole turns, or "#####"
};

using WindingInputs = std::array<WindingInput, kWindingRows>;
// Rows that do not take part are left as they are (no value).
using WindingOutputs = std::array<std::optional<WindingOutput>, kWindingRows>;

// ---- Mains transformer, 50 Hz -------------------------------------------

inline constexpr double kMainsEfficiencyFactor = 1.1764705882352942; // 1 / 0.85
inline constexpr int kMainsPowerLimit = 10000;

struct MainsResult {
    std::string power;        // label 1067, W
    std::string coreSection;  // label 1033, cm²
    std::string primaryTurns; // label 1044
    std::string primaryWire;  // label 1043
    WindingOutputs rows;
};

MainsResult CalculateMainsValues(const std::string& mainsVoltage, const WindingInputs& rows);

// ---- Pulse transformer on a ferrite ring ----------------------------------

inline constexpr int kPulsePowerLimit = 600;

struct RingInput {
    std::string frequency;   // 1069, whole hertz
    std::string outer;       // 1070, mm
    std::string inner;       // 1071, mm
    std::string height;      // 1072, mm
    std::string fluxDensity; // 1075, T
    std::string saturation;  // 1076, V
};

// Label 1073: the power the ring can carry.
std::string CalculateOverallPowerValue(const RingInput& ring);

struct PulseResult {
    std::string usedPower;     // label 1067, W
    std::string primaryTurns;  // label 1044
    std::string primaryWire;   // label 1043
    bool ringTooSmall = false; // icon 1079
    WindingOutputs rows;
};

// overallPower is the text label 1073 holds, compared with the used power.
PulseResult CalculatePulseValues(const std::string& supplyVoltage, const RingInput& ring, const WindingInputs& rows,
                                 const std::string& overallPower);

// Turns of a secondary: trunc(primary) × volts ÷ working voltage, truncated
// toward zero as whole numbers are; 0 when the working voltage is 0. Exact in
// 64-bit integers, and without overflow for any float primary.
long double SecondaryTurns(float primaryTurns, int volts, long long workingVoltage);

// a × b when it fits 64 bits, nothing when it would overflow (any compiler).
std::optional<long long> CheckedProduct(long long a, long long b);

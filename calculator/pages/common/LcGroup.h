#pragma once
// The LC routine over a group of three fields C, L, F (in that order, with their unit boxes),
// shared by the LC page and the circuit group of the extended page: any one of capacitance,
// inductance and resonant frequency from the other two.
#include <cstdint>

class FieldGroup;

struct LcState {
    double C = 0, L = 0, F = 0; // farads, henries, hertz, as last read
    std::uint8_t target = 0;    // field being solved for: 0 none yet, 1 C, 2 L, 3 F
};
void CalcLcGroup(FieldGroup& fields, LcState& state);
void ClearLcGroup(FieldGroup& fields, LcState& state);

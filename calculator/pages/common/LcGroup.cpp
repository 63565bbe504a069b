#include "LcGroup.h"

#include "lc_formulas.h"
#include "shell/PageKit.h"

namespace {
enum : int { C, L, F };
} // namespace

void CalcLcGroup(FieldGroup& fields, LcState& s)
{
    fields.ReadSolved({&s.C, &s.L, &s.F}, s.target);
    switch (s.target) {
    case 1: fields.Put(C, s.C, LcCapacitance(s.F, s.L)); break;
    case 2: fields.Put(L, s.L, LcInductance(s.F, s.C)); break;
    case 3: fields.Put(F, s.F, LcFrequency(s.C, s.L)); break;
    default: break;
    }
}

void ClearLcGroup(FieldGroup& fields, LcState& s)
{
    s.target = 0;
    fields.Clear();
}

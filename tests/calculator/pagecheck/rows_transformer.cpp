// Mains transformer: no rows.
//
// The shared check works on pages that solve one of their own fields from the others (the one
// field left at 0 becomes the computed one, yellow and read-only, rescaled by its unit box). The
// transformer page has no such field: its four size fields Tra, Trb, Trc and Trh are inputs only,
// without unit boxes, and everything it computes goes into the labels TrN and TrNn and into the
// cells of the windings grid. Its core clear writes "0" into the size fields as ordinary changes,
// so the page recalculates while clearing. So TTrPage::FieldGroups() returns nothing, and the
// page's own tests (tst_transformer.cpp) and benchmark (bench_transformer.cpp) cover it instead.
#include "PageCheck.h"

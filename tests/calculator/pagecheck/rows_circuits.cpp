// Oscillating circuits, reactance and filters.
#include "PageCheck.h"

#include "pages/circuits/TLCFPage.h"

namespace {
const PageCheckRows kRows{
    {.name = QStringLiteral("TS1 LC circuit"),
     .make = [] { return new TLCFPage; },
     .clearButton = QStringLiteral("LCFButton"),
     .units = {QStringLiteral("пФ"), QStringLiteral("мкГн"), QStringLiteral("МГц")},
     .values = {QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("5.0329212104487")}},
};
} // namespace

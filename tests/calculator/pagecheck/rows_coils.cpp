// Inductor pages.
#include "PageCheck.h"

#include "pages/coils/TL1Page.h"
#include "pages/coils/TL4Page.h"
#include "pages/coils/TL5Page.h"
#include "pages/coils/TLTorPage.h"

namespace {
const PageCheckRows rows{
    {.name = QStringLiteral("TS7 single-layer coil"),
     .make = [] { return new TL1Page; },
     .clearButton = QStringLiteral("L1Button"),
     .units = {QString(), QString(), QString(), QString(), QString()},
     .values = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0.5"), QStringLiteral("10"),
                QStringLiteral("2.97370195549562")}},
    // The length is found on a grid of 0.00001 mm from below.
    {.name = QStringLiteral("TS10 straight wire"),
     .make = [] { return new TL4Page; },
     .clearButton = QStringLiteral("L4Button"),
     .units = {QString(), QString(), QString()},
     .values = {QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("0.0998292909421596")},
     .tolerance = 1e-7},
    {.name = QStringLiteral("TS11 ferrite ring"),
     .make = [] { return new TLTorPage; },
     .clearButton = QStringLiteral("LTorButton"),
     .units = {QString(), QString(), QString(), QString(), QString(), QString()},
     .values = {QStringLiteral("10"), QStringLiteral("2000"), QStringLiteral("20"), QStringLiteral("10"),
                QStringLiteral("5"), QStringLiteral("133.333333333333")}},
    {.name = QStringLiteral("TS31 AL-value core"),
     .make = [] { return new TL5Page; },
     .clearButton = QStringLiteral("L5Button"),
     .units = {QString(), QString(), QStringLiteral("мкГн")},
     .values = {QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("100")}},
};
} // namespace

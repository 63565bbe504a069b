// Inductor pages.
#include "PageCheck.h"

#include <QCheckBox>
#include <QRadioButton>

#include "pages/coils/TL1Page.h"
#include "pages/coils/TL2Page.h"
#include "pages/coils/TL4Page.h"
#include "pages/coils/TL5Page.h"
#include "pages/coils/TLTorPage.h"
#include "pages/coils/TTS26Page.h"

namespace {
const PageCheckRows kRows{
    {.name = QStringLiteral("TS7 single-layer coil"),
     .make = [] { return new TL1Page; },
     .clearButton = QStringLiteral("L1Button"),
     .units = {QString(), QString(), QString(), QString(), QString()},
     .values = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0.5"), QStringLiteral("10"),
                QStringLiteral("2.97370195549562")}},
    // The multilayer coil's group holds its four inputs; the result L2L stands apart (yellow and
    // read-only from the start, written directly), so the check has no field of the group to
    // solve: it fills, clears and refills the inputs in each mode.
    {.name = QStringLiteral("TS8 multilayer coil, find L"),
     .make = [] { return new TL2Page; },
     .clearButton = QStringLiteral("L2Button"),
     .units = {QString(), QString(), QString(), QString()},
     .values = {QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("10")},
     .solve = {QList<int>{}},
     .prepare = [](TCalcPage* page) { static_cast<TL2Page*>(page)->L2RB1->click(); }},
    {.name = QStringLiteral("TS8 multilayer coil, exact"),
     .make = [] { return new TL2Page; },
     .clearButton = QStringLiteral("L2Button"),
     .units = {QString(), QString(), QString(), QString()},
     .values = {QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("0.5"), QStringLiteral("10")},
     .solve = {QList<int>{}},
     .prepare = [](TCalcPage* page) { static_cast<TL2Page*>(page)->L2CB1->setChecked(true); }},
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
    {.name = QStringLiteral("TS26 extended, circuit"),
     .make = [] { return new TTS26Page; },
     .group = 0,
     .clearButton = QStringLiteral("TS26Button1"),
     .units = {QStringLiteral("пФ"), QStringLiteral("мкГн"), QStringLiteral("МГц")},
     .values = {QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("5.0329212104487")}},
    // The wave group computes the three fields the user did not type from the one typed.
    {.name = QStringLiteral("TS26 extended, wave"),
     .make = [] { return new TTS26Page; },
     .group = 1,
     .clearButton = QStringLiteral("TS26Button2"),
     .units = {QStringLiteral("МГц"), QStringLiteral("мкс"), QStringLiteral("м"), QStringLiteral("м")},
     .values = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("75")},
     .solve = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}},
    {.name = QStringLiteral("TS26 extended, coil"),
     .make = [] { return new TTS26Page; },
     .group = 2,
     .clearButton = QStringLiteral("TS26Button3"),
     .units = {QString(), QString(), QString(), QString(), QString()},
     .values = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0.5"), QStringLiteral("10"),
                QStringLiteral("2.97370195549562")}},
};
} // namespace

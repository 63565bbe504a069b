// Reactance of L and C, low-pass and high-pass filter sections, band filter.
#include <QAbstractButton>
#include <QButtonGroup>

#include "PageCheck.h"

#include "pages/circuits/TFPPage.h"
#include "pages/circuits/TFilterPage.h"
#include "pages/circuits/TRLCFPage.h"

namespace {
// Picks a section shape (0 Г, 1 Т, 2 П) on a filter page; the element kind stays LC, since an RC
// page's L/R box carries other items than its table's start (that mode has its own tests).
std::function<void(TCalcPage*)> Shape(int shape)
{
    return [shape](TCalcPage* page) { static_cast<TFilterPage*>(page)->RG1Buttons->button(shape)->click(); };
}

const QStringList kFilterUnits = {QStringLiteral("пФ"), QStringLiteral("мкГн"), QStringLiteral("МГц")};

const PageCheckRows kRows{
    // The capacitor's X is below 1 ohm with C and F at 1 in their start units, so it begins with
    // "0": harmless here, since X is typed last while another field of the group is still 0.
    {.name = QStringLiteral("TS23 reactance of L"),
     .make = [] { return new TRLCFPage; },
     .group = 0,
     .clearButton = QStringLiteral("RLCFLButton"),
     .units = {QStringLiteral("мкГн"), QStringLiteral("МГц"), QStringLiteral("Ом")},
     .values = {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("62.8318530717959")}},
    {.name = QStringLiteral("TS23 reactance of C"),
     .make = [] { return new TRLCFPage; },
     .group = 1,
     .clearButton = QStringLiteral("RLCFCButton"),
     .units = {QStringLiteral("мкФ"), QStringLiteral("МГц"), QStringLiteral("Ом")},
     .values = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0.0795774715459477")}},
    {.name = QStringLiteral("TS3 low-pass LC Г"),
     .make = [] { return new TFNPage; },
     .clearButton = QStringLiteral("FNButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("10132.1183642338"), QStringLiteral("10"), QStringLiteral("1")}},
    {.name = QStringLiteral("TS3 low-pass LC Т"),
     .make = [] { return new TFNPage; },
     .clearButton = QStringLiteral("FNButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("5066.05918211689"), QStringLiteral("10"), QStringLiteral("1")},
     .prepare = Shape(1)},
    {.name = QStringLiteral("TS3 low-pass LC П"),
     .make = [] { return new TFNPage; },
     .clearButton = QStringLiteral("FNButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("5066.05918211689"), QStringLiteral("10"), QStringLiteral("1")},
     .prepare = Shape(2)},
    {.name = QStringLiteral("TS4 high-pass LC Г"),
     .make = [] { return new TFVPage; },
     .clearButton = QStringLiteral("FVButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("633.257397764611"), QStringLiteral("10"), QStringLiteral("1")}},
    {.name = QStringLiteral("TS4 high-pass LC Т"),
     .make = [] { return new TFVPage; },
     .clearButton = QStringLiteral("FVButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("1266.51479552922"), QStringLiteral("10"), QStringLiteral("1")},
     .prepare = Shape(1)},
    {.name = QStringLiteral("TS4 high-pass LC П"),
     .make = [] { return new TFVPage; },
     .clearButton = QStringLiteral("FVButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("1266.51479552922"), QStringLiteral("10"), QStringLiteral("1")},
     .prepare = Shape(2)},
    // The band filter's two halves share one "Очистить"; each half is a group of its own.
    {.name = QStringLiteral("TS5 band filter, first half"),
     .make = [] { return new TFPPage; },
     .group = 0,
     .clearButton = QStringLiteral("FPButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("5066.05918211689"), QStringLiteral("10"), QStringLiteral("1")}},
    {.name = QStringLiteral("TS5 band filter, second half"),
     .make = [] { return new TFPPage; },
     .group = 1,
     .clearButton = QStringLiteral("FPButton"),
     .units = kFilterUnits,
     .values = {QStringLiteral("1266.51479552922"), QStringLiteral("10"), QStringLiteral("1")}},
};
} // namespace

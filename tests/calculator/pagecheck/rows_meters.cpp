// Voltage divider, ammeter shunt and voltmeter.
#include <QGroupBox>
#include <QRadioButton>

#include "PageCheck.h"
#include "TestSupport.h"

#include "pages/resistive/TR1R2EUIPage.h"
#include "pages/resistive/TRoPage.h"
#include "pages/resistive/TRshPage.h"

namespace {
const QStringList kDividerUnits{QStringLiteral("В"), QStringLiteral("Ом"), QStringLiteral("Ом"), QStringLiteral("В")};

// The divider's load mode, as a user picks it.
void PickMode(TCalcPage* page, int mode)
{
    static_cast<TR1R2EUIPage*>(page)->R1R2EUIRG1->findChildren<QRadioButton*>().at(mode)->click();
}

// The meter head of 100 Ohm and 1 mA (0.1 V), for the shunt page's later groups.
void TypeShuntHead(TRshPage* page)
{
    TypeInto(page->RshRa, QStringLiteral("100"));
    TypeInto(page->RshIa, QStringLiteral("0.001"));
}

// The shunt page runs its routines in a cascade (head, then shunt, then load) and leaves its
// results editable; each group's row fills the other groups so that the whole cascade runs.
// The voltmeter's head and resistor are two steps of one routine: each row fills the other group
// so that both steps run.
const PageCheckRows kRows{
    // E, R1, R2, U with the load given by its current I = 1 mA: U = 4.5 V, Rн = 4500 Ohm.
    {.name = QStringLiteral("TS22 divider, load current"),
     .make = [] { return new TR1R2EUIPage; },
     .clearButton = QStringLiteral("R1R2EUIButton"),
     .units = kDividerUnits,
     .values = {QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("4.5")},
     .prepare = [](TCalcPage* page) { TypeInto(static_cast<TR1R2EUIPage*>(page)->R1R2EUII, QStringLiteral("0.001")); }},
    {.name = QStringLiteral("TS22 divider, load resistance"),
     .make = [] { return new TR1R2EUIPage; },
     .clearButton = QStringLiteral("R1R2EUIButton"),
     .units = kDividerUnits,
     .values = {QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("4.5")},
     .prepare =
         [](TCalcPage* page) {
             PickMode(page, 1);
             TypeInto(static_cast<TR1R2EUIPage*>(page)->R1R2EUIRn, QStringLiteral("4500"));
         }},
    {.name = QStringLiteral("TS22 divider, no load"),
     .make = [] { return new TR1R2EUIPage; },
     .clearButton = QStringLiteral("R1R2EUIButton"),
     .units = kDividerUnits,
     .values = {QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("5")},
     .prepare = [](TCalcPage* page) { PickMode(page, 2); }},

    {.name = QStringLiteral("TS24 shunt, meter head"),
     .make = [] { return new TRshPage; },
     .group = 0,
     .clearButton = QStringLiteral("RshButton1"),
     .units = {QStringLiteral("Ом"), QStringLiteral("А"), QStringLiteral("В")},
     .values = {QStringLiteral("100"), QStringLiteral("0.001"), QStringLiteral("0.1")},
     .prepare =
         [](TCalcPage* page) {
             auto* p = static_cast<TRshPage*>(page);
             TypeInto(p->RshI, QStringLiteral("1"));
             TypeInto(p->RshU, QStringLiteral("5"));
         },
     .editableResults = true},
    {.name = QStringLiteral("TS24 shunt, shunt"),
     .make = [] { return new TRshPage; },
     .group = 1,
     .clearButton = QStringLiteral("RshButton1"),
     .units = {QStringLiteral("А"), QStringLiteral("Ом")},
     .values = {QStringLiteral("1"), QStringLiteral("0.1001001001001")},
     .prepare =
         [](TCalcPage* page) {
             auto* p = static_cast<TRshPage*>(page);
             TypeShuntHead(p);
             TypeInto(p->RshU, QStringLiteral("5"));
         },
     .editableResults = true},
    {.name = QStringLiteral("TS24 shunt, load"),
     .make = [] { return new TRshPage; },
     .group = 2,
     .clearButton = QStringLiteral("RshButton1"),
     .units = {QStringLiteral("В"), QStringLiteral("В")},
     .values = {QStringLiteral("5.1"), QStringLiteral("5")},
     .prepare =
         [](TCalcPage* page) {
             auto* p = static_cast<TRshPage*>(page);
             TypeShuntHead(p);
             TypeInto(p->RshI, QStringLiteral("1"));
         },
     .editableResults = true},

    {.name = QStringLiteral("TS25 voltmeter, meter head"),
     .make = [] { return new TRoPage; },
     .group = 0,
     .clearButton = QStringLiteral("RoButton1"),
     .units = {QStringLiteral("Ом"), QStringLiteral("А"), QStringLiteral("В")},
     .values = {QStringLiteral("1000"), QStringLiteral("0.0001"), QStringLiteral("0.1")},
     .prepare = [](TCalcPage* page) { TypeInto(static_cast<TRoPage*>(page)->RoE, QStringLiteral("10")); }},
    {.name = QStringLiteral("TS25 voltmeter, resistor"),
     .make = [] { return new TRoPage; },
     .group = 1,
     .clearButton = QStringLiteral("RoButton1"),
     .units = {QStringLiteral("В"), QStringLiteral("Ом")},
     .values = {QStringLiteral("10"), QStringLiteral("99000")},
     .prepare =
         [](TCalcPage* page) {
             auto* p = static_cast<TRoPage*>(page);
             TypeInto(p->RoRu, QStringLiteral("1000"));
             TypeInto(p->RoIu, QStringLiteral("0.0001"));
         }},
};
} // namespace

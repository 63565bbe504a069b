// Resistive circuits: Ohm's law, parallel and dropping resistors, star-delta, quenching capacitor.
#include "PageCheck.h"

#include "pages/resistive/TCDPage.h"
#include "pages/resistive/TOmPage.h"
#include "pages/resistive/TRDPage.h"
#include "pages/resistive/TRRPage.h"
#include "pages/resistive/TRabcPage.h"

namespace {
const PageCheckRows kRows{
    // Ohm's law works out two fields at once: every pair of the four is left empty in turn.
    {.name = QStringLiteral("TS15 Ohm's law"),
     .make = [] { return new TOmPage; },
     .clearButton = QStringLiteral("OmButton"),
     .units = {QStringLiteral("В"), QStringLiteral("А"), QStringLiteral("Ом"), QStringLiteral("Вт")},
     .values = {QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("40")},
     .solve = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
    {.name = QStringLiteral("TS16 parallel resistors"),
     .make = [] { return new TRRPage; },
     .clearButton = QStringLiteral("RRButton"),
     .units = {QStringLiteral("Ом"), QStringLiteral("Ом"), QStringLiteral("Ом")},
     .values = {QStringLiteral("100"), QStringLiteral("400"), QStringLiteral("80")}},
    {.name = QStringLiteral("TS17 dropping resistor"),
     .make = [] { return new TRDPage; },
     .clearButton = QStringLiteral("RDButton"),
     .units = {QStringLiteral("В"), QStringLiteral("В"), QStringLiteral("А"), QStringLiteral("Ом")},
     .values = {QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("3.5")}},
    {.name = QStringLiteral("TS18 quenching capacitor"),
     .make = [] { return new TCDPage; },
     .clearButton = QStringLiteral("CDButton"),
     .units = {QStringLiteral("А"), QStringLiteral("В"), QStringLiteral("В"), QStringLiteral("Гц"),
               QStringLiteral("мкФ")},
     // C a single digit: typed key by key, a smaller C would leave no root for Un on the way.
     .values = {QStringLiteral("1"), QStringLiteral("186.847849760378"), QStringLiteral("400"), QStringLiteral("50"),
                QStringLiteral("9")}},
    // Star-delta computes a whole group from the other: the delta, then the star, left empty.
    {.name = QStringLiteral("TS21 star-delta"),
     .make = [] { return new TRabcPage; },
     .clearButton = QStringLiteral("RabcButton"),
     .units = {QStringLiteral("Ом"), QStringLiteral("Ом"), QStringLiteral("Ом"), QStringLiteral("Ом"),
               QStringLiteral("Ом"), QStringLiteral("Ом")},
     .values = {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("50"),
                QStringLiteral("33.3333333333333"), QStringLiteral("100")},
     .solve = {{0, 1, 2}, {3, 4, 5}}},
};
} // namespace

// The standard-values page: fields that start empty (the divider's total at 10 кОм), no
// "Очистить", results in its result grids. The nearest values are those of the published E24
// series; the divider's pair is a separate search over every pair of E24 values whose sum lies
// within a factor √10 of the total, ranked by the output's deviation, then by the sum's distance.
#include "PageCheck.h"

#include <QRadioButton>

#include "pages/parts/TPartsPage.h"

namespace {
// The page opens with resistance picked: a row of another quantity picks it first, and its value
// is in that quantity's start unit (нФ, мкГн).
const PageCheckRows kRows{
    {.name = QStringLiteral("TSParts nearest resistance"),
     .make = [] { return new TPartsPage; },
     .group = 0,
     .units = {QStringLiteral("Ом")},
     .values = {QStringLiteral("4700")},
     .solve = {QList<int>{}},
     .startTexts = {QString()},
     .labels = {QStringLiteral("PartsNearest=4,7 кОм"), QStringLiteral("PartsDown=4,7 кОм"),
                QStringLiteral("PartsUp=4,7 кОм"), QStringLiteral("PartsNearestErr=0,00 %"),
                QStringLiteral("PartsDownErr=0,00 %"), QStringLiteral("PartsUpErr=0,00 %")},
     .textFields = {QStringLiteral("PartsExclude")},
     .letterTexts = {QStringLiteral("4к7")}},
    // 2,533 нФ between 2,4 and 2,7: −5,25 % and +6,59 %.
    {.name = QStringLiteral("TSParts nearest capacitance"),
     .make = [] { return new TPartsPage; },
     .group = 0,
     .units = {QStringLiteral("Ом")},
     .values = {QStringLiteral("2.533")},
     .solve = {QList<int>{}},
     .prepare = [](TCalcPage* page) { static_cast<TPartsPage*>(page)->PartsKindC->click(); },
     .startTexts = {QString()},
     .labels = {QStringLiteral("PartsNearest=2,4 нФ"), QStringLiteral("PartsDown=2,4 нФ"),
                QStringLiteral("PartsUp=2,7 нФ"), QStringLiteral("PartsNearestErr=-5,25 %"),
                QStringLiteral("PartsDownErr=-5,25 %"), QStringLiteral("PartsUpErr=+6,59 %")},
     .textFields = {QStringLiteral("PartsExclude")}},
    // 13,3 мкГн between 13 and 15: −2,26 % and +12,78 %.
    {.name = QStringLiteral("TSParts nearest inductance"),
     .make = [] { return new TPartsPage; },
     .group = 0,
     .units = {QStringLiteral("Ом")},
     .values = {QStringLiteral("13.3")},
     .solve = {QList<int>{}},
     .prepare = [](TCalcPage* page) { static_cast<TPartsPage*>(page)->PartsKindL->click(); },
     .startTexts = {QString()},
     .labels = {QStringLiteral("PartsNearest=13 мкГн"), QStringLiteral("PartsDown=13 мкГн"),
                QStringLiteral("PartsUp=15 мкГн"), QStringLiteral("PartsNearestErr=-2,26 %"),
                QStringLiteral("PartsDownErr=-2,26 %"), QStringLiteral("PartsUpErr=+12,78 %")},
     .textFields = {QStringLiteral("PartsExclude")}},
    // 12 V to 5 V under 1 МОм, about 10 кОм: 18 and 13 кОм give 4,995 V (−0,11 %), 31 кОм,
    // 389,2 мкА; each resistor 1 % (5 %) off: 4,937…5,053 V (4,707…5,287 V).
    {.name = QStringLiteral("TSParts divider"),
     .make = [] { return new TPartsPage; },
     .group = 1,
     .units = {QString(), QString(), QStringLiteral("кОм"), QStringLiteral("кОм")},
     .values = {QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("1000"), QStringLiteral("10")},
     .solve = {QList<int>{}},
     .startTexts = {QString(), QString(), QString(), QStringLiteral("10")},
     .labels = {QStringLiteral("PartsR1=18 кОм"), QStringLiteral("PartsR2=13 кОм"),
                QStringLiteral("PartsSum=31,00 кОм"), QStringLiteral("PartsCurrent=389,2 мкА"),
                QStringLiteral("PartsVreal=4,995 В"), QStringLiteral("PartsRatioErr=-0,11 %"),
                QStringLiteral("PartsTol1=4,937 … 5,053 В"), QStringLiteral("PartsTol5=4,707 … 5,287 В")},
     .textFields = {QStringLiteral("PartsExclude")}},
};
} // namespace

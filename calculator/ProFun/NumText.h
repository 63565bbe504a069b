#pragma once
// Number text of the calculator: the general form with at most 15 significant digits and the
// locale's decimal separator, and the matching reader.
#include <QChar>
#include <QString>

// The decimal separator of the user's regional settings (a comma under Russian settings).
QChar DecimalSeparator();

// General form, 15 significant digits rounded to nearest: fixed notation for magnitudes from
// 0.00001 up to 15 integer digits, otherwise d.dddE-n. Trailing zeros and a bare separator are
// dropped, so zero is "0".
QString FloatToText(double value, QChar separator);
QString FloatToText(double value);
// A value rounded to n significant digits (RoundSignificant) in that form; empty for inf and nan,
// a figure a page cannot give.
QString FormatSignificant(int n, double value);

// Reads blanks, sign, digits with at most one separator, an optional exponent, blanks.
// Anything else raises EConvertError naming the text. A value beyond the extended range raises
// it too; one too small for it reads as 0.
long double TextToFloat(const QString& text, QChar separator);
long double TextToFloat(const QString& text);

// Multiplier letters of values written as on a part or a schematic ("4к7", "100н", "2R2"):
// п/p pico, н/n nano, мк/u/µ micro, м/m milli, к/k kilo, М/M mega, Г/G giga, R/Р ×1 and V/В ×1
// (a voltage's letter as its decimal mark, "3V3"). Case
// tells milli from mega (м/М, m/M); the other letters are read in either case.
struct MultiplierLetter {
    int length = 0;   // characters the letter takes (2 for "мк"); 0: no letter here
    int exponent = 0; // power of ten it stands for
};
MultiplierLetter MultiplierAt(const QString& text, qsizetype i);
bool HasMultiplierLetter(const QString& text);

// Reads a number that may carry one multiplier letter, either in place of the separator
// ("4к7", "2R2", "R47") or after the number ("4,7к", "100н"), as the quantity in its base unit.
// Blanks may stand before and after; a number with a letter has no exponent. A text without a
// letter reads as TextToFloat reads it; anything else raises EConvertError naming the text.
long double PrefixedTextToFloat(const QString& text, QChar separator);

// How far a value lies from its target, (value - target) / target in percent with two decimals
// and its sign ("+0,50 %", "-5,26 %"); anything that rounds to zero is "0,00 %". Empty when the
// ratio is not finite (a target of 0).
QString PercentErrorText(double value, double target, QChar separator);
QString PercentErrorText(double value, double target);

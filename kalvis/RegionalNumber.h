#pragma once
// Number reading and number texts of kalvis.
//
// The input boxes are read with "." as decimal mark whatever the regional settings
// (a typed "1,5" reads as 1). Results are written in the regional number format of
// the default QLocale (the user's settings unless a test sets another):
//   PlainText   - shortest text with at most 15 significant digits, no grouping  (18; 1,7; 0,19)
//   RoundedText - rounded to a fixed count of decimals, with digit grouping       (38,47; 0,10)
//                 (0 decimals gives the whole-number text: 570; 1 234)
// A quantity kept as rounded text is used later as the number that text reads back
// as; RoundedNumber::value is that number.

#include <QLocale>
#include <QString>
#include <QStringView>

// Reads the number at the start of a box's text: leading blanks skipped, optional sign,
// digits with at most one ".", optional exponent after E or D (optional sign, digits).
// Blanks between the characters of the number are ignored; reading stops at the first
// other character; no number reads as 0. A magnitude beyond the double range gives
// +-infinity (the caller reports it), a tiny one gives 0.
double ReadBoxNumber(QStringView text);

// Decimal places of the regional "rounded" format.
inline constexpr int kRegionalDecimals = 2;

QString PlainText(double v, const QLocale& locale = QLocale());

struct RoundedNumber {
    QString text; // as shown, regional format with grouping
    double value; // the number the text stands for
};

// Rounds the 15-significant-digit decimal form of v to `decimals` places, an exact
// half going away from zero, and writes it with the locale's separator and grouping.
RoundedNumber RoundedText(double v, int decimals, const QLocale& locale = QLocale());

inline RoundedNumber RoundedText(double v, const QLocale& locale = QLocale())
{
    return RoundedText(v, kRegionalDecimals, locale);
}

inline RoundedNumber WholeText(double v, const QLocale& locale = QLocale()) { return RoundedText(v, 0, locale); }

#pragma once
// The transformer estimate behind the "Вычислить" button: from the core form, the two
// voltages, the load current, the core dimensions and the plate (tape) thickness to the
// load power, the core figures, the verdict and, for a core that will do, the primary
// current, wire sections and diameters and the turns of both windings.
//
// No widgets here: the window passes the texts of its nine boxes and gets the texts of
// its sixteen value labels back.

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// The window's quantities. They keep the values of the last press until the next one.
struct TransformerQuantities {
    int N = 0;                         // core form 1, 2, 3
    double U1 = 0, U2 = 0, I2 = 0;     // V, V, A
    double a = 0, b = 0, c = 0, h = 0; // cm
    double Tl = 0;                     // mm
    double Pn = 0, Pi = 0;             // W
    double Ss = 0, So = 0;             // cm^2 (So as its rounded text reads)
    double kpd = 0, cosFi = 0;
    double I1 = 0;                          // A, as its rounded text reads
    double Bmax = 0, J = 0, Ko = 0, Ks = 0; // T, A/mm^2
    double Ps = 0;                          // W, as its whole-number text reads
    double S1 = 0, S2 = 0, D1 = 0, D2 = 0;  // mm^2, mm, as their rounded texts read
    double dU1 = 0, dU2 = 0;                // per cent
    double W1 = 0, W2 = 0;                  // turns, as their whole-number texts read
};

enum class Verdict {
    Suitable,   // "Подходит": every label filled
    Unsuitable, // "Неподходит": only the load power and the verdict shown
    Failed,     // the inputs allow no result: a message in the verdict label
};

inline constexpr int kBoxCount = 9;         // Text1..Text9
inline constexpr int kValueLabelCount = 16; // Label26..Label41
inline constexpr int kFirstValueLabel = 26;
inline constexpr int kVerdictLabel = 33;

struct TransformerResult {
    std::array<QString, kValueLabelCount> labels; // texts for Label26..Label41
    Verdict verdict = Verdict::Failed;

    const QString& Label(int number) const { return labels[std::size_t(number - kFirstValueLabel)]; }
};

QString SuitableText();   // "Подходит"
QString UnsuitableText(); // "Неподходит"

// One press: reads the boxes (texts of Text1..Text9), updates q and returns the label texts.
TransformerResult CalculateTransformer(const std::array<QString, kBoxCount>& boxes, TransformerQuantities& q,
                                       const QLocale& locale = QLocale());

// Coefficient tables, stepped by the load power Pn: the row with the highest threshold
// that Pn exceeds decides; a load at or below the first threshold takes the first row.
// N must be 1, 2 or 3.
double KpdFor(int N, double Pn);
double CosFiFor(double Pn);
double BmaxFor(int N, double Pn);
double JFor(int N, double Pn);
double KoFor(int N, double Pn);
// Voltage drops (dU1, dU2) in per cent: 0 for a load at or below the first threshold.
std::pair<double, double> VoltageDropsFor(int N, double Pn);
// Stacking factor by thickness; nothing for a thickness the form has no value for.
std::optional<double> KsFor(int N, double Tl);
// The thicknesses a form knows, for messages ("0.08, 0.1, 0.15, 0.2 или 0.35 мм").
QString KnownThicknesses(int N);

#include "TransformerCalc.h"

#include <cmath>
#include <limits>

#include "RegionalNumber.h"

namespace {

constexpr double kDash = std::numeric_limits<double>::quiet_NaN(); // no row for this form

struct LadderRow {
    double threshold; // W; the row applies when Pn is strictly greater
    double value[3];  // forms 1, 2, 3
};

template <std::size_t Rows>
double Ladder(const LadderRow (&rows)[Rows], int N, double Pn)
{
    const int f = N - 1;
    double v = rows[0].value[f]; // a load at or below the first threshold takes the first row
    for (const LadderRow& row : rows)
        if (Pn > row.threshold && !std::isnan(row.value[f]))
            v = row.value[f];
    return v;
}

// The tables keep one row a line.
// clang-format off
constexpr LadderRow kKpd[] = {
    {2, {0.6, 0.6, 0.88}},
    {15, {0.8, 0.8, kDash}},
    {50, {0.9, 0.9, 0.92}},
    {150, {0.93, 0.93, 0.95}},
    {300, {0.95, 0.95, 0.96}},
};

constexpr LadderRow kCosFi[] = {
    {2, {0.9, 0.9, 0.9}},
    {15, {0.93, 0.93, 0.93}},
    {50, {0.95, 0.95, 0.95}},
    {150, {0.95, 0.95, 0.95}},
    {300, {0.94, 0.94, 0.94}},
};

constexpr LadderRow kBmax[] = {
    {5, {1.2, 1.55, 1.7}},
    {15, {1.3, 1.65, kDash}},
    {50, {1.35, kDash, kDash}},
    {150, {kDash, kDash, 1.65}},
    {300, {1.4, kDash, 1.6}},
};

constexpr LadderRow kJ[] = {
    {5, {3.45, 3.6, 4.7}},
    {15, {2.6, 3, kDash}},
    {50, {2.2, 2.5, 3.5}},
    {150, {1.8, 2.3, 3.2}},
    {300, {1.4, 2, 3}},
};

constexpr LadderRow kKo[] = {
    {5, {0.24, 0.2, 0.19}},
    {15, {0.27, 0.27, kDash}},
    {50, {0.29, 0.29, 0.23}},
    {150, {0.31, 0.31, 0.26}},
    {300, {0.34, 0.34, 0.27}},
};

// Voltage drops {dU1, dU2}: shell cores (forms 1 and 2) and the ring core (form 3).
struct DropRow {
    double threshold;
    double dU1, dU2;
};
constexpr DropRow kDropsShell[] = {
    {5, 20, 25}, {15, 13, 18}, {50, 6, 10}, {150, 4.5, 8}, {300, 2, 5},
};
constexpr DropRow kDropsRing[] = {
    {8, 7, 7}, {25, 6, 6}, {60, 5, 5}, {125, 3.5, 3.5}, {250, 2.5, 2.5},
};
// clang-format on

// Figures of the estimate.
// The core is sized for the load power with a reserve of 30 %: Pi = 1.3 × Pn (W).
constexpr double kInputPowerFactor = 1.3;
// π as the ring's window area takes it: So = 3.14 × c × c / 4 (cm²), the circle of diameter c.
constexpr double kRingPi = 3.14;
constexpr int kCircleAreaDivisor = 4;
// The power the core can carry (W) is Ss × So × Bmax × J × Ko × Ks divided by 0.901.
constexpr double kCorePowerDivisor = 0.901;
// Wire diameter in mm from its section in mm²: D = √S × 1.13, that is √(4 / π).
constexpr double kDiameterPerRootSection = 1.13;
// The voltage drops dU1, dU2 are given in per cent.
constexpr int kPerCent = 100;
// Turns per volt times Bmax (T) times Ss (cm²): W = U × (1 − dU/100) / (Bmax × Ss) × 45 + 20.
constexpr int kTurnsPerVoltTeslaCm2 = 45;
// Turns added to each winding.
constexpr int kExtraTurns = 20;

// A press that cannot give results; the message goes into the verdict label.
struct CalcFailure {
    QString message;
};

const QString kOverflow = QStringLiteral("Расчет невозможен: получается слишком большое число.");

// The working precision: 64-bit mantissas; quantities are kept as doubles.
using Wide = long double;

Wide Widen(double v) { return static_cast<Wide>(v); }

double Store(Wide v)
{
    const double d = static_cast<double>(v);
    if (!std::isfinite(d))
        throw CalcFailure{kOverflow};
    return d;
}

double CheckedInput(double v, const char* name)
{
    if (!std::isfinite(v))
        throw CalcFailure{QStringLiteral("Слишком большое число в поле «%1».").arg(QString::fromUtf8(name))};
    return v;
}

} // namespace

QString SuitableText() { return QStringLiteral("Подходит"); }

QString UnsuitableText() { return QStringLiteral("Неподходит"); }

double KpdFor(int N, double Pn) { return Ladder(kKpd, N, Pn); }
double CosFiFor(double Pn) { return Ladder(kCosFi, 1, Pn); }
double BmaxFor(int N, double Pn) { return Ladder(kBmax, N, Pn); }
double JFor(int N, double Pn) { return Ladder(kJ, N, Pn); }
double KoFor(int N, double Pn) { return Ladder(kKo, N, Pn); }

std::pair<double, double> VoltageDropsFor(int N, double Pn)
{
    std::pair<double, double> drops{0.0, 0.0};
    const auto apply = [&](const auto& rows) {
        for (const DropRow& row : rows)
            if (Pn > row.threshold)
                drops = {row.dU1, row.dU2};
    };
    if (N == 3)
        apply(kDropsRing);
    else
        apply(kDropsShell);
    return drops;
}

std::optional<double> KsFor(int N, double Tl)
{
    // Tests in this order, a later match overriding an earlier one; "==" compares the
    // number read with the decimal constant exactly.
    std::optional<double> Ks;
    switch (N) {
    case 1:
        if (Tl >= 0.08 && Tl <= 0.1)
            Ks = 0.73;
        if (Tl > 0.1 && Tl <= 0.2)
            Ks = 0.87;
        if (Tl == 0.35)
            Ks = 0.93;
        break;
    case 2:
        if (Tl == 0.08)
            Ks = 0.87;
        if (Tl == 0.1)
            Ks = 0.87;
        if (Tl == 0.15)
            Ks = 0.9;
        if (Tl == 0.2)
            Ks = 0.91;
        if (Tl == 0.35)
            Ks = 0.93;
        break;
    case 3:
        if (Tl == 0.08)
            Ks = 0.85;
        if (Tl == 0.1)
            Ks = 0.85;
        if (Tl > 0.1)
            Ks = 0.88;
        break;
    default: break;
    }
    return Ks;
}

QString KnownThicknesses(int N)
{
    switch (N) {
    case 1: return QStringLiteral("от 0.08 до 0.2 мм или 0.35 мм");
    case 2: return QStringLiteral("0.08, 0.1, 0.15, 0.2 или 0.35 мм");
    case 3: return QStringLiteral("0.08 мм, 0.1 мм или больше 0.1 мм");
    default: return QString();
    }
}

TransformerResult CalculateTransformer(const std::array<QString, kBoxCount>& boxes, TransformerQuantities& q,
                                       const QLocale& locale)
{
    TransformerResult r;
    auto label = [&r](int number) -> QString& { return r.labels[std::size_t(number - kFirstValueLabel)]; };

    // Reading the boxes.
    const double formRead = ReadBoxNumber(boxes[0]);
    q.U1 = ReadBoxNumber(boxes[1]);
    q.U2 = ReadBoxNumber(boxes[2]);
    q.I2 = ReadBoxNumber(boxes[3]);
    q.a = ReadBoxNumber(boxes[4]);
    q.b = ReadBoxNumber(boxes[5]);
    q.c = ReadBoxNumber(boxes[6]);
    q.h = ReadBoxNumber(boxes[7]);
    q.Tl = ReadBoxNumber(boxes[8]);

    try {
        // Load power: shown whatever happens later.
        CheckedInput(q.U2, "U2");
        CheckedInput(q.I2, "I2");
        q.Pn = Store(Widen(q.U2) * q.I2);
        label(26) = PlainText(q.Pn, locale);

        // The form number rounds to the nearest whole number, a half to the even one.
        const double formRounded = std::isfinite(formRead) ? std::nearbyint(formRead) : 0.0;
        if (formRounded != 1.0 && formRounded != 2.0 && formRounded != 3.0)
            throw CalcFailure{QStringLiteral("Неизвестная форма магнитопровода: введите 1, 2 или 3.")};
        q.N = int(formRounded);

        CheckedInput(q.U1, "U1");
        CheckedInput(q.a, "a");
        CheckedInput(q.b, "b");
        CheckedInput(q.c, "c");
        CheckedInput(q.h, "h");
        CheckedInput(q.Tl, "толщина");

        q.Pi = Store(Widen(kInputPowerFactor) * q.Pn);
        q.Ss = Store(Widen(q.a) * q.b);

        // Window area: a rectangle for the shell cores, a circle of diameter c for the ring.
        const double soExact =
            q.N == 1 || q.N == 2 ? Store(Widen(q.c) * q.h) : Store(Widen(kRingPi) * q.c * q.c / kCircleAreaDivisor);
        const RoundedNumber So = RoundedText(soExact, locale);
        q.So = So.value;

        q.kpd = KpdFor(q.N, q.Pn);
        q.cosFi = CosFiFor(q.Pn);

        const Wide i1Divisor = (Widen(q.U1) * q.kpd) * q.cosFi;
        if (i1Divisor == 0) {
            throw CalcFailure{q.U1 == 0 ? QStringLiteral(
                                  "Напряжение первичной обмотки U1 равно 0: ток первичной обмотки не вычислить.")
                                        : kOverflow};
        }
        const RoundedNumber I1 = RoundedText(Store(Widen(q.Pn) / i1Divisor), locale);
        q.I1 = I1.value;

        q.Bmax = BmaxFor(q.N, q.Pn);
        q.J = JFor(q.N, q.Pn);
        q.Ko = KoFor(q.N, q.Pn);

        const std::optional<double> Ks = KsFor(q.N, q.Tl);
        if (!Ks) {
            throw CalcFailure{QStringLiteral("Толщина %1 мм для формы %2 не предусмотрена: введите %3.")
                                  .arg(PlainText(q.Tl, QLocale::c()))
                                  .arg(q.N)
                                  .arg(KnownThicknesses(q.N))};
        }
        q.Ks = *Ks;

        const RoundedNumber Ps =
            WholeText(Store((((((Widen(q.Ss) * q.So) * q.Bmax) * q.J) * q.Ko) * q.Ks) / kCorePowerDivisor), locale);
        q.Ps = Ps.value;

        // Verdict: the whole-number power of the core against the exact input power.
        if (Widen(q.Ps) - q.Pi <= 0) {
            label(kVerdictLabel) = UnsuitableText();
            r.verdict = Verdict::Unsuitable;
            return r;
        }

        const RoundedNumber S1 = RoundedText(Store(Widen(q.I1) / q.J), locale);
        const RoundedNumber S2 = RoundedText(Store(Widen(q.I2) / q.J), locale);
        q.S1 = S1.value;
        q.S2 = S2.value;
        if (q.S1 < 0 || q.S2 < 0) {
            throw CalcFailure{
                QStringLiteral("Сечение провода получается отрицательным: проверьте знаки напряжений и тока.")};
        }
        const RoundedNumber D1 = RoundedText(Store(std::sqrt(Widen(q.S1)) * kDiameterPerRootSection), locale);
        const RoundedNumber D2 = RoundedText(Store(std::sqrt(Widen(q.S2)) * kDiameterPerRootSection), locale);
        q.D1 = D1.value;
        q.D2 = D2.value;

        std::tie(q.dU1, q.dU2) = VoltageDropsFor(q.N, q.Pn);

        const Wide turnsDivisor = Widen(q.Bmax) * q.Ss;
        if (turnsDivisor == 0) {
            throw CalcFailure{QStringLiteral("Площадь сечения магнитопровода Ss равна 0: число витков не вычислить.")};
        }
        const RoundedNumber W1 = WholeText(
            Store(((Widen(q.U1) * (1 - Widen(q.dU1) / kPerCent)) / turnsDivisor) * kTurnsPerVoltTeslaCm2 + kExtraTurns),
            locale);
        const RoundedNumber W2 = WholeText(
            Store(((Widen(q.U2) * (1 - Widen(q.dU2) / kPerCent)) / turnsDivisor) * kTurnsPerVoltTeslaCm2 + kExtraTurns),
            locale);
        q.W1 = W1.value;
        q.W2 = W2.value;

        label(27) = PlainText(q.Bmax, locale);
        label(28) = PlainText(q.J, locale);
        label(29) = PlainText(q.Ko, locale);
        label(30) = PlainText(q.Ss, locale);
        label(31) = So.text;
        label(32) = Ps.text;
        label(kVerdictLabel) = SuitableText();
        label(34) = PlainText(q.cosFi, locale);
        label(35) = I1.text;
        label(36) = S1.text;
        label(37) = S2.text;
        label(38) = D1.text;
        label(39) = D2.text;
        label(40) = W1.text;
        label(41) = W2.text;
        r.verdict = Verdict::Suitable;
    } catch (const CalcFailure& failure) {
        const QString pn = label(26);
        r.labels = {};
        label(26) = pn;
        label(kVerdictLabel) = failure.message;
        r.verdict = Verdict::Failed;
    }
    return r;
}

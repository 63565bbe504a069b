#include "TCoilPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "ProFun/Errors.h"
#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Zeros.h"
#include "coilexact_formulas.h"
#include "coils_formulas.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum : int { CW, CL, CD, Cd, CH, CLt, kCalCount };
enum : int { ED, Ed, EP, EN, EEps, EF, kExCount };

constexpr FieldRow kCalFields[] = {
    {"CalW", u"Витков пробной обмотки W"},
    {"CalL", u"Измеренная индуктивность", "CalLCB", 'H', 1},
    {"CalD", u"Наружный диаметр D, мм"},
    {"Cald", u"Внутренний диаметр d, мм"},
    {"CalH", u"Высота h, мм"},
    {"CalLt", u"Нужная индуктивность", "CalLtCB", 'H', 1},
};

constexpr FieldRow kExFields[] = {
    {"ExD", u"Диаметр каркаса D, мм"},     {"Exd", u"Диаметр провода по меди d, мм"},
    {"ExP", u"Шаг намотки p, мм"},         {"ExN", u"Число витков N"},
    {"ExEps", u"Проницаемость каркаса ε"}, {"ExF", u"Рабочая частота", "ExFCB", 'F', 2},
};

const QString kPositive = QStringLiteral("Нужно число больше нуля");
const QString kPitchHint = QStringLiteral("0 или пусто: виток к витку, шаг равен диаметру провода");

bool Positive(double x) { return x > 0 && std::isfinite(x); }

// A field's value in base units; nan when it is empty or not a number. Its unit box's factor and
// hint follow the box either way.
double ReadOptional(FieldGroup& fields, int i)
{
    if (fields.Edit(i)->text().isEmpty()) {
        fields.StoreFactor(i);
        return kNaN;
    }
    try {
        return fields.Read(i);
    } catch (const ECalcError&) {
        return kNaN;
    }
}

// A field a result needs: typed in but not a positive number, it is marked.
double ReadPositive(FieldGroup& fields, int i, QString& hint)
{
    const double x = ReadOptional(fields, i);
    if (!fields.Edit(i)->text().isEmpty() && !Positive(x))
        hint = kPositive;
    return x;
}

// A number in the program's number text to n significant digits, or empty when there is none.
QString Significant(double value, int digits) { return FormatSignificant(digits, value); }

// The result rows of a group in the kit's grid: captions at left, values (and errors) beside.
QGridLayout* Results(const std::vector<ResultRow>& rows)
{
    for (const ResultRow& row : rows) {
        QFont bold = row.value->font();
        bold.setBold(true);
        row.value->setFont(bold);
        row.value->setAccessibleName(row.caption->text());
    }
    return ResultGrid(rows, {.horizontalSpacing = 8, .valueWidth = 60, .selectable = true});
}

// One result row of the page: the label's name, its caption, the member that holds it and the one
// that holds its error label when the row has one.
struct ResultEntry {
    const char* name;
    const char16_t* caption;
    QLabel* TCoilPage::*value;
    QLabel* TCoilPage::*error = nullptr;
};

constexpr ResultEntry kCalResults[] = {
    {"CalAL", u"AL, нГн/виток²", &TCoilPage::CalAL},         {"CalAL100", u"AL, мкГн/100 витков", &TCoilPage::CalAL100},
    {"CalMu", u"Проницаемость кольца µ", &TCoilPage::CalMu}, {"CalN", u"Витков для нужной L", &TCoilPage::CalN},
    {"CalNr", u"Округлённо, витков", &TCoilPage::CalNr},     {"CalLr", u"", &TCoilPage::CalLr},
};

constexpr ResultEntry kExResults[] = {
    {"ExL", u"Индуктивность L, мкГн", &TCoilPage::ExL},
    {"ExLSheet", u"Токовый слой, мкГн", &TCoilPage::ExLSheet, &TCoilPage::ExLSheetErr},
    {"ExLApprox", u"Приближённо, мкГн", &TCoilPage::ExLApprox, &TCoilPage::ExLApproxErr},
    {"ExWire", u"Длина провода, м", &TCoilPage::ExWire},
    {"ExRdc", u"R при 20 °C, Ом", &TCoilPage::ExRdc},
    {"ExCs", u"Собственная ёмкость, пФ", &TCoilPage::ExCs},
    {"ExSrf", u"Собственный резонанс, МГц", &TCoilPage::ExSrf},
};

// The rows of a table as labels of a group, each held by its member of the page.
std::vector<ResultRow> MakeRows(TCoilPage* page, QWidget* group, std::span<const ResultEntry> table)
{
    std::vector<ResultRow> rows;
    for (const ResultEntry& entry : table) {
        const QString name = QString::fromLatin1(entry.name), caption = QString::fromUtf16(entry.caption);
        ResultRow row{MakeLabel(group, name + QStringLiteral("Caption"), caption), MakeLabel(group, name)};
        page->*entry.value = row.value;
        if (entry.error) {
            row.error = MakeLabel(group, name + QStringLiteral("Err"));
            row.error->setAccessibleName(QStringLiteral("Погрешность: ") + caption);
            row.error->setMinimumWidth(row.error->fontMetrics().horizontalAdvance(QStringLiteral("+100,00 %")));
            page->*entry.error = row.error;
        }
        rows.push_back(row);
    }
    return rows;
}

// The fields of a group in the kit's column, inputs empty.
QGridLayout* Inputs(const FieldGroup& fields, QLabel* heading = nullptr, int headingRow = 0)
{
    ColumnGrid column({.editWidth = 110, .gap = 2, .verticalSpacing = 1, .stretch = false});
    for (int i = 0; i < fields.Size(); ++i) {
        if (heading && i == headingRow)
            column.AddWide(heading);
        fields.AddTo(column, i, i + 1);
        fields.Edit(i)->clear();
    }
    return column.Finish();
}

void ApplyMarks(FieldGroup& fields, std::span<const QString> hints)
{
    for (int i = 0; i < fields.Size(); ++i)
        fields.Mark(i, hints[i]);
}
} // namespace

TCoilPage::TCoilPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TSCoil"), parent), cal_(this, kCalFields), ex_(this, kExFields),
      CalGB(MakeGroup(this, QStringLiteral("CalGB"), QStringLiteral("Калибровка по пробной обмотке"))),
      CalW(cal_.Edit(CW)), CalL(cal_.Edit(CL)), CalLCB(cal_.Box(CL)), CalD(cal_.Edit(CD)), Cald(cal_.Edit(Cd)),
      CalH(cal_.Edit(CH)), CalLt(cal_.Edit(CLt)), CalLtCB(cal_.Box(CLt)),
      ExGB(MakeGroup(this, QStringLiteral("ExGB"), QStringLiteral("Однослойная катушка: точный расчёт"))),
      ExD(ex_.Edit(ED)), Exd(ex_.Edit(Ed)), ExP(ex_.Edit(EP)), ExN(ex_.Edit(EN)), ExEps(ex_.Edit(EEps)),
      ExF(ex_.Edit(EF)), ExFCB(ex_.Box(EF))
{
    // Calibration: the test winding and the ring, the wanted inductance, then what follows.
    calRows_ = MakeRows(this, CalGB, kCalResults);
    CalLrCaption = calRows_[5].caption;
    CalNr->setWordWrap(true);
    auto* cal = new QVBoxLayout(CalGB);
    cal->addLayout(Inputs(
        cal_, MakeLabel(CalGB, QStringLiteral("CalRingCaption"), QStringLiteral("Кольцо (для µ, можно не заполнять):")),
        CD));
    cal->addSpacing(8);
    cal->addLayout(Results(calRows_));
    cal->addStretch(1);

    // The exact coil: its geometry, former and working frequency, then the results and the warning.
    exRows_ = MakeRows(this, ExGB, kExResults);
    ExP->setPlaceholderText(QStringLiteral("вплотную"));
    const QString epsHint =
        QStringLiteral("1 — воздух; 2,1 — фторопласт; 2,3 — полиэтилен; 2,5 — полистирол; около 4 — стеклотекстолит");
    ex_.Caption(EEps)->setToolTip(epsHint);
    ExEps->setPlaceholderText(QStringLiteral("1 — воздух"));
    ExWarn = MakeLabel(ExGB, QStringLiteral("ExWarn"));
    MarkText(ExWarn, true);
    ExWarn->setWordWrap(true);
    auto* ex = new QVBoxLayout(ExGB);
    ex->addLayout(Inputs(ex_));
    ExEps->setText(QStringLiteral("1"));
    ex->addSpacing(8);
    ex->addLayout(Results(exRows_));
    ex->addWidget(ExWarn);
    ex->addStretch(1);

    ExNote = MakeLabel(this, QStringLiteral("ExNote"),
                       QStringLiteral("L — круглый провод на низкой частоте; на радиочастотах скин-эффект снижает её "
                                      "на 1 % (вплотную) — 4 % (толстый провод вразрядку)."));
    ExNote->setWordWrap(true);

    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    groups->addWidget(CalGB, 1);
    groups->addWidget(ExGB, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    for (QGroupBox* group : {CalGB, ExGB})
        group->layout()->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    layout->addLayout(groups);
    layout->addWidget(ExNote);
    layout->addStretch(1);

    cal_.Connect([this] { CalcCal(); });
    ex_.Connect([this] { CalcEx(); });
    CalcCal();
    CalcEx();
}

std::vector<PageLine> TCoilPage::ResultLines() const
{
    std::vector<PageLine> lines;
    for (const auto* rows : {&calRows_, &exRows_})
        for (const ResultRow& row : *rows) {
            QString value = row.value->text();
            if (value.isEmpty())
                continue;
            if (row.error && !row.error->text().isEmpty())
                value += QStringLiteral(" (") + row.error->text() + u')';
            lines.push_back({row.caption->text(), value, true});
        }
    if (!ExWarn->text().isEmpty())
        lines.push_back({ExWarn->text(), QString(), true});
    return lines;
}

void TCoilPage::CalcCal()
{
    std::array<QString, kCalCount> hints;
    const double W = ReadPositive(cal_, CW, hints[CW]);
    const double L = ReadPositive(cal_, CL, hints[CL]);
    const double D = ReadPositive(cal_, CD, hints[CD]);
    const double d = ReadPositive(cal_, Cd, hints[Cd]);
    const double h = ReadPositive(cal_, CH, hints[CH]);
    const double Lt = ReadPositive(cal_, CLt, hints[CLt]);
    const QString unit = CalLtCB->currentText();
    CalLrCaption->setText(QStringLiteral("L при этих витках, ") + unit);
    CalLr->setAccessibleName(CalLrCaption->text());

    const double al = Positive(W) && Positive(L) ? AlValue(L, W) : kNaN;
    CalAL->setText(Significant(al / kNanohenry, 4));
    CalAL100->setText(Significant(al * 100 * 100 / kMicrohenry, 4));
    if (Positive(D) && Positive(d) && D <= d)
        hints[Cd] = QStringLiteral("Внутренний диаметр не меньше наружного D: такого кольца нет");
    const bool ring = Positive(d) && Positive(h) && Positive(D) && D > d;
    CalMu->setText(Significant(
        Positive(al) && ring ? RectRingPermeability(L, W, D * kMillimetre, d * kMillimetre, h * kMillimetre) : kNaN,
        4));

    const double turns = Positive(al) && Positive(Lt) ? RoundDigits(2, TurnsForInductance(Lt, al)) : kNaN;
    CalN->setText(std::isfinite(turns) ? FloatToText(turns) : QString());
    const double whole = std::isfinite(turns) ? WholeTurns(turns) : kNaN;
    CalLr->setText(Significant(whole * whole * al / cal_.Factor(CLt), 4));
    // Both whole neighbours of the turns found, each with the inductance it gives.
    QStringList neighbours;
    if (std::isfinite(turns)) {
        const double exact = TurnsForInductance(Lt, al);
        for (const double n : {std::floor(exact), std::ceil(exact)})
            if (n >= 1 && (neighbours.isEmpty() || n != std::floor(exact)))
                neighbours << QStringLiteral("%1 → %2 %3")
                                  .arg(FloatToText(n), Significant(n * n * al / cal_.Factor(CLt), 4), unit);
    }
    CalNr->setText(neighbours.join(QStringLiteral("; ")));
    ApplyMarks(cal_, hints);
}

void TCoilPage::CalcEx()
{
    std::array<QString, kExCount> hints;
    const double D = ReadPositive(ex_, ED, hints[ED]);
    const double d = ReadPositive(ex_, Ed, hints[Ed]);
    const double pitch = ReadOptional(ex_, EP);
    const double N = ReadPositive(ex_, EN, hints[EN]);
    const double eps = ExEps->text().isEmpty() ? 1 : ReadOptional(ex_, EEps);
    const double F = ReadOptional(ex_, EF);
    if (!ExF->text().isEmpty() && !(F >= 0))
        hints[EF] = kPositive;
    if (!(eps >= 1 && std::isfinite(eps)))
        hints[EEps] = QStringLiteral("Проницаемость не меньше 1 (1 — воздух)");

    // An empty pitch or 0 is close winding; a pitch smaller than the wire cannot be wound.
    const double p = ExP->text().isEmpty() || pitch == 0 ? d : pitch;
    if (!ExP->text().isEmpty() && !(pitch >= 0 && std::isfinite(pitch)))
        hints[EP] = kPositive;
    else if (Positive(d) && Positive(p) && p < d)
        hints[EP] = QStringLiteral("Шаг меньше диаметра провода: такую катушку не намотать");
    else if (Positive(D) && Positive(d) && p >= std::numbers::pi * (D + d))
        hints[EP] = QStringLiteral("Шаг не меньше длины витка: ёмкость не найти");
    if (Positive(N) && !WholeTurnCount(N))
        hints[EN] = QStringLiteral("Точная L — для целого числа витков от 1 до %1").arg(FloatToText(kMaxExactTurns));

    const bool coil = Positive(D) && Positive(d) && Positive(N) && std::isfinite(p) && p >= d;
    ExactCoilFigures f;
    double approx = kNaN; // uH
    if (coil) {
        f = ExactCoilInPageUnits(D, d, p, N, eps >= 1 ? eps : kNaN);
        try {
            approx = ToDouble(CoilInductance(N, D + d, N * p));
        } catch (const ECalcError&) {
            approx = kNaN;
        }
    }
    ExL->setText(Significant(f.L, 4));
    ExLSheet->setText(Significant(f.sheet, 4));
    ExLSheetErr->setText(Positive(f.L) ? PercentErrorText(f.sheet, f.L) : QString());
    ExLApprox->setText(Significant(approx, 4));
    ExLApproxErr->setText(Positive(f.L) ? PercentErrorText(approx, f.L) : QString());
    ExWire->setText(Significant(f.wire, 3));
    ExRdc->setText(Significant(f.R, 3));
    ExCs->setText(Significant(f.Cs, 3));
    ExSrf->setText(Significant(f.srf, 3));
    const bool above = Positive(F) && Positive(f.srf) && F > 0.7 * f.srf * kMegahertz;
    ExWarn->setText(above ? QStringLiteral("Рабочая частота выше 0,7 частоты собственного резонанса") : QString());
    ApplyMarks(ex_, hints);
    if (hints[EP].isEmpty())
        ExP->setToolTip(kPitchHint);
}

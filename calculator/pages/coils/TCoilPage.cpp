#include "TCoilPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "ProFun/Errors.h"
#include "ProFun/NumText.h"
#include "ProFun/Zeros.h"
#include "coilexact_formulas.h"
#include "coils_formulas.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum : int { CW, CL, CD, Cd, CH, CLt };
enum : int { ED, Ed, EP, EN, EF };

const QStringList kFrequencyItems = {QStringLiteral("Гц"), QStringLiteral("кГц"), QStringLiteral("МГц")};

constexpr FieldRow kCalFields[] = {
    {"CalW", u"Витков пробной обмотки W"},
    {"CalL", u"Измеренная индуктивность", "CalLCB", 'H', 1},
    {"CalD", u"Наружный диаметр D"},
    {"Cald", u"Внутренний диаметр d"},
    {"CalH", u"Высота h"},
    {"CalLt", u"Нужная индуктивность", "CalLtCB", 'H', 1},
};

const FieldRow kExFields[] = {
    {"ExD", u"Диаметр каркаса D, мм"},
    {"Exd", u"Диаметр провода d, мм"},
    {"ExP", u"Шаг намотки p, мм"},
    {"ExN", u"Число витков N"},
    {"ExF", u"Рабочая частота", "ExFCB", 'F', 2, &kFrequencyItems},
};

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

// x rounded to n significant digits, half away from zero, in extended precision.
double RoundSignificant(double x, int n)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const int shift = n - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const long double scale = std::pow(10.0L, static_cast<long double>(std::abs(shift)));
    const long double X = x;
    return static_cast<double>(shift >= 0 ? std::round(X * scale) / scale : std::round(X / scale) * scale);
}

// A result label: the number in the program's number text, or empty when there is none.
void ShowNumber(QLabel* label, double value) { label->setText(std::isfinite(value) ? FloatToText(value) : QString()); }
void ShowSignificant(QLabel* label, double value, int digits)
{
    ShowNumber(label, std::isfinite(value) ? RoundSignificant(value, digits) : kNaN);
}

// A result row: caption at left, the value beside it.
QLabel* AddResult(QGridLayout* grid, QWidget* parent, const char* name, const QString& caption,
                  QLabel** captionOut = nullptr)
{
    const int row = grid->rowCount();
    auto* label = MakeLabel(parent, QStringLiteral("%1Caption").arg(QLatin1String(name)), caption);
    QLabel* value = MakeLabel(parent, QString::fromLatin1(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAccessibleName(caption);
    value->setMinimumWidth(72);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1, 1, 2);
    if (captionOut)
        *captionOut = label;
    return value;
}

// The input rows of a group: caption, edit, unit box when the field has one; a heading, when
// given, stands above the row it names. Inputs start empty.
QGridLayout* InputGrid(const FieldGroup& fields, QLabel* heading = nullptr, int headingRow = 0)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < fields.Size(); ++i) {
        if (heading && i == headingRow)
            grid->addWidget(heading, grid->rowCount(), 0, 1, 3);
        const int row = grid->rowCount();
        fields.Edit(i)->clear();
        fields.Edit(i)->setFixedWidth(72);
        grid->addWidget(fields.Caption(i), row, 0);
        grid->addWidget(fields.Edit(i), row, 1);
        if (QComboBox* box = fields.Box(i)) {
            box->setFixedWidth(62);
            grid->addWidget(box, row, 2);
        }
    }
    grid->setColumnStretch(0, 1);
    return grid;
}
} // namespace

TCoilPage::TCoilPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TSCoil"), parent), cal_(this, kCalFields), ex_(this, kExFields),
      CalGB(MakeGroup(this, QStringLiteral("CalGB"), QStringLiteral("Калибровка по пробной обмотке"))),
      CalW(cal_.Edit(CW)), CalL(cal_.Edit(CL)), CalLCB(cal_.Box(CL)), CalD(cal_.Edit(CD)), Cald(cal_.Edit(Cd)),
      CalH(cal_.Edit(CH)), CalLt(cal_.Edit(CLt)), CalLtCB(cal_.Box(CLt)),
      ExGB(MakeGroup(this, QStringLiteral("ExGB"), QStringLiteral("Однослойная катушка: точный расчёт"))),
      ExD(ex_.Edit(ED)), Exd(ex_.Edit(Ed)), ExP(ex_.Edit(EP)), ExN(ex_.Edit(EN)), ExF(ex_.Edit(EF)), ExFCB(ex_.Box(EF))
{
    // Calibration: the test winding and the ring, the wanted inductance, then what follows.
    QGridLayout* cal = InputGrid(
        cal_,
        MakeLabel(CalGB, QStringLiteral("CalRingCaption"), QStringLiteral("Кольцо, мм (для µ, можно не заполнять):")),
        CD);
    cal->setRowMinimumHeight(cal->rowCount(), 10);
    CalAL = AddResult(cal, CalGB, "CalAL", QStringLiteral("AL, нГн/виток²"));
    CalAL100 = AddResult(cal, CalGB, "CalAL100", QStringLiteral("AL, мкГн/100 витков"));
    CalMu = AddResult(cal, CalGB, "CalMu", QStringLiteral("Проницаемость кольца µ"));
    CalN = AddResult(cal, CalGB, "CalN", QStringLiteral("Витков для нужной L"));
    CalNr = AddResult(cal, CalGB, "CalNr", QStringLiteral("Округлённо, витков"));
    CalLr = AddResult(cal, CalGB, "CalLr", QString(), &CalLrCaption);
    cal->setRowStretch(cal->rowCount(), 1);
    CalGB->setLayout(cal);

    // The exact coil: its geometry and working frequency, then the results and the warning.
    QGridLayout* ex = InputGrid(ex_);
    ExP->setToolTip(QStringLiteral("0 или пусто: виток к витку, шаг равен диаметру провода"));
    ExP->setPlaceholderText(QStringLiteral("вплотную"));
    ex->setRowMinimumHeight(ex->rowCount(), 10);
    ExL = AddResult(ex, ExGB, "ExL", QStringLiteral("Индуктивность L, мкГн"));
    ExLApprox = AddResult(ex, ExGB, "ExLApprox", QStringLiteral("Приближённо, мкГн"));
    ExLApproxErr = AddResult(ex, ExGB, "ExLApproxErr", QStringLiteral("Погрешность приближения"));
    ExWire = AddResult(ex, ExGB, "ExWire", QStringLiteral("Длина провода, м"));
    ExRdc = AddResult(ex, ExGB, "ExRdc", QStringLiteral("R при 20 °C, Ом"));
    ExCs = AddResult(ex, ExGB, "ExCs", QStringLiteral("Собственная ёмкость, пФ"));
    ExSrf = AddResult(ex, ExGB, "ExSrf", QStringLiteral("Собственный резонанс, МГц"));
    ExWarn = MakeLabel(ExGB, QStringLiteral("ExWarn"));
    QPalette red = ExWarn->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    ExWarn->setPalette(red);
    ExWarn->setWordWrap(true);
    ex->addWidget(ExWarn, ex->rowCount(), 0, 1, 3);
    ex->setRowStretch(ex->rowCount(), 1);
    ExGB->setLayout(ex);

    ExNote = MakeLabel(this, QStringLiteral("ExNote"),
                       QStringLiteral("Точно: катушка как токовый слой (коэффициент Нагаоки); поправки на круглый "
                                      "провод и промежутки не учтены (несколько % при малом числе витков "
                                      "вразрядку); приближённая формула верна примерно до 1 % при l/D ≥ 0,4."));
    ExNote->setWordWrap(true);

    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    groups->addWidget(CalGB, 1);
    groups->addWidget(ExGB, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    for (QGroupBox* group : {CalGB, ExGB})
        group->layout()->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(groups);
    layout->addWidget(ExNote);
    layout->addStretch(1);

    cal_.Connect([this] { CalcCal(); });
    ex_.Connect([this] { CalcEx(); });
    CalcCal();
    CalcEx();
}

void TCoilPage::CalcCal()
{
    const double W = ReadOptional(cal_, CW);
    const double L = ReadOptional(cal_, CL);
    const double D = ReadOptional(cal_, CD);
    const double d = ReadOptional(cal_, Cd);
    const double h = ReadOptional(cal_, CH);
    const double Lt = ReadOptional(cal_, CLt);
    CalLrCaption->setText(QStringLiteral("L при этих витках, ") + CalLtCB->currentText());
    CalLr->setAccessibleName(CalLrCaption->text());

    const double al = Positive(W) && Positive(L) ? AlValue(L, W) : kNaN;
    ShowSignificant(CalAL, al * 1e9, 4);
    ShowSignificant(CalAL100, al * 1e10, 4);
    const bool ring = Positive(d) && Positive(h) && Positive(D) && D > d;
    ShowSignificant(CalMu, Positive(al) && ring ? RectRingPermeability(L, W, D * 1e-3, d * 1e-3, h * 1e-3) : kNaN, 4);

    const double turns = Positive(al) && Positive(Lt) ? RoundDigits(2, TurnsForInductance(Lt, al)) : kNaN;
    ShowNumber(CalN, turns);
    const double whole = std::isfinite(turns) ? WholeTurns(turns) : kNaN;
    ShowNumber(CalNr, whole);
    ShowSignificant(CalLr, whole * whole * al / cal_.Factor(CLt), 4);
}

void TCoilPage::CalcEx()
{
    const double D = ReadOptional(ex_, ED);
    const double d = ReadOptional(ex_, Ed);
    const double pitch = ReadOptional(ex_, EP);
    const double N = ReadOptional(ex_, EN);
    const double F = ReadOptional(ex_, EF);

    // An empty pitch or 0 is close winding; a pitch smaller than the wire cannot be wound.
    const double p = ExP->text().isEmpty() || pitch == 0 ? d : pitch;
    const bool coil = Positive(D) && Positive(d) && Positive(N) && std::isfinite(p) && p >= d;
    double L = kNaN, approx = kNaN /* uH */, wire = kNaN, R = kNaN, Cs = kNaN, srf = kNaN;
    if (coil) {
        const double Dm = (D + d) * 1e-3, l = N * p * 1e-3;
        L = SheetInductance(Dm, l, N);
        try {
            approx = ToDouble(CoilInductance(N, D + d, N * p));
        } catch (const ECalcError&) {
            approx = kNaN;
        }
        wire = HelixWireLength(Dm, p * 1e-3, N);
        R = CopperResistance(wire, d * 1e-3);
        Cs = KnightSelfCapacitance(Dm, l, p * 1e-3);
        srf = Positive(L) && Positive(Cs) ? SelfResonance(L, Cs) : kNaN;
    }
    ShowSignificant(ExL, L * 1e6, 4);
    ShowSignificant(ExLApprox, approx, 4);
    ExLApproxErr->setText(Positive(L) ? PercentErrorText(approx, L * 1e6) : QString());
    ShowSignificant(ExWire, wire, 3);
    ShowSignificant(ExRdc, R, 3);
    ShowSignificant(ExCs, Cs * 1e12, 3);
    ShowSignificant(ExSrf, srf * 1e-6, 3);
    const bool above = Positive(F) && Positive(srf) && F > 0.7 * srf;
    ExWarn->setText(above ? QStringLiteral("Рабочая частота выше 0,7 собственного резонанса") : QString());
}

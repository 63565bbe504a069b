#include "TColorLPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ProFun/NumText.h"
#include "ProFun/Pictures.h"
#include "shell/PageText.h"

namespace {
// The value is an inductance in the box's own units; the page reads its characters itself, so the
// units carry no hints and the field takes no multiplier letters.
constexpr UnitRow kValueUnits[] = {{u"мкГн", 1e-6, u""}, {u"мГн", 1e-3, u""}, {u"Гн", 1, u""}, {u"кГн", 1e3, u""}};
constexpr FieldRow kFields[] = {
    {"ColorLEdit1", u"Номинал", "ColorLCB1", 'L', 0, nullptr, kValueUnits},
};
constexpr int kRowY[] = {192, 222, 252, 282};

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QGroupBox* MakeAnswerGroup(QWidget* parent, const QString& name, QLabel* valueCaption, QLabel* value,
                           QLabel* toleranceCaption, QLabel* tolerance)
{
    QGroupBox* box = MakeGroup(parent, name, QStringLiteral("Ответ"));
    box->setLayout(ResultGrid({{valueCaption, value}, {toleranceCaption, tolerance}}, {.valueColumnWidth = 120}));
    return box;
}
} // namespace

TColorLPage::TColorLPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS20"), parent), fields_(this, kFields), PageControl12(new QTabWidget(this)),
      TabSheet30(new QWidget), TabSheet31(new QWidget), ColorLEdit1(fields_.Edit(0)), ColorLCB1(fields_.Box(0))
{
    PageControl12->setObjectName(QStringLiteral("PageControl12"));
    TabSheet30->setObjectName(QStringLiteral("TabSheet30"));
    TabSheet31->setObjectName(QStringLiteral("TabSheet31"));
    PageControl12->addTab(TabSheet30, QStringLiteral("Цвета маркировка -> Номинал"));
    PageControl12->addTab(TabSheet31, QStringLiteral("Номинал -> Цвета маркировка"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 5);
    layout->addWidget(PageControl12);

    for (int k = 1; k <= 10; ++k)
        if (k != 9)
            labels_[k - 1] = MakeLabel(this, QStringLiteral("ColorLLabel%1").arg(k));
    BuildDecoding();
    BuildEncoding();
    for (QWidget* sheet : {TabSheet30, TabSheet31})
        KeepControlsInside(sheet);
}

void TColorLPage::PageOpened() { ResetBandImages(this, QStringLiteral("ColorLImage")); }

std::vector<PageLine> TColorLPage::ResultLines() const
{
    std::vector<PageLine> lines = LabelLines(this, {ColorLLabel(4), ColorLLabel(3), ColorLLabel(8), ColorLLabel(7)});
    for (const BandStrip* strip : {&decodeStrip_, &encodeStrip_})
        for (PageLine& line : BandLines(*strip, this))
            lines.push_back(std::move(line));
    return lines;
}

void TColorLPage::BuildDecoding()
{
    QWidget* sheet = TabSheet30;
    static constexpr std::array<int, 9> kNumbers = {8, 1, 7, 2, 3, 4, 5, 6, 9};
    decodeStrip_ = MakeBandStrip(sheet, QStringLiteral("ColorLImage"), kNumbers, kChokeStripHints);
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        images_[kNumbers[i] - 1] = decodeStrip_.boxes[i];

    for (int row = 1; row <= 4; ++row) {
        QLabel* label = MakeLabel(sheet, QStringLiteral("ColorLL%1").arg(row), QStringLiteral(" %1 Полоса ").arg(row));
        label->setGeometry(16, kRowY[row - 1] - 1, 90, 17);
    }
    const auto addSwatch = [&](const QString& name, BandColour colour, int x, int row) {
        // The Tag is the number in the name, but the "no band" swatch SL41 has Tag 412.
        const int tag = name == QLatin1String("SL41") ? 412 : name.mid(2).toInt();
        auto* swatch = new TColorSwatch(name, tag, colour, false, sheet);
        swatch->move(x, kRowY[row - 1]);
        swatches_.insert(tag, swatch);
        ConnectClick(swatch, [this, tag] { PickColorL(tag); });
    };
    for (int row = 1; row <= 3; ++row)
        for (int c = row == 1 ? 1 : 0; c <= (row == 3 ? 11 : 9); ++c)
            addSwatch(QStringLiteral("SL%1%2").arg(row).arg(c), c <= 9 ? InductorDigitColour(c) : BandColour(c),
                      SwatchX(c), row);
    addSwatch(QStringLiteral("SL41"), NoBand, SwatchX(0), 4);
    addSwatch(QStringLiteral("SL40"), Black, SwatchX(1), 4);
    addSwatch(QStringLiteral("SL410"), Gold, SwatchX(2), 4);
    addSwatch(QStringLiteral("SL411"), Silver, SwatchX(3), 4);

    ColorLLabel(1)->setText(QStringLiteral("Номинал"));
    ColorLLabel(2)->setText(QStringLiteral("Погрешность"));
    ColorLLabel(3)->setText(QStringLiteral("20%"));
    ColorLGB1 = MakeAnswerGroup(sheet, QStringLiteral("ColorLGB1"), ColorLLabel(1), ColorLLabel(4), ColorLLabel(2),
                                ColorLLabel(3));
    ColorLGB1->setGeometry(410, 186, 270, 76);
    ColorLButton1 = MakeClearButton(sheet, QStringLiteral("ColorLButton1"));
    ColorLButton1->setGeometry(410, 276, 100, 26);
    ConnectClick(ColorLButton1, [this] { ClearColorL(); });
}

void TColorLPage::BuildEncoding()
{
    QWidget* sheet = TabSheet31;
    static constexpr std::array<int, 9> kNumbers = {10, 13, 12, 14, 15, 16, 17, 18, 11};
    encodeStrip_ = MakeBandStrip(sheet, QStringLiteral("ColorLImage"), kNumbers, kChokeStripHints);
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        images_[kNumbers[i] - 1] = encodeStrip_.boxes[i];

    ColorLEdit1->setMaxLength(3);
    ColorLCB2 = new QComboBox(sheet);
    ColorLCB2->setObjectName(QStringLiteral("ColorLCB2"));
    ColorLCB2->addItems({QStringLiteral("20%"), QStringLiteral("20%"), QStringLiteral("10%"), QStringLiteral("5%")});
    ColorLCB2->setCurrentIndex(0);
    QLabel* toleranceCaption = ColorLLabel(10);
    toleranceCaption->setText(QStringLiteral("Допуск"));
    toleranceCaption->setBuddy(ColorLCB2);

    ColorLLabel(6)->setText(QStringLiteral("Номинал"));
    ColorLLabel(5)->setText(QStringLiteral("Погрешность"));
    ColorLLabel(7)->setText(QStringLiteral("20%"));
    ColorLGB2 = MakeAnswerGroup(sheet, QStringLiteral("ColorLGB2"), ColorLLabel(6), ColorLLabel(8), ColorLLabel(5),
                                ColorLLabel(7));
    ColorLButton2 = MakeClearButton(sheet, QStringLiteral("ColorLButton2"));

    ColumnGrid inputColumn({.editWidth = 110});
    fields_.AddTo(inputColumn);
    toleranceCaption->setParent(sheet);
    inputColumn.AddRow(toleranceCaption, ColorLCB2);
    QGridLayout* inputs = inputColumn.Finish();
    auto* right = new QVBoxLayout;
    right->addWidget(ColorLGB2);
    right->addSpacing(12);
    right->addWidget(ColorLButton2, 0, Qt::AlignLeft);
    right->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(40);
    lower->addLayout(inputs);
    lower->addLayout(right, 1);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 156, 16, 8);
    column->addLayout(lower);

    fields_.Connect([this] { EncodeColorL(); });
    ConnectUnitBox(ColorLCB2, [this] { EncodeColorL(); });
    ConnectClick(ColorLButton2, [this] { ClearColorLMark(); });
}

void TColorLPage::PickColorL(int tag)
{
    State& s = state_;
    const InductorPick pick = InductorPickOf(tag);
    const ColourRow& colour = Colour(pick.colour);
    switch (pick.role) {
    case PickRole::Digit1: s.digit1 = QString::number(colour.digit); break;
    case PickRole::Digit2: s.digit2 = QString::number(colour.digit); break;
    case PickRole::Multiplier: s.code = pick.code; break;
    case PickRole::Tolerance: s.tolerance = QString::fromUtf16(colour.chokeTolerance); break;
    default: break;
    }
    if (pick.role != PickRole::None)
        ShowBand(decodeStrip_.Band(pick.band), pick.colour);

    const bool marked = s.tolerance == QLatin1String("5%") || s.tolerance == QLatin1String("10%");
    ColorLLabel(3)->setText(marked ? s.tolerance : QStringLiteral("20%"));
    if (s.digit1.isEmpty() || s.digit2.isEmpty())
        return;
    s.value = (s.digit1 + s.digit2).toInt();
    if (const ChokeScale& scale = kChokeScales[s.code]; scale.unit >= 0)
        ScaleColorL(QString::fromUtf16(kInductanceUnits[scale.unit]), scale.factor);
    ColorLLabel(4)->setText(FloatToText(s.value) + u' ' + s.unit);
}

void TColorLPage::ScaleColorL(const QString& unit, long double factor)
{
    state_.unit = unit;
    state_.value = ToDouble(XFloat(state_.value) * XFloat(factor));
}

void TColorLPage::ClearColorL()
{
    State& s = state_;
    s.value = 0;
    s.digit1.clear();
    s.digit2.clear();
    s.code = 0;
    s.unit.clear();
    s.tolerance = QStringLiteral("20%");
    for (int k = 1; k <= 4; ++k)
        ShowBand(ColorLImage(k), NoBand);
    ColorLLabel(4)->clear();
    ColorLLabel(3)->setText(QStringLiteral("20%"));
}

void TColorLPage::EncodeColorL()
{
    State& s = state_;
    const QString text = ColorLEdit1->text().left(3);
    const char16_t sep = DecimalSeparator().unicode();
    if (!InductorMarkAccepted(View(text), sep))
        return;
    ColorLLabel(7)->setText(ColorLCB2->currentText());
    ColorLLabel(8)->setText(text.isEmpty() ? QString() : text + u' ' + ColorLCB1->currentText());
    s.mark = EncodeInductorMark(View(text), sep, ColorLCB1->currentIndex(), s.mark);
    if (s.mark.outOfRange)
        ColorLLabel(8)->setText(QStringLiteral("Выход за пределы"));

    // Each digit is read as an integer: a sign let through by the cleaning is refused there, and
    // the bands from it on stay as they were.
    const auto digitCode = [](char16_t c) {
        const int d = DigitOf(c);
        if (d < 0)
            throw EInvalidInteger(QString(QChar(c)).toStdString());
        return d;
    };
    if (s.mark.d1)
        ShowColorLBand(ColorLImage(13), digitCode(s.mark.d1));
    if (s.mark.d2)
        ShowColorLBand(ColorLImage(14), digitCode(s.mark.d2));
    // A value the unit cannot hold has no multiplier band: the body stays bare there.
    if (s.mark.outOfRange)
        ShowBand(ColorLImage(15), NoBand);
    else
        ShowColorLBand(ColorLImage(15), s.mark.multiplier);
    static constexpr BandColour kFourth[] = {NoBand, Black, Silver, Gold};
    if (const int index = ColorLCB2->currentIndex(); index >= 0 && index < 4)
        ShowBand(ColorLImage(16), kFourth[index]);
}

void TColorLPage::ShowColorLBand(QLabel* box, int code)
{
    if (const BandColour c = InductorCodeColour(code); c != NoBand)
        ShowBand(box, c);
}

void TColorLPage::ClearColorLMark()
{
    state_.mark = {};
    // An ordinary change of the field: it is cleaned to "0" and evaluated.
    const bool wasEmpty = ColorLEdit1->text().isEmpty();
    ColorLEdit1->setText(QString());
    if (wasEmpty)
        EditChange(ColorLEdit1, EditKind::Number, [this] { EncodeColorL(); });
    ColorLCB2->setCurrentIndex(0);
    ColorLCB1->setCurrentIndex(0);
    ColorLLabel(8)->clear();
    ColorLLabel(7)->setText(QStringLiteral("20%"));
    for (int k = 13; k <= 18; ++k)
        ShowBand(ColorLImage(k), NoBand);
}

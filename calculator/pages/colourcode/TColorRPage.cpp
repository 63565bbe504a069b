#include "TColorRPage.h"

#include <QButtonGroup>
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
#include "ProFun/Units.h"

namespace {
// The value is a resistance in the box's own units; the page reads its characters itself, so the
// units carry no hints and the field takes no multiplier letters.
constexpr UnitRow kValueUnits[] = {{u"Ом", 1, u""}, {u"кОм", 1e3, u""}, {u"МОм", 1e6, u""}, {u"ГОм", 1e9, u""}};
constexpr FieldRow kFields[] = {
    {"E1", u"Номинал", "ColorRCB2", 'R', 0, nullptr, kValueUnits},
};
constexpr int kRowY[] = {162, 192, 222, 252, 282, 309};

// The answer group: captions at left, answers at right.
QGroupBox* MakeAnswerGroup(QWidget* parent, const QString& name, const std::array<QLabel*, 6>& labels)
{
    QGroupBox* box = MakeGroup(parent, name, QStringLiteral("Ответ"));
    for (int i = 0; i < 3; ++i) {
        labels[i]->setParent(box);
        labels[i + 3]->setParent(box);
    }
    box->setLayout(ResultGrid({{labels[0], labels[3]}, {labels[1], labels[4]}, {labels[2], labels[5]}},
                              {.valueColumnWidth = 120}));
    return box;
}
} // namespace

TColorRPage::TColorRPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS19"), parent), fields_(this, kFields), PageControl13(new QTabWidget(this)),
      TabSheet32(new QWidget), TabSheet33(new QWidget), E1(fields_.Edit(0)), ColorRCB2(fields_.Box(0))
{
    PageControl13->setObjectName(QStringLiteral("PageControl13"));
    TabSheet32->setObjectName(QStringLiteral("TabSheet32"));
    TabSheet33->setObjectName(QStringLiteral("TabSheet33"));
    PageControl13->addTab(TabSheet32, QStringLiteral("Цвета маркировка -> Номинал"));
    PageControl13->addTab(TabSheet33, QStringLiteral("Номинал -> Цвета маркировка"));
    // The inner page control fills the page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 5);
    layout->addWidget(PageControl13);

    BuildDecoding();
    BuildEncoding();
    for (QWidget* sheet : {TabSheet32, TabSheet33})
        KeepControlsInside(sheet);
    ResetColorR();
    LayOutRows(state_.bandCount);
}

void TColorRPage::PageOpened() { ResetBandImages(this, QStringLiteral("ColorRImage")); }

std::vector<PageLine> TColorRPage::ResultLines() const
{
    std::vector<PageLine> lines = LabelLines(this, {ColorRLabel(10), ColorRLabel(11), ColorRLabel(12), L10, L11, L12});
    for (const BandStrip* strip : {&decodeStrip_, &encodeStrip_})
        for (PageLine& line : BandLines(*strip, this))
            lines.push_back(std::move(line));
    return lines;
}

void TColorRPage::BuildDecoding()
{
    QWidget* sheet = TabSheet32;
    decodeStrip_ =
        MakeBandStrip(sheet, QStringLiteral("ColorRImage"), {8, 1, 7, 2, 3, 4, 5, 6, 9}, kResistorStripHints);
    static constexpr std::array<int, 9> kNumbers = {8, 1, 7, 2, 3, 4, 5, 6, 9};
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        images_[kNumbers[i] - 1] = decodeStrip_.boxes[i];

    for (int k = 1; k <= 12; ++k)
        labels_[k - 1] = MakeLabel(sheet, QStringLiteral("ColorRLabel%1").arg(k));
    for (int row = 1; row <= 6; ++row) {
        QLabel* label = ColorRLabel(row);
        label->setText(QStringLiteral(" %1 Полоса ").arg(row));
        label->setGeometry(16, kRowY[row - 1] - 1, 90, 17);
    }

    const auto addSwatch = [&](int row, const QString& digits, BandColour colour, int x) {
        const QString name = QStringLiteral("SR%1%2").arg(row).arg(digits);
        auto* swatch = new TColorSwatch(name, name.mid(2).toInt(), colour, row >= 4, sheet);
        swatch->move(x, kRowY[row - 1]);
        swatches_.insert(swatch->Tag(), swatch);
        const int tag = swatch->Tag();
        ConnectClick(swatch, [this, tag] { PickColorR(tag); });
    };
    // Rows 1..4: the colour grid, each colour in its digit's column, gold and silver after white.
    for (int row = 1; row <= 4; ++row)
        for (int c = row == 1 ? 1 : 0; c <= (row <= 2 ? 9 : 11); ++c)
            addSwatch(row, QString::number(c), static_cast<BandColour>(c), SwatchX(c));
    for (int i = 0; i < static_cast<int>(kToleranceRow.size()); ++i)
        addSwatch(5, QString::number(i), kToleranceRow[i], SwatchX(i));
    for (int i = 0; i < static_cast<int>(kTcrRow.size()); ++i)
        addSwatch(6, QString::number(i), kTcrRow[i], SwatchX(i));

    const RadioGroup bands = MakeBandCountGroup(sheet, QStringLiteral("ColorRRG1"));
    ColorRRG1 = bands.box;
    bandsGroup_ = bands.buttons;
    ColorRRG1->setGeometry(410, 156, 270, 52);
    ConnectRadioGroup(bandsGroup_, [this] { ColorRBandsChanged(); });

    ColorRLabel(7)->setText(QStringLiteral("Номинал"));
    ColorRLabel(8)->setText(QStringLiteral("Погрешность"));
    ColorRLabel(9)->setText(QStringLiteral("ТКС"));
    ColorRGB2 = MakeAnswerGroup(
        sheet, QStringLiteral("ColorRGB2"),
        {ColorRLabel(7), ColorRLabel(8), ColorRLabel(9), ColorRLabel(10), ColorRLabel(11), ColorRLabel(12)});
    ColorRGB2->setGeometry(410, 216, 270, 100);

    ColorRButton = MakeClearButton(sheet, QStringLiteral("ColorRButton"));
    ColorRButton->setGeometry(410, 326, 100, 26);
    ConnectClick(ColorRButton, [this] { ClearColorR(); });
}

void TColorRPage::LayOutRows(int bandCount)
{
    const bool four = bandCount == 1;
    Swatch(310)->setVisible(four);
    Swatch(311)->setVisible(four);
    for (int tag : {40, 43, 44, 49})
        Swatch(tag)->setVisible(!four);
    // With 4 bands row 4 is the tolerance row of eight colours, packed from the left.
    static constexpr int kTolerance4[] = {41, 42, 45, 46, 47, 48, 410, 411};
    for (int i = 0; i < 8; ++i) {
        const int tag = kTolerance4[i];
        const int column = tag >= 410 ? tag - 400 : tag - 40;
        Swatch(tag)->move(SwatchX(four ? i : column), kRowY[3]);
    }
    for (int i = 0; i < static_cast<int>(kToleranceRow.size()); ++i)
        Swatch(50 + i)->setVisible(!four);
    for (int i = 0; i < static_cast<int>(kTcrRow.size()); ++i)
        Swatch(60 + i)->setVisible(bandCount == 3);
    ColorRLabel(5)->setVisible(!four);
    ColorRLabel(6)->setVisible(bandCount == 3);
}

void TColorRPage::ColorRBandsChanged()
{
    const int index = bandsGroup_->checkedId();
    ResetColorR();
    state_.bandCount = index + 1;
    LayOutRows(state_.bandCount);
}

void TColorRPage::PickColorR(int tag)
{
    State& s = state_;
    const ResistorPick pick = ResistorPickOf(s.bandCount, tag);
    const ColourRow& colour = Colour(pick.colour);
    switch (pick.role) {
    case PickRole::Digit1: s.digit1 = colour.digit; break;
    case PickRole::Digit2: s.digit2 = colour.digit; break;
    case PickRole::Digit3: s.digit3 = colour.digit; break;
    case PickRole::Multiplier: s.exponent = colour.exponent; break;
    case PickRole::Tolerance: s.tolerance = QString::fromUtf16(colour.tolerance); break;
    case PickRole::Tcr: s.tcr = QString::fromUtf16(colour.tcr); break;
    case PickRole::None: break;
    }
    if (pick.role != PickRole::None)
        ShowBand(decodeStrip_.Band(pick.band), pick.colour);
    if (!s.tolerance.isEmpty())
        ColorRLabel(11)->setText(s.tolerance);
    if (!s.tcr.isEmpty())
        ColorRLabel(12)->setText(s.tcr);
    ColorRLabel(10)->setText(ColorRValueText());
}

QString TColorRPage::ColorRValueText()
{
    State& s = state_;
    const int n = s.bandCount == 1 ? s.digit1 * 10 + s.digit2 : s.digit1 * 100 + s.digit2 * 10 + s.digit3;
    const BandValue v = ResistorBandValue(n, s.exponent, s.bandCount == 1);
    if (v.unit >= 0)
        s.unit = QString::fromUtf16(kResistanceUnits[v.unit]);
    s.value = v.value;
    return FloatToText(s.value) + u' ' + s.unit;
}

void TColorRPage::ResetColorR()
{
    State& s = state_;
    s.tolerance.clear();
    s.tcr.clear();
    s.unit.clear();
    s.digit1 = s.digit2 = s.digit3 = 0;
    s.exponent = kNoExponent;
    s.value = 0;
    for (int band = 1; band <= 6; ++band)
        ShowBand(decodeStrip_.Band(band), NoBand);
    for (int k : {10, 11, 12})
        ColorRLabel(k)->clear();
    ColorRLabel(5)->hide();
    ColorRLabel(6)->hide();
    for (int i = 0; i < static_cast<int>(kToleranceRow.size()); ++i)
        Swatch(50 + i)->hide();
    for (int i = 0; i < static_cast<int>(kTcrRow.size()); ++i)
        Swatch(60 + i)->hide();
}

void TColorRPage::ClearColorR()
{
    ResetColorR();
    // Back to "4": from "5" or "6" this runs ColorRBandsChanged and so the 4-band layout.
    bandsGroup_->button(0)->setChecked(true);
}

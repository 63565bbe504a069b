// The value-to-colours side of the resistor colour-code page.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/NumText.h"
#include "ProFun/Units.h"
#include "TColorRPage.h"

namespace {
QComboBox* MakeListBox(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(0);
    return box;
}

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
} // namespace

void TColorRPage::BuildEncoding()
{
    QWidget* sheet = TabSheet33;
    encodeStrip_ =
        MakeBandStrip(sheet, QStringLiteral("ColorRImage"), {10, 13, 12, 14, 15, 16, 17, 18, 11}, kResistorStripHints);
    static constexpr std::array<int, 9> kNumbers = {10, 13, 12, 14, 15, 16, 17, 18, 11};
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        images_[kNumbers[i] - 1] = encodeStrip_.boxes[i];

    // The value is empty at start; at most four characters.
    E1->setMaxLength(4);
    E1->setText(QString());
    ColorRCB3 =
        MakeListBox(sheet, QStringLiteral("ColorRCB3"),
                    {QStringLiteral("10%"), QStringLiteral("5%"), QStringLiteral("2%"), QStringLiteral("1%"),
                     QStringLiteral("0.5%"), QStringLiteral("0.25%"), QStringLiteral("0.1%"), QStringLiteral("0.05%")});
    ColorRCB4 = MakeListBox(sheet, QStringLiteral("ColorRCB4"),
                            {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                             QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")});
    ColorRCB4->setEnabled(false);
    auto* toleranceCaption = MakeLabel(sheet, QStringLiteral("ColorRCB3Label"), QStringLiteral("Допуск"));
    toleranceCaption->setBuddy(ColorRCB3);
    auto* tcrCaption = MakeLabel(sheet, QStringLiteral("ColorRCB4Label"), QStringLiteral("ТКС"));
    tcrCaption->setBuddy(ColorRCB4);

    const RadioGroup marks = MakeBandCountGroup(sheet, QStringLiteral("ColorRRG2"));
    ColorRRG2 = marks.box;
    markGroup_ = marks.buttons;

    L7 = MakeLabel(sheet, QStringLiteral("L7"), QStringLiteral("Номинал"));
    L8 = MakeLabel(sheet, QStringLiteral("L8"), QStringLiteral("Погрешность"));
    L9 = MakeLabel(sheet, QStringLiteral("L9"), QStringLiteral("ТКС"));
    L10 = MakeLabel(sheet, QStringLiteral("L10"));
    L11 = MakeLabel(sheet, QStringLiteral("L11"));
    L12 = MakeLabel(sheet, QStringLiteral("L12"));
    ColorRGB3 = MakeGroup(sheet, QStringLiteral("ColorRGB3"), QStringLiteral("Ответ"));
    ColorRGB3->setLayout(ResultGrid({{L7, L10}, {L8, L11}, {L9, L12}}, {.valueColumnWidth = 120}));
    ColorRButton1 = MakeClearButton(sheet, QStringLiteral("ColorRButton1"));

    // Below the strip: value, unit, tolerance and TCR at left; band count; answer and clear at right.
    ColumnGrid inputColumn({.editWidth = 110});
    fields_.AddTo(inputColumn);
    inputColumn.AddRow(toleranceCaption, ColorRCB3);
    inputColumn.AddRow(tcrCaption, ColorRCB4);
    QGridLayout* inputs = inputColumn.Finish();
    auto* right = new QVBoxLayout;
    right->addWidget(ColorRGB3);
    right->addSpacing(12);
    right->addWidget(ColorRButton1, 0, Qt::AlignLeft);
    right->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(ColorRRG2);
    middle->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(24);
    lower->addLayout(inputs);
    lower->addLayout(middle);
    lower->addLayout(right, 1);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 156, 16, 8);
    column->addLayout(lower);

    fields_.Connect([this] { CalcColorRMark(); });
    for (QComboBox* box : {ColorRCB3, ColorRCB4})
        ConnectUnitBox(box, [this] { CalcColorRMark(); });
    ConnectRadioGroup(markGroup_, [this] { CalcColorRMark(); });
    ConnectClick(ColorRButton1, [this] { ClearColorRMark(); });
}

void TColorRPage::CalcColorRMark()
{
    State& s = state_;
    const int unit = static_cast<int>(kResistanceUnitItems.indexOf(ColorRCB2->currentText()));
    s.unitExponent = 3 * std::max(unit, 0);
    s.mode = markGroup_->checkedId() + 1;
    ColorRCB4->setEnabled(s.mode == 3);
    for (QWidget* w : {static_cast<QWidget*>(E1), static_cast<QWidget*>(ColorRCB2), static_cast<QWidget*>(ColorRCB3)})
        w->setEnabled(true);
    if (!E1->text().isEmpty())
        EncodeColorR();
}

void TColorRPage::EncodeColorR()
{
    State& s = state_;
    const QString text = E1->text().left(4);
    const char16_t sep = DecimalSeparator().unicode();
    if (!ResistorMarkAccepted(View(text), sep))
        return;
    const ResistorMark mark = EncodeResistorMark(View(text), sep, s.mode, s.unitExponent, s.mark);
    if (mark.mode != s.mode) {
        // The other band count: setting the selector evaluates the page again, nested, with the
        // same outcome as this run.
        s.mode = mark.mode;
        markGroup_->button(mark.mode - 1)->setChecked(true);
    }
    s.mark = mark;

    L10->setText(E1->text() + u' ' + ColorRCB2->currentText());
    L11->setText(ColorRCB3->currentText());
    L12->setText(s.mode == 3 ? ColorRCB4->currentText() : QString());

    const auto showDigit = [](QLabel* box, char16_t c) {
        if (const int d = DigitOf(c); d >= 0)
            ShowBand(box, ResistorDigitColour(d));
    };
    const auto showCode = [](QLabel* box, int code) {
        if (const BandColour c = ResistorCodeColour(code); c != NoBand)
            ShowBand(box, c);
    };
    const BandColour tolerance = ColourOfTolerance(View(ColorRCB3->currentText()));
    showDigit(ColorRImage(13), mark.b1);
    showDigit(ColorRImage(14), mark.b2);
    if (s.mode == 1) {
        showCode(ColorRImage(15), mark.multiplier);
        ShowBand(ColorRImage(16), tolerance);
        ShowBand(ColorRImage(17), NoBand);
        ShowBand(ColorRImage(18), NoBand);
    } else {
        showDigit(ColorRImage(15), mark.b3);
        showCode(ColorRImage(16), mark.multiplier);
        ShowBand(ColorRImage(17), tolerance);
        ShowBand(ColorRImage(18), ColorRCB4->isEnabled() ? ColourOfTcr(View(ColorRCB4->currentText())) : NoBand);
    }
}

void TColorRPage::ClearColorRMark()
{
    State& s = state_;
    s.mode = 0;
    s.unitExponent = 0;
    s.mark = {};
    // An ordinary change of the field: it is cleaned to "0" and evaluated.
    const bool wasEmpty = E1->text().isEmpty();
    E1->setText(QString());
    if (wasEmpty)
        EditChange(E1, EditKind::Number, [this] { CalcColorRMark(); });
    for (QComboBox* box : {ColorRCB2, ColorRCB3, ColorRCB4})
        box->setCurrentIndex(0);
    for (int k = 13; k <= 18; ++k)
        ShowBand(ColorRImage(k), NoBand);
    for (QLabel* answer : {L10, L11, L12})
        answer->clear();
}

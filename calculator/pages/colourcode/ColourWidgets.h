#pragma once
// What both colour-code pages are built from: the colour swatches (small filled rectangles that
// pick a band with any mouse button) and the strip of band pictures that draws a resistor or a
// choke, all in the colours of the one colour table.
#include <QAbstractButton>
#include <QColor>

#include <array>

#include "colourcode_formulas.h"
#include "shell/TCalcPage.h"
#include "shell/PageKit.h"

class QLabel;

class TColorSwatch final : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag CONSTANT)
public:
    // A 20x15 swatch filled with the colour's swatch fill (its lower-row fill when lowerRow), the
    // colour's name as its hint.
    TColorSwatch(const QString& name, int tag, BandColour colour, bool lowerRow, QWidget* parent);

    int Tag() const { return tag_; }
    BandColour Colour() const { return colour_; }
    QColor Fill() const;
    QSize sizeHint() const override { return {20, 15}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Any mouse button picks the colour at once, on the press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tag_;
    BandColour colour_;
    bool lowerRow_;
};

// The strip of nine picture boxes, left to right: left end cap, band 1, bare body segment,
// bands 2..6, right end cap. `numbers` are the boxes' numbers after the prefix, in strip order.
struct BandStrip {
    std::array<QLabel*, 9> boxes{};
    QLabel* Band(int band) const; // band 1..6
};
BandStrip MakeBandStrip(QWidget* parent, const QString& prefix, const std::array<int, 9>& numbers,
                        const std::array<const char16_t*, 9>& hints);

// The bands the strip draws now, by their hint and colour name ("Первое кольцо: Коричневый");
// nothing when the strip is not shown on the page.
std::vector<PageLine> BandLines(const BandStrip& strip, const QWidget* page);
// The radio group "Количество точек или полос": the items "4", "5", "6" side by side, "4" checked.
RadioGroup MakeBandCountGroup(QWidget* parent, const QString& name);

// A sheet whose controls stand at fixed places asks for the room they take, so that a short page
// area scrolls rather than cutting them off.
void KeepControlsInside(QWidget* sheet);

// Loads a colour's band picture into a box.
void ShowBand(QLabel* box, BandColour colour);

// The hints of the resistor's strip positions; the choke's differ from band 4 on.
extern const std::array<const char16_t*, 9> kResistorStripHints;
extern const std::array<const char16_t*, 9> kChokeStripHints;

// Grid column of a swatch colour: digits at their digit, gold 10, silver 11.
inline int SwatchX(int column) { return 115 + 22 * column; }

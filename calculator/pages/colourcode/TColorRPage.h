#pragma once
// Resistor colour code: colours to value (swatch rows for 4, 5 or 6 bands) and value to colours
// (a typed value of at most four characters drawn as bands, switching between 4 and 5 bands by
// itself where the value needs it).
#include <QHash>
#include <QString>

#include <array>

#include "ColourWidgets.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TColorRPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TColorRPage(QWidget* parent = nullptr);

    void PageOpened() override;
    std::vector<const FieldGroup*> ExportGroups() const override { return {&fields_}; }
    // The answers and the colour of every band drawn, by name.
    std::vector<PageLine> ResultLines() const override;

    // Colours to value.
    void ColorRBandsChanged();
    void PickColorR(int tag);
    QString ColorRValueText();
    void ResetColorR();
    void ClearColorR();
    // Value to colours.
    void CalcColorRMark();
    void EncodeColorR();
    void ClearColorRMark();

    QLabel* ColorRImage(int k) const { return images_[k - 1]; } // ColorRImage1..ColorRImage18
    TColorSwatch* Swatch(int tag) const { return swatches_.value(tag); }
    QLabel* ColorRLabel(int k) const { return labels_[k - 1]; } // ColorRLabel1..ColorRLabel12

private:
    // The value field and its unit box, built by the page kit. The page does not solve for one
    // empty field, so it reports no group to the check of such pages (FieldGroups stays empty).
    FieldGroup fields_;

public:
    QTabWidget* PageControl13;
    QWidget* TabSheet32;
    QWidget* TabSheet33;

    QGroupBox* ColorRRG1;
    QGroupBox* ColorRGB2;
    QPushButton* ColorRButton;

    QLineEdit* E1;
    QComboBox* ColorRCB2;
    QComboBox* ColorRCB3;
    QComboBox* ColorRCB4;
    QGroupBox* ColorRRG2;
    QGroupBox* ColorRGB3;
    QLabel* L7;
    QLabel* L8;
    QLabel* L9;
    QLabel* L10;
    QLabel* L11;
    QLabel* L12;
    QPushButton* ColorRButton1;

private:
    void BuildDecoding();
    void BuildEncoding();
    void LayOutRows(int bandCount);

    std::array<QLabel*, 18> images_{};
    std::array<QLabel*, 12> labels_{};
    BandStrip decodeStrip_;
    BandStrip encodeStrip_;
    QHash<int, TColorSwatch*> swatches_;
    QButtonGroup* bandsGroup_ = nullptr; // ColorRRG1's items
    QButtonGroup* markGroup_ = nullptr;  // ColorRRG2's items

    struct State {
        // Colours to value.
        int bandCount = 1; // 1: 4 bands, 2: 5 bands, 3: 6 bands
        int digit1 = 0, digit2 = 0, digit3 = 0;
        int exponent = kNoExponent; // multiplier as a power of ten; kNoExponent: not chosen
        QString tolerance, tcr, unit;
        double value = 0;
        // Value to colours.
        int mode = 1;         // 1: 4 bands, 2: 5 bands, 3: 6 bands; 0 after clearing
        int unitExponent = 0; // 0, 3, 6, 9
        ResistorMark mark;
    } state_;
};

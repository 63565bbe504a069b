#pragma once
// Inductor colour code: four bands (two digits, a multiplier in microhenries, a tolerance band
// that may be absent) decoded from swatches and encoded from a typed value of at most three
// characters.
#include <QHash>
#include <QString>

#include <array>

#include "ColourWidgets.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TColorLPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TColorLPage(QWidget* parent = nullptr);

    void PageOpened() override;
    std::vector<const FieldGroup*> ExportGroups() const override { return {&fields_}; }
    // The answers and the colour of every band drawn, by name.
    std::vector<PageLine> ResultLines() const override;

    // Colours to value.
    void PickColorL(int tag);
    void ScaleColorL(const QString& unit, long double factor);
    void ClearColorL();
    // Value to colours.
    void EncodeColorL();
    void ShowColorLBand(QLabel* box, int code);
    void ClearColorLMark();

    QLabel* ColorLImage(int k) const { return images_[k - 1]; } // ColorLImage1..ColorLImage18
    QLabel* ColorLLabel(int k) const { return labels_[k - 1]; } // ColorLLabel1..ColorLLabel10
    TColorSwatch* Swatch(int tag) const { return swatches_.value(tag); }

private:
    // The value field and its unit box, built by the page kit. The page does not solve for one
    // empty field, so it reports no group to the check of such pages (FieldGroups stays empty).
    FieldGroup fields_;

public:
    QTabWidget* PageControl12;
    QWidget* TabSheet30;
    QWidget* TabSheet31;

    QGroupBox* ColorLGB1;
    QPushButton* ColorLButton1;

    QLineEdit* ColorLEdit1;
    QComboBox* ColorLCB1;
    QComboBox* ColorLCB2;
    QGroupBox* ColorLGB2;
    QPushButton* ColorLButton2;

private:
    void BuildDecoding();
    void BuildEncoding();

    std::array<QLabel*, 18> images_{};
    std::array<QLabel*, 10> labels_{};
    BandStrip decodeStrip_;
    BandStrip encodeStrip_;
    QHash<int, TColorSwatch*> swatches_;

    struct State {
        // Colours to value.
        QString digit1, digit2; // empty until chosen
        int code = 0;           // multiplier code 1..12 (black..white, gold, silver); 0 none
        QString tolerance = QStringLiteral("20%");
        QString unit;
        double value = 0;
        // Value to colours.
        InductorMark mark;
    } state_;
};

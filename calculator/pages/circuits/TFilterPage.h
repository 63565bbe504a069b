#pragma once
// Low-pass and high-pass filter sections: one of C, L (or R) and the cut-off frequency Fc of a
// single LC or RC section from the other two, for a Г, Т or П section. The two pages are one
// machine; a small table (FilterTwin) holds what differs between them: names, formulas' constant,
// section multipliers and drawings.
//
// The quantities are tested in a fixed order (C, then L/R, then Fc): a step is taken when its
// field is 0 or already the target, and refuses non-positive inputs, so a known field set to 0
// becomes the target when its step comes first.
#include <array>
#include <cstdint>

#include "ResponseGroup.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct FilterTwin {
    const char* page;       // "TS3"
    const char* prefix;     // control names begin with it: "FN"
    const FieldRow* fields; // C, L/R, Fc: three rows
    long double lcConstant; // k of the LC relations 1 / (X (k F)^2) and 1 / (k sqrt(X C))
    // Per section shape (Г, Т, П): multipliers of the L/R and the C field, and the drawings for
    // LC and for RC.
    std::array<double, 3> mX;
    std::array<double, 3> mC;
    std::array<const char*, 3> lcDrawing;
    std::array<const char*, 3> rcDrawing;
    const char* fixedPicture; // the response picture beside the fields: "FNImage1"
    bool highPass;            // the drawn sections put C along the line and L/R across
};

extern const FilterTwin kLowPassTwin;
extern const FilterTwin kHighPassTwin;

class TFilterPage : public TCalcPage {
    Q_OBJECT
public:
    TFilterPage(const FilterTwin& twin, QWidget* parent);

    // The page routine (CalcFN / CalcFV).
    void CalcFilter();
    // A unit picked in one of the three boxes: store its factor, recalculate when a target exists.
    void FilterUnitChanged(QComboBox* box);
    // The element kind (sender RG2) or the section shape (sender RG1) changed.
    void FilterTypeChanged(QGroupBox* sender);
    void ClearFilter();
    // Opening the page shows the drawing of the section its radio groups show.
    void PageOpened() override;
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }
    std::vector<PageLine> ResultLines() const override { return response_.Lines(); }

private:
    const FilterTwin& twin_;
    FieldGroup fields_;
    ResponseGroup response_;

public:
    // Named prefix + member ("FNC", "FVCBLR", "FNRG1", ...).
    QLineEdit* C;
    QLineEdit* LR;
    QLineEdit* Fc;
    QComboBox* CBC;
    QComboBox* CBLR;
    QComboBox* CBFc;
    QGroupBox* GB1; // "Тип фильтра"
    QGroupBox* RG1; // section shape: "Г - образный", "Т - образный", "П - образный"
    QGroupBox* RG2; // element kind: "LC", "RC"
    QButtonGroup* RG1Buttons;
    QButtonGroup* RG2Buttons;
    QLabel* Image1; // fixed picture
    QLabel* Image2; // section drawing
    QPushButton* Button;
    // "Частотная характеристика": the exact response of the drawn section.
    QGroupBox* Resp;
    QLineEdit* Load;
    QComboBox* Series;
    QComboBox* Tol;
    QLabel* CutF;
    QLabel* CutErr;
    ResponsePlot* Plot;

private:
    QString Name(const char* member) const;
    bool IsRc() const;
    void ShowDrawing();
    // The response of the section the fields describe now; nothing until all three are positive.
    void UpdateResponse();

    struct State {
        double C = 0, X = 0, F = 0; // farads, henries or ohms, hertz: of the whole section
        double mC = 1, mX = 1;      // section value = typed value * multiplier * unit factor
        std::uint8_t target = 0;    // 0 none yet, 1 C, 2 L/R, 3 Fc
        bool suppress = false;      // set while the clear routine resets the radio groups
    } state_;
};

// Low-pass page TS3.
class TFNPage final : public TFilterPage {
    Q_OBJECT
public:
    explicit TFNPage(QWidget* parent = nullptr) : TFilterPage(kLowPassTwin, parent) {}
    void CalcFN() { CalcFilter(); }
    void ClearFN() { ClearFilter(); }
};

// High-pass page TS4.
class TFVPage final : public TFilterPage {
    Q_OBJECT
public:
    explicit TFVPage(QWidget* parent = nullptr) : TFilterPage(kHighPassTwin, parent) {}
    void CalcFV() { CalcFilter(); }
    void ClearFV() { ClearFilter(); }
};

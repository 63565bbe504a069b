#pragma once
// Multilayer cylindrical air coil (Wheeler's multilayer relation) in explicit modes: the
// inductance from the turns, the turns from the inductance, or the exact form from turns per row
// and wire diameter. The same edits change their meaning with the mode; L2L shows the result.
#include <span>
#include <utility>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TL2Page final : public TCalcPage {
    Q_OBJECT
public:
    explicit TL2Page(QWidget* parent = nullptr);

    // The calculation in the current mode, run by every edit and after every change of mode.
    void CalcL2();
    // "Найти": the inductance (findL) or the turns; the inputs are enabled and zeroed.
    void FindChanged(bool findL);
    // "Точный расчёт индуктивности" on or off: the exact form's captions and picture, or back to
    // no mode at all.
    void ExactChanged();
    void ClearL2();
    void PageOpened() override;
    // A field's caption of a mode: the field's index (the result after the inputs) and its text.
    using Caption = std::pair<int, const char16_t*>;
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;
    FieldGroup result_; // L2L alone: the result, yellow and read-only for good
    RadioGroup find_;   // L2GB with L2RB1, L2RB2; none checked at start

public:
    QGroupBox* L2GB;
    QRadioButton* L2RB1;
    QRadioButton* L2RB2;
    QCheckBox* L2CB1;
    QLineEdit* L2W;
    QLineEdit* L2Dn;
    QLineEdit* L2Dv;
    QLineEdit* L2J;
    QLineEdit* L2L;
    QPushButton* L2Button;
    QLabel* L2Image1;

private:
    void SetCaptions(std::span<const Caption> captions);
    void SetInputsEnabled(bool enabled);
    void ZeroEdits();
    void MovePicture(int top);
    void ShowPicture(const QString& name);

    struct State {
        int mode = 0;                 // 0 none, 1 find L, 2 find W, 3 exact
        double a = 0, b = 0, c = 0;   // Dn, Dv, J (mm) in modes 1 and 2
        double n = 0, Dp = 0, Dv = 0; // turns per row, wire and inner diameter (mm) in mode 3
        double t = 0, D = 0, k = 0;   // winding thickness, mean diameter, denominator factor
        double W = 0, L = 0;          // turns, uH
    } state_;
};

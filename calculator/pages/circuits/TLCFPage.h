#pragma once
// LC circuit page: any one of capacitance, inductance and resonant frequency from the other two.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The LC routine over a group of three fields C, L, F (in that order, with their unit boxes),
// shared by the LC page and the circuit group of the extended page.
struct LcState {
    double C = 0, L = 0, F = 0; // farads, henries, hertz, as last read
    std::uint8_t target = 0;    // field being solved for: 0 none yet, 1 C, 2 L, 3 F
};
void CalcLcGroup(FieldGroup& fields, LcState& state);
void ClearLcGroup(FieldGroup& fields, LcState& state);

class TLCFPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TLCFPage(QWidget* parent = nullptr);

    void CalcLCF();
    void ClearLCF();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* LCFC;
    QLineEdit* LCFL;
    QLineEdit* LCFF;
    QComboBox* LCFCBC;
    QComboBox* LCFCBL;
    QComboBox* LCFCBF;
    QPushButton* LCFButton;
    QLabel* LCFImage1;

private:
    LcState state_;
};

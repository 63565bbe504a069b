#pragma once
// Reactance of L and C: two independent calculators. The coil group solves X = 2 pi F L for any
// one of L, F and X and shows the coil's impedance with its resistance R; the capacitor group
// solves X = 1 / (2 pi F C).
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRLCFPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TRLCFPage(QWidget* parent = nullptr);

    void CalcRLCFL();
    void CalcRLCFC();
    void ClearRLCFL();
    void ClearRLCFC();
    // The coil's and the capacitor's solved fields; the coil's resistance and impedance are no
    // solvable fields and stay apart.
    std::vector<const FieldGroup*> FieldGroups() const override { return {&coil_, &capacitor_}; }
    std::vector<const FieldGroup*> ExportGroups() const override { return {&coil_, &capacitor_, &extra_}; }

private:
    QGroupBox* RLCFLGB;  // "L"
    QGroupBox* RLCFCGB;  // "C"
    QGroupBox* RLCFLGB1; // "Дополнительно"
    FieldGroup coil_;
    FieldGroup extra_;
    FieldGroup capacitor_;

public:
    QLineEdit* RLCFLL;
    QLineEdit* RLCFLF;
    QLineEdit* RLCFLRxl;
    QLineEdit* RLCFLR;
    QLineEdit* RLCFLRRxl;
    QComboBox* RLCFLCBL;
    QComboBox* RLCFLCBF;
    QComboBox* RLCFLCBRxl;
    QComboBox* RLCFLCBR;
    QComboBox* RLCFLCBRRxl;
    QPushButton* RLCFLButton;
    QLabel* RLCFLImage;

    QLineEdit* RLCFCC;
    QLineEdit* RLCFCF;
    QLineEdit* RLCFCRxc;
    QComboBox* RLCFCCBC;
    QComboBox* RLCFCCBF;
    QComboBox* RLCFCCBRxc;
    QPushButton* RLCFCButton;
    QLabel* RLCFCImage;

private:
    struct State {
        double L = 0, F = 0, X = 0, R = 0; // coil: henries, hertz, ohms, as last read
        std::uint8_t coilTarget = 0;       // 0 none yet, 1 L, 2 F, 3 X
        double C = 0, Fc = 0, Xc = 0;      // capacitor: farads, hertz, ohms
        std::uint8_t capacitorTarget = 0;  // 0 none yet, 1 C, 2 F, 3 X
    } state_;
};

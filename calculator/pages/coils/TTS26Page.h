#pragma once
// The extended page: three calculators side by side, each with its own fields, state, picture
// and "Очистить": an LC circuit (the LC page's routine), the characteristics of a wave, and a
// single-layer coil.
#include <cstdint>

#include "SingleLayerCoil.h"
#include "pages/common/LcGroup.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TTS26Page final : public TCalcPage {
    Q_OBJECT
public:
    explicit TTS26Page(QWidget* parent = nullptr);

    void CalcTS26LC() { CalcLcGroup(lc_, lcState_); }
    void ClearTS26LC() { ClearLcGroup(lc_, lcState_); }
    void CalcTS26Wave();
    void ClearTS26Wave();
    void CalcTS26Coil() { coil_.Calc(); }
    void ClearTS26Coil() { coil_.Clear(); }
    std::vector<const FieldGroup*> FieldGroups() const override { return {&lc_, &wave_, &coilFields_}; }
    std::vector<PageLine> ResultLines() const override { return coil_.LabelLines(); }

private:
    FieldGroup lc_;
    FieldGroup wave_;
    FieldGroup coilFields_;

public:
    QGroupBox* TS26GB1;
    QGroupBox* TS26GB2;
    QGroupBox* TS26GB3;
    // circuit
    QLineEdit* TS26C;
    QLineEdit* TS26L;
    QLineEdit* TS26F;
    QComboBox* TS26CCB;
    QComboBox* TS26LCB;
    QComboBox* TS26FCB;
    QPushButton* TS26Button1;
    QLabel* TS26Image1;
    // wave
    QLineEdit* TS26EditF;
    QLineEdit* TS26EditT;
    QLineEdit* TS26EditJ;
    QLineEdit* TS26EditJ4;
    QComboBox* TS26CBF;
    QComboBox* TS26CBT;
    QComboBox* TS26CBJ;
    QComboBox* TS26CBJ4;
    QPushButton* TS26Button2;
    QLabel* TS26Image2;
    // coil
    QLineEdit* TS26W;
    QLineEdit* TS26Dk;
    QLineEdit* TS26Dp;
    QLineEdit* TS26J;
    QLineEdit* TS26Ll;
    QLineEdit* TS26Step;
    QCheckBox* TS26ChB1;
    QGroupBox* TS26GB31;
    QLabel* TS26Label1;
    QLabel* TS26Label2;
    QPushButton* TS26Button3;
    QLabel* TS26Image3;

private:
    LcState lcState_;
    struct WaveState {
        double F = 0, T = 0, lambda = 0, quarter = 0; // Hz, s, m, m
        std::uint8_t source = 0;                      // the field typed: 0 none yet, 1 F, 2 T, 3 wavelength, 4 quarter
    } waveState_;
    SingleLayerCoil coil_;
};

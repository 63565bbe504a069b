#pragma once
// Coils you can trust: a core calibrated from a test winding (AL value, permeability of a ring,
// the turns for a wanted inductance), and a single-layer air coil computed exactly as a current
// sheet, with the familiar approximation's error, the wire it takes, its resistance, its
// self-capacitance and where it self-resonates. Inputs start empty; an input missing or out of
// range leaves the results that depend on it empty.
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TCoilPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TCoilPage(QWidget* parent = nullptr);

    void CalcCal();
    void CalcEx();

private:
    FieldGroup cal_;
    FieldGroup ex_;

public:
    QGroupBox* CalGB;
    QLineEdit* CalW;
    QLineEdit* CalL;
    QComboBox* CalLCB;
    QLineEdit* CalD;
    QLineEdit* Cald;
    QLineEdit* CalH;
    QLineEdit* CalLt;
    QComboBox* CalLtCB;
    QLabel* CalAL;
    QLabel* CalAL100;
    QLabel* CalMu;
    QLabel* CalN;
    QLabel* CalNr;
    QLabel* CalLr;
    QLabel* CalLrCaption; // names the unit CalLtCB shows

    QGroupBox* ExGB;
    QLineEdit* ExD;
    QLineEdit* Exd;
    QLineEdit* ExP;
    QLineEdit* ExN;
    QLineEdit* ExF;
    QComboBox* ExFCB;
    QLabel* ExL;
    QLabel* ExLApprox;
    QLabel* ExLApproxErr;
    QLabel* ExWire;
    QLabel* ExRdc;
    QLabel* ExCs;
    QLabel* ExSrf;
    QLabel* ExWarn;
    QLabel* ExNote;
};

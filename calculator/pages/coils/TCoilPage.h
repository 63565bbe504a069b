#pragma once
// Coils you can trust: a core calibrated from a test winding (AL value, permeability of a ring,
// the turns for a wanted inductance), and a single-layer coil of real round wire computed turn by
// turn, beside the current sheet and the familiar approximation, with the wire it takes, its
// resistance, its self-capacitance on a former and where it self-resonates. Inputs start empty; an
// input missing or out of range leaves the results that depend on it empty, and a field that
// keeps a result empty turns red with a hint saying why.
#include <vector>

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

    std::vector<const FieldGroup*> FieldGroups() const override { return {&cal_, &ex_}; }
    std::vector<PageLine> ResultLines() const override;

    void CalcCal();
    void CalcEx();

private:
    FieldGroup cal_;
    FieldGroup ex_;
    std::vector<ResultRow> calRows_;
    std::vector<ResultRow> exRows_;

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
    QLineEdit* ExEps;
    QLineEdit* ExF;
    QComboBox* ExFCB;
    QLabel* ExL;
    QLabel* ExLSheet;
    QLabel* ExLSheetErr;
    QLabel* ExLApprox;
    QLabel* ExLApproxErr;
    QLabel* ExWire;
    QLabel* ExRdc;
    QLabel* ExCs;
    QLabel* ExSrf;
    QLabel* ExWarn;
    QLabel* ExNote;
};

#pragma once
// Band-pass and band-stop T-section filter: two halves solved independently, each in a fixed
// order of steps (C, L, Fc) that refuses non-positive inputs. The first half relates C1, L1 and
// Fc1 like a low-pass section (pi), the second C2, L2 and Fc2 like a high-pass section (4 pi).
// A label states the order the edge frequencies must have and turns red when it does not hold.
#include <cstdint>

#include "ResponseGroup.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;

class TFPPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TFPPage(QWidget* parent = nullptr);

    // The page routine, given the control that changed (an edit, a unit box or FPRG1).
    void CalcFP(QObject* sender);
    void ClearFP();
    // Opening the page shows the pictures of the filter type FPRG1 shows.
    void PageOpened() override;
    // Both halves are cleared by the one button FPButton.
    std::vector<const FieldGroup*> FieldGroups() const override { return {&half1_, &half2_}; }
    std::vector<PageLine> ResultLines() const override { return response_.Lines(); }

private:
    QGroupBox* FPGB1; // "Fc1"
    QGroupBox* FPGB2; // "Fc2"
    FieldGroup half1_;
    FieldGroup half2_;
    ResponseGroup response_;

public:
    QLineEdit* FPC1;
    QLineEdit* FPL1;
    QLineEdit* FPFc1;
    QLineEdit* FPC2;
    QLineEdit* FPL2;
    QLineEdit* FPFc2;
    QComboBox* FPCBC1;
    QComboBox* FPCBL1;
    QComboBox* FPCBFc1;
    QComboBox* FPCBC2;
    QComboBox* FPCBL2;
    QComboBox* FPCBFc2;
    QGroupBox* FPRG1; // "Тип фильтра": band-pass, band-stop
    QButtonGroup* FPRG1Buttons;
    QLabel* FPImage1; // response curve
    QLabel* FPImage2; // section
    QLabel* FPLabel3; // required order of the edge frequencies
    QPushButton* FPButton;
    // "Частотная характеристика": the exact response of the drawn section.
    QGroupBox* FPResp;
    QLineEdit* FPLoad;
    QComboBox* FPSeries;
    QComboBox* FPTol;
    QLabel* FPEdgeLo;
    QLabel* FPEdgeHi;
    QLabel* FPEdgeLoErr;
    QLabel* FPEdgeHiErr;
    ResponsePlot* FPPlot;

private:
    bool BandStop() const;
    // The order of steps of CalcFP; an ended routine leaves the rest undone.
    void SolveFP(QObject* sender);
    // The response of the section the six fields describe now; nothing until all are positive.
    void UpdateResponse();
    void ShowPictures();
    // Runs one half's steps; false when a step's requirements ended the whole routine.
    bool SolveHalf(FieldGroup& half, double& C, double& L, double& F, std::uint8_t& target, long double k, double mC,
                   double mL);

    struct State {
        double C1 = 0, L1 = 0, F1 = 0; // first half of the section: farads, henries, hertz
        double C2 = 0, L2 = 0, F2 = 0; // second half
        std::uint8_t target1 = 0;      // 0 none yet, 1 C1, 2 L1, 3 Fc1
        std::uint8_t target2 = 0;      // 0 none yet, 1 C2, 2 L2, 3 Fc2
    } state_;
};

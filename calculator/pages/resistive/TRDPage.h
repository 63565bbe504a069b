#pragma once
// Series dropping resistor: any three of input voltage, load voltage, load current and the
// resistor give the fourth; the power dissipated in the resistor is shown below.
#include <QLabel>

#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRDPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TRDPage(QWidget* parent = nullptr);

    void CalcRD();
    void ClearRD();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }
    std::vector<PageLine> ResultLines() const override { return {{RDLabel1->text(), RDLabel2->text(), true}}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* RDUv;
    QLineEdit* RDU;
    QLineEdit* RDI;
    QLineEdit* RDR;
    QComboBox* RDCBUv;
    QComboBox* RDCBU;
    QComboBox* RDCBI;
    QComboBox* RDCBR;
    QPushButton* RDButton;
    QLabel* RDLabel1;
    QLabel* RDLabel2;
    QLabel* RDImage1;

private:
    struct State {
        double Uv = 0, Un = 0, In = 0, Rd = 0; // volts, amperes, ohms, as last read or computed
        std::uint8_t target = 0;               // 0 none yet, 1 Uv, 2 Un, 3 In, 4 Rd
    } state_;
};

#pragma once
// Quenching capacitor: a series capacitor that drops an AC supply to a resistive load; any four
// of load current, load voltage, input voltage, frequency and capacitance give the fifth.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TCDPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TCDPage(QWidget* parent = nullptr);

    void CalcCD();
    void ClearCD();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* CDIn;
    QLineEdit* CDUn;
    QLineEdit* CDUv;
    QLineEdit* CDF;
    QLineEdit* CDC;
    QComboBox* CDCBIn;
    QComboBox* CDCBUn;
    QComboBox* CDCBUv;
    QComboBox* CDCBF;
    QComboBox* CDCBC;
    QPushButton* CDButton;
    QLabel* CDImage1;

private:
    struct State {
        double In = 0, Un = 0, Uv = 0, F = 0, C = 0; // amperes, volts, hertz, farads
        std::uint8_t target = 0;                     // 0 none yet, 1 In, 2 Un, 3 Uv, 4 F, 5 C
    } state_;
};

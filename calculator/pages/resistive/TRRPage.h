#pragma once
// Two resistors in parallel: any two of R1, R2 and the combined R give the third.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRRPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TRRPage(QWidget* parent = nullptr);

    void CalcRR();
    void ClearRR();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* RRR1;
    QLineEdit* RRR2;
    QLineEdit* RRR12;
    QComboBox* RRCBR1;
    QComboBox* RRCBR2;
    QComboBox* RRCBR12;
    QPushButton* RRButton;
    QLabel* RRImage1;

private:
    struct State {
        double R1 = 0, R2 = 0, R = 0; // ohms, as last read
        std::uint8_t target = 0;      // field being solved for: 0 none yet, 1 R1, 2 R2, 3 R
    } state_;
};

#pragma once
// Ohm's law page: any two of voltage, current, resistance and power give the other two.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOmPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TOmPage(QWidget* parent = nullptr);

    void CalcOm();
    // A unit picked in one box: only that box's factor is stored; the pair is worked out again
    // once it has been chosen.
    void OmUnitChanged(QComboBox* combo);
    void ClearOm();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* OmV;
    QLineEdit* OmI;
    QLineEdit* OmRn;
    QLineEdit* OmW;
    QComboBox* OmCBV;
    QComboBox* OmCBI;
    QComboBox* OmCBRn;
    QComboBox* OmCBW;
    QPushButton* OmButton;
    QLabel* OmImage1;

private:
    struct State {
        double V = 0, I = 0, R = 0, P = 0; // volts, amperes, ohms, watts, as last read
        // The two fields being solved for, first < second: 0 none yet, 1 V, 2 I, 3 R, 4 P.
        std::uint8_t first = 0, second = 0;
    } state_;
    // The unit factors live in fields_ (FieldGroup::StoreFactor / ReadStored): they change only
    // when a box is picked, never when the fields are read.
};

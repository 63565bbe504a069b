#pragma once
// Star-delta conversion: whichever group of three resistors is filled completely is converted
// into the other.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRabcPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TRabcPage(QWidget* parent = nullptr);

    void CalcRabc();
    void ClearRabc();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* RabcRab;
    QLineEdit* RabcRbc;
    QLineEdit* RabcRca;
    QLineEdit* RabcRa;
    QLineEdit* RabcRb;
    QLineEdit* RabcRc;
    QComboBox* RabcRabCB;
    QComboBox* RabcRbcCB;
    QComboBox* RabcRcaCB;
    QComboBox* RabcRaCB;
    QComboBox* RabcRbCB;
    QComboBox* RabcRcCB;
    QGroupBox* RabcGB1; // "Треугольник"
    QGroupBox* RabcGB2; // "Звезда"
    QLabel* RabcImage1; // the delta
    QLabel* RabcImage2; // the star
    QPushButton* RabcButton;

private:
    struct State {
        double Rab = 0, Rbc = 0, Rca = 0; // delta, ohms
        double Ra = 0, Rb = 0, Rc = 0;    // star, ohms
        // 0 none yet, 1 the star from the delta, 2 the delta from the star.
        std::uint8_t target = 0;
    } state_;
};

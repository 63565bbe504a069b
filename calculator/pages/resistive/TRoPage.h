#pragma once
// Voltmeter page: the meter head's resistance, full-scale current and voltage (any two give the
// third), then the series resistor Ro for a measured voltage E, or E for a resistor.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/PageText.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRoPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TRoPage(QWidget* parent = nullptr);

    void CalcRo();
    void ClearRo();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&head_, &extension_}; }
    std::vector<PageLine> ResultLines() const override { return LabelLines(this, {RoLabel2, RoLabel4}); }

private:
    FieldGroup head_;      // Ru, Iu, Uu
    FieldGroup extension_; // E, Ro

public:
    QLineEdit* RoRu;
    QLineEdit* RoIu;
    QLineEdit* RoUu;
    QLineEdit* RoE;
    QLineEdit* RoR;
    QComboBox* RoRuCB;
    QComboBox* RoIuCB;
    QComboBox* RoUuCB;
    QComboBox* RoECB;
    QComboBox* RoRCB;
    QGroupBox* RoGB1; // "Характеристики измерительной головки "
    QGroupBox* RoGB2; // "Расчёт"
    QGroupBox* RoGB3; // "Дополнительно"
    QLabel* RoLabel2; // power in Ro, W
    QLabel* RoLabel4; // voltage across Ro, V
    QPushButton* RoButton1;
    QLabel* RoImage1; // the meter head
    QLabel* RoImage2; // the circuit

private:
    struct State {
        double Ru = 0, Iu = 0, Uu = 0;    // the head: ohms, amperes, volts, as last read
        double E = 0, Ro = 0;             // measured voltage, series resistor
        std::uint8_t headTarget = 0;      // 0 none yet, 1 Ru, 2 Iu, 3 Uu
        std::uint8_t extensionTarget = 0; // 0, 1 E, 2 Ro
    } state_;
};

#pragma once
// Ammeter shunt page: the meter head's resistance, full-scale current and voltage (any two give
// the third), the shunt for a measured current, and a load fed through the ammeter. Results are
// written straight into their fields, which stay editable: each write runs the field's routine
// again, and the head's results run the shunt's routine, whose results run the load's.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/PageText.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRshPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TRshPage(QWidget* parent = nullptr);

    void CalcRshHead();
    void CalcRshShunt();
    void CalcRshLoad();
    void ClearRsh();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&head_, &shunt_, &load_}; }
    std::vector<PageLine> ResultLines() const override { return LabelLines(this, {RshLabel6, RshLabel7}); }

private:
    // A result: the field painted yellow, then its text set as a typed change would be.
    static void WriteResult(FieldGroup& group, int i, double base);
    static void WriteText(FieldGroup& group, int i, const QString& text);

    FieldGroup head_;  // Ra, Ia, Ua
    FieldGroup shunt_; // I, Rш
    FieldGroup load_;  // E, U

public:
    QLineEdit* RshRa;
    QLineEdit* RshIa;
    QLineEdit* RshUa;
    QLineEdit* RshI;
    QLineEdit* RshR;
    QLineEdit* RshE;
    QLineEdit* RshU;
    QComboBox* RshRaCB;
    QComboBox* RshIaCB;
    QComboBox* RshUaCB;
    QComboBox* RshICB;
    QComboBox* RshRCB;
    QComboBox* RshECB;
    QComboBox* RshUCB;
    QGroupBox* RshGB1; // "Характеристики измерительной головки"
    QGroupBox* RshGB2; // "Расчёт"
    QGroupBox* RshGB3; // "Дополнительно"
    QLabel* RshLabel6; // power in the shunt, W
    QLabel* RshLabel7; // power taken by the load, W
    QPushButton* RshButton1;
    QLabel* RshImage1; // the meter head
    QLabel* RshImage2; // the circuit

private:
    struct State {
        double Ra = 0, Ia = 0, Ua = 0; // the head: ohms, amperes, volts, as last computed or read
        double I = 0, Rsh = 0;         // measured current, shunt
        double E = 0, U = 0;           // source and load voltage
        std::uint8_t headTarget = 0;   // 0 none yet, 1 Ra, 2 Ia, 3 Ua
        std::uint8_t shuntTarget = 0;  // 0, 1 I, 2 Rш
        std::uint8_t loadTarget = 0;   // 0, 1 E, 2 U
    } state_;
};

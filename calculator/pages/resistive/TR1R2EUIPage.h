#pragma once
// Voltage divider page: E, R1, R2 or U from the other three, with the load given by its current,
// by its resistance or left off, and seven figures of the divider.
#include <array>
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/PageText.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TR1R2EUIPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TR1R2EUIPage(QWidget* parent = nullptr);

    void CalcR1R2EUI();
    void R1R2EUIModeChanged();
    void ClearR1R2EUI();
    // E, R1, R2 and U, any one solved from the other three. The load pair is apart: whichever the
    // mode, one of the two is a computed, read-only field from the start.
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }
    std::vector<const FieldGroup*> ExportGroups() const override { return {&fields_, &load_}; }
    std::vector<PageLine> ResultLines() const override
    {
        return LabelLines(this, {R1R2EUIL1, R1R2EUIL2, R1R2EUIL3, R1R2EUIL4, R1R2EUIL5, R1R2EUIL6, R1R2EUIL7});
    }

private:
    void ResetR1R2EUI();
    void ShowFigures();

    FieldGroup fields_; // E, R1, R2, U
    FieldGroup load_;   // I, Rн

public:
    QLineEdit* R1R2EUIE;
    QLineEdit* R1R2EUIR1;
    QLineEdit* R1R2EUIR2;
    QLineEdit* R1R2EUIU;
    QLineEdit* R1R2EUII;
    QLineEdit* R1R2EUIRn;
    QComboBox* R1R2EUIECB;
    QComboBox* R1R2EUIR1CB;
    QComboBox* R1R2EUIR2CB;
    QComboBox* R1R2EUIUCB;
    QComboBox* R1R2EUIICB;
    QComboBox* R1R2EUIRnCB;
    QGroupBox* R1R2EUIGB3; // "Входные параметры"
    QGroupBox* R1R2EUIGB2; // "Выходные параметры"
    QGroupBox* R1R2EUIGB1; // "Дополнительные сведения"
    QGroupBox* R1R2EUIRG1; // "Расчет по"
    QLabel* R1R2EUIL1;
    QLabel* R1R2EUIL2;
    QLabel* R1R2EUIL3;
    QLabel* R1R2EUIL4;
    QLabel* R1R2EUIL5;
    QLabel* R1R2EUIL6;
    QLabel* R1R2EUIL7;
    QPushButton* R1R2EUIButton;
    QLabel* R1R2EUIImage1;

private:
    QButtonGroup* mode_;
    std::array<QLabel*, 7> figures_;
    struct State {
        double E = 0, R1 = 0, R2 = 0, U = 0, I = 0, Rn = 0; // volts, ohms, amperes, as last read
        std::uint8_t target = 0;                            // 0 none yet, 1 E, 2 R1, 3 R2, 4 U, 5 the load
        bool suppress = false;                              // set while the clear routine puts the mode back
    } state_;
};

#pragma once
// LC circuit page: any one of capacitance, inductance and resonant frequency from the other two.
#include "pages/common/LcGroup.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TLCFPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TLCFPage(QWidget* parent = nullptr);

    void CalcLCF();
    void ClearLCF();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* LCFC;
    QLineEdit* LCFL;
    QLineEdit* LCFF;
    QComboBox* LCFCBC;
    QComboBox* LCFCBL;
    QComboBox* LCFCBF;
    QPushButton* LCFButton;
    QLabel* LCFImage1;

private:
    LcState state_;
};

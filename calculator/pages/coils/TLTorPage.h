#pragma once
// A winding on a ferrite ring: any one of turns, permeability, outer and inner diameter, height
// and inductance from the other five.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TLTorPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TLTorPage(QWidget* parent = nullptr);

    void CalcLTor();
    void ClearLTor();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* LTorW;
    QLineEdit* LTorM;
    QLineEdit* LTorDn;
    QLineEdit* LTorDv;
    QLineEdit* LTorH;
    QLineEdit* LTorL;
    QPushButton* LTorButton;
    QLabel* LTorImage1;

private:
    struct State {
        double W = 0, M = 0, Dn = 0, Dv = 0, H = 0, L = 0; // turns, -, mm, mm, mm, uH
        double S = 0, Delta = 0;                           // Dn + Dv, Dn - Dv
        std::uint8_t target = 0;                           // 0 none yet, 1 W, 2 M, 3 Dn, 4 Dv, 5 H, 6 L
    } state_;
};

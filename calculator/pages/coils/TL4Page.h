#pragma once
// Inductance of a straight round wire: any one of length, diameter and inductance from the other
// two; the length by a bounded decimal search.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TL4Page final : public TCalcPage {
    Q_OBJECT
public:
    explicit TL4Page(QWidget* parent = nullptr);

    void CalcL4();
    void ClearL4();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* L4J;
    QLineEdit* L4D;
    QLineEdit* L4L;
    QPushButton* L4Button;
    QLabel* L4Image1;

private:
    struct State {
        double J = 0, D = 0, L = 0; // mm, mm, uH
        std::uint8_t target = 0;    // 0 none yet, 1 J, 2 D, 3 L
    } state_;
};

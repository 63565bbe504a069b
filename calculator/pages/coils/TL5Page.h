#pragma once
// A winding on a core of given AL value: any one of turns, AL and inductance from the other two.
#include <cstdint>

#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TL5Page final : public TCalcPage {
    Q_OBJECT
public:
    explicit TL5Page(QWidget* parent = nullptr);

    void CalcL5();
    void ClearL5();
    std::vector<const FieldGroup*> FieldGroups() const override { return {&fields_}; }

private:
    FieldGroup fields_;

public:
    QLineEdit* L5W;
    QLineEdit* L5Al;
    QLineEdit* L5L;
    QComboBox* L5ComboBox;
    QPushButton* L5Button;
    QLabel* L5Image1;

private:
    struct State {
        double W = 0, AL = 0, L = 0; // turns, nH per turn squared, henries
        std::uint8_t target = 0;     // 0 none yet, 1 W, 2 AL, 3 L
    } state_;
};

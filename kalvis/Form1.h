#pragma once
// The window of kalvis: nine input boxes, sixteen value labels, the three core
// drawings and the buttons "Вычислить" and "Выход".

#include <QWidget>

#include <array>

#include "TransformerCalc.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // "Вычислить": reads Text1..Text9 and rewrites Label26..Label41.
    void CalcTransformer();

    const TransformerQuantities& Quantities() const { return quantities_; }

    // The tooltip shown at a box that holds a comma after "Вычислить", and for how long.
    static QString DecimalPointHint();
    static constexpr int kHintMilliseconds = 5000;

private:
    void BuildInputs();
    void BuildOutputs();
    void BuildPictures();
    void BuildButtons();
    void ShowVerdict(Verdict verdict);
    void HintDecimalPoint();

    std::array<QLineEdit*, kBoxCount> boxes_{};           // Text1..Text9
    std::array<QLabel*, kValueLabelCount> valueLabels_{}; // Label26..Label41
    QLabel* verdict_ = nullptr;                           // Label33
    QPushButton* Command1 = nullptr;                      // "Выход"
    QPushButton* Command2 = nullptr;                      // "Вычислить"
    TransformerQuantities quantities_;
};

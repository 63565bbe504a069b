#pragma once
// The window of kalvis: nine input boxes, sixteen value labels, the three core
// drawings and the buttons "Вычислить" and "Выход".

#include "TransformerCalc.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvis {

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // "Вычислить": reads Text1..Text9 and rewrites Label26..Label41.
    void CalcTransformer();

    const TransformerQuantities& quantities() const { return m_quantities; }

    // The tooltip shown at a box that holds a comma after "Вычислить", and for how long.
    static QString decimalPointHint();
    static constexpr int kHintMilliseconds = 5000;

private:
    void buildInputs();
    void buildOutputs();
    void buildPictures();
    void buildButtons();
    void showVerdict(Verdict verdict);
    void hintDecimalPoint();

    std::array<QLineEdit*, kBoxCount> m_boxes{};           // Text1..Text9
    std::array<QLabel*, kValueLabelCount> m_valueLabels{}; // Label26..Label41
    QLabel* m_verdict = nullptr;                           // Label33
    QPushButton* Command1 = nullptr;                       // "Выход"
    QPushButton* Command2 = nullptr;                       // "Вычислить"
    TransformerQuantities m_quantities;
};

} // namespace kalvis

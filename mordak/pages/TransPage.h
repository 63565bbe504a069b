// What both transformer pages have in common: a child dialog laid out in
// dialog units, the twelve winding rows, the input filters, the power limit
// and the caret rule. CTransMains and CTransPulse add their own controls and
// calculation.
#pragma once

#include "pages/DialogUnits.h"
#include "pages/NumberText.h"
#include "pages/TransformerFormulas.h"
#include "pages/WindingRow.h"

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace mordak {

class CommaToPoint;

class TransPage : public QWidget {
    Q_OBJECT
public:
    // Template number of the page; help topics are numbered after it.
    int templateId() const { return m_templateId; }
    const std::array<WindingRow, 12>& windingRows() const { return m_rows; }

    // The page's edit or label with that control id (nullptr if none).
    QLineEdit* field(int id) const;
    QLabel* label(int id) const;

protected:
    TransPage(int templateId, const QColor& textColour, QWidget* parent);

    enum class Input {
        Voltage,     // digits only, whole volts
        Frequency,   // digits only, whole hertz
        Millimetres, // digits only, whole millimetres
        Real,        // any character, cleaned by the filter
    };

    QLabel* addLabel(int id, const QString& text, const QRect& dlu, Qt::Alignment align);
    QLineEdit* addEdit(int id, const QRect& dlu, Input input);
    QGroupBox* addGroup(int id, const QString& title, const QRect& dlu);
    void addWindingRows();
    // Lets a wrapping label that the template makes too low for its lines grow downwards, so
    // no line is cut off.
    void fitLabels();

    // Connects the field's change notification: the filter first (when
    // filtered), then the calculation on the cleaned text.
    void watchField(QLineEdit* field, bool filtered, std::function<void()> calculate);
    // A typed "," reaches the field as "."; a pasted one counts as "." too.
    void useCommaAsPoint(QLineEdit* field);

    WindingInputs windingInputs() const;
    void showWindings(const WindingOutputs& outputs);

    // Reads the power label back and, above the limit, warns and takes the
    // last character from the focused field.
    void EnforcePowerLimit(int limit, const QString& message);
    void MoveCaretToEnd();

    const DialogUnits& units() const { return m_units; }

private:
    int m_templateId;
    DialogUnits m_units;
    std::array<WindingRow, 12> m_rows;
    CommaToPoint* m_commaToPoint;
};

// kNoValue as a label holds it.
inline QString NoValueText() { return QString::fromLatin1(kNoValue.data(), qsizetype(kNoValue.size())); }

// Writes a label's text (kept as UTF-8 by the calculations).
void SetLabelText(QLabel* label, const std::string& text);

} // namespace mordak

// What both transformer pages have in common: a child dialog laid out in
// dialog units, the twelve winding rows, the input filters, the power limit
// and the caret rule. CTransMains and CTransPulse add their own controls and
// calculation.
#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>

#include "pages/DialogUnits.h"
#include "pages/NumberText.h"
#include "pages/ResourceIds.h"
#include "pages/TransformerFormulas.h"
#include "pages/WindingRow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class CommaToPoint;

class TransPage : public QWidget {
    Q_OBJECT
public:
    // Template number of the page; help topics are numbered after it.
    int TemplateId() const { return templateId_; }
    const std::array<WindingRow, 12>& WindingRows() const { return rows_; }

    // The page's edit or label with that control id (nullptr if none).
    QLineEdit* Field(int id) const;
    QLabel* Label(int id) const;

protected:
    TransPage(int templateId, const QColor& textColour, QWidget* parent);

    enum class Input {
        Voltage,     // digits only, whole volts
        Frequency,   // digits only, whole hertz
        Millimetres, // digits only, whole millimetres
        Real,        // any character, cleaned by the filter
    };

    QLabel* AddLabel(int id, const QString& text, const QRect& dlu, Qt::Alignment align);
    QLineEdit* AddEdit(int id, const QRect& dlu, Input input);
    QGroupBox* AddGroup(int id, const QString& title, const QRect& dlu);
    void AddWindingRows();
    // Lets a wrapping label that the template makes too low for its lines grow downwards, so
    // no line is cut off.
    void FitLabels();

    // Connects the field's change notification: the filter first (when
    // filtered), then the calculation on the cleaned text.
    void WatchField(QLineEdit* field, bool filtered, std::function<void()> calculate);
    // A typed "," reaches the field as "."; a pasted one counts as "." too.
    void UseCommaAsPoint(QLineEdit* field);

    WindingInputs ReadWindingInputs() const;
    void ShowWindings(const WindingOutputs& outputs);

    // Reads the power label back and, above the limit, warns and takes the
    // last character from the focused field.
    void EnforcePowerLimit(int limit, const QString& message);
    void MoveCaretToEnd();

    const DialogUnits& Units() const { return units_; }

private:
    int templateId_;
    DialogUnits units_;
    std::array<WindingRow, 12> rows_;
    CommaToPoint* commaToPoint_;
};

// kNoValue as a label holds it.
inline QString NoValueText() { return QString::fromLatin1(kNoValue.data(), qsizetype(kNoValue.size())); }

// Writes a label's text (kept as UTF-8 by the calculations).
void SetLabelText(QLabel* label, const std::string& text);

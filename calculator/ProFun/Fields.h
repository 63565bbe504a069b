#pragma once
// Field helpers shared by every calculator page: reading numbers in the unit a box selects,
// writing results, clearing, selecting units, cleaning typed text.
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

class QComboBox;
class QLineEdit;
class QWidget;

// True exactly while SetField writes a field, so the change handler ignores the program's own
// writes. A plain flag: field writes never nest.
extern bool Updating;

// The colour of a field the user types into (the system's window colour) and of a result.
QColor WindowColor();
inline const QColor ResultColor{255, 255, 0};
// The colour that marks a wrong field or a warning label.
inline const QColor MarkColor{255, 0, 0};

// The base (a field's background) or the text colour of a widget; the palette changes only when
// the colour differs, since every palette change restyles the widget.
void PaintBase(QWidget* widget, const QColor& colour);
void PaintText(QWidget* widget, const QColor& colour);
// A label's text in the mark colour, or back in the window-text colour.
void MarkText(QWidget* widget, bool marked);

// Factor of the box's index in the letter's table; writes the unit's full name into the hint.
double ComboFactor(QComboBox* box, char letter);
// The field's number times the factor of its unit box; factor and hint are set before the text
// is read, so they change even when the text is not a number.
double ReadScaled(QLineEdit* field, QComboBox* box, char letter, double& factor);
// The field's number times a factor.
double ReadTimes(QLineEdit* field, double factor);

void SetField(QLineEdit* field, const QColor& colour, bool readOnly, double value);
void ShowResult(QLineEdit* field, double value);            // yellow, read-only
void ClearFields(std::initializer_list<QLineEdit*> fields); // "0", window colour, editable

void SelectUnit(QComboBox* box, int index, const QString& hint);
void SetComboStates(std::initializer_list<QComboBox*> boxes, std::initializer_list<QString> hints,
                    std::initializer_list<int> indexes);
void FillCombo(QComboBox* box, const QStringList& items, const QString& hint, int index);

QString FormatRounded(std::uint8_t n, double x);

// Cleans typed number text: both point and comma become the locale separator, only the first
// separator survives, letters and marks go, leading zeros go, a dangling sign or E goes.
// The caret (characters before it) moves left by one for every character the filtering pass
// deletes; it may end beyond the end of the text, where a field shows it at the end.
QString SanitizeText(const QString& text, int& caret, QChar separator);
// Cleans a field's text in place and puts the caret back.
void SanitizeNumber(QLineEdit* field);

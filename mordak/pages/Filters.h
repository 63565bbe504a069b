// Input filters shared by both transformer pages.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// One pass of the real-number filter over a field's text. caretIndex is the
// index of the character just before the caret (the one just typed), or -1.
// Keeps digits and ".", keeps only the point at the caret when there are
// several, puts "0" before a leading point (unless "0" follows it) and drops a
// leading "0" that is not followed by a point. The field writes the result back,
// which runs the filter again until the text no longer changes.
QString FilterNumberTextOnce(const QString& text, int caretIndex);

// Runs FilterNumberTextOnce on the field and writes a changed text back (which
// raises the field's notifications again). With commaIsPoint a "," that
// reached the field some other way than typing (pasted, dropped) counts as the
// decimal point, as a typed one does. Returns true when it wrote the field.
bool FilterNumberText(QLineEdit* field, bool commaIsPoint);

// Event filter that hands a typed "," to the field as "." before the field
// sees it.
class CommaToPoint : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Event filter of a whole-volt field: a typed "." or "," is still refused by the
// field, and a tooltip at the field says why, for a few seconds.
class WholeVoltsHint : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static QString Text();
    static constexpr int kMilliseconds = 4000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#pragma once
// Shared test fixtures: decimal-separator switching, error-box recording, typing and picking as
// a user does, how fields and labels look, the known error texts, renders that fit their page.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include "shell/Application.h"
#include "shell/ErrorBox.h"

// Locales the number-handling tests run under: a comma and a point separator.
inline void AddLocaleColumns() { QTest::addColumn<QLocale>("locale"); }
inline QLocale CommaLocale() { return QLocale(QLocale::Russian, QLocale::Russia); }
inline QLocale PointLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }
// The locale column and one row for each separator: "comma" and "point".
void AddLocaleRows();

// Replaces the separator placeholder ',' of a test text by the current locale's separator.
inline QString L(QString text) { return text.replace(u',', QLocale().decimalPoint()); }

// Records every error box instead of running it modally.
class ErrorRecorder {
public:
    ErrorRecorder()
    {
        SetErrorBoxObserver([this](const QString& text) { shown << text; });
    }
    ~ErrorRecorder() { SetErrorBoxObserver({}); }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;
    QStringList shown;
};

// Types text into a field as a user does: focus, select all, type key by key.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        if (ch == u'\t') {
            QTest::keyClick(edit, Qt::Key_Tab);
        } else if (ch == u'\n') {
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (ch.unicode() >= 32 && ch.unicode() < 127) {
            QTest::keyClick(edit, static_cast<char>(ch.unicode()));
        } else { // QTest only maps printable ASCII to keys: send the character itself
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        }
    }
}

// Pastes text into a field in one change, as a user's paste does.
inline void Paste(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

// Picks an item of a drop-down list as a user does, with the arrow keys.
inline void PickUnit(QComboBox* box, int index)
{
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// The items of a drop-down list, in order.
QStringList Items(QComboBox* box);

// ---- how fields and labels look

// A field's base colour in the given colour group (the current one: a disabled field's own).
QColor BaseColour(QLineEdit* e, QPalette::ColorGroup group = QPalette::Current);
// A result: yellow and read-only.
bool IsResult(QLineEdit* e);
// An input: editable, in the window colour.
bool IsInput(QLineEdit* e, QPalette::ColorGroup group = QPalette::Current);
// A label's text, or a field's base, painted red.
bool IsRed(QLabel* label);
bool IsRed(QLineEdit* e);

// A field's text is a number as the calculator shows one: an optional minus, digits, the current
// locale's separator with digits, an optional exponent. Never inf, nan or a stray character.
bool ShowsNumber(const QString& text);

// ---- error texts

// The arithmetic errors a routine may end in.
inline const QString kOverflow = QStringLiteral("Floating point overflow.");
inline const QString kDivZero = QStringLiteral("Floating point division by zero.");
inline const QString kInvalidOp = QStringLiteral("Invalid floating point operation.");
// The error of a text that is no number.
QString NotAFloat(const QString& text);
bool IsNotAFloatError(const QString& shown);
// One of the arithmetic errors, or a text that is no number.
bool IsKnownError(const QString& shown);

// ---- renders

// The number of dark, not transparent pixels.
int InkPixels(const QImage& image);
inline bool HasInk(const QPixmap& pixmap) { return InkPixels(pixmap.toImage()) > 0; }

// The shown controls of `page` that stick out of it, or of their parent, as "name (class)". The
// scrolled contents of a scroll area, and anything in a window of its own, do not count.
QStringList CutOff(QWidget* page);
// With SCREENSHOT_DIR set, saves a render there as `name`.png (`name` may hold a sub-folder).
void SaveRender(const QPixmap& pixmap, const QString& name);
inline void SaveRender(QWidget* w, const QString& name) { SaveRender(w->grab(), name); }
// Nothing of `page` is cut off; then `shown` (the window the user looks at) is saved as `name`.
void CheckFitsAndSave(QWidget* page, QWidget* shown, const QString& name);

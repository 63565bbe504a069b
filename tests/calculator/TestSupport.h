#pragma once
// Shared test fixtures: decimal-separator switching, error-box recording, widget lookup.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QTest>

#include "shell/Application.h"
#include "shell/ErrorBox.h"

// Locales the number-handling tests run under: a comma and a point separator.
inline void AddLocaleColumns() { QTest::addColumn<QLocale>("locale"); }
inline QLocale CommaLocale() { return QLocale(QLocale::Russian, QLocale::Russia); }
inline QLocale PointLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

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
        if (ch.unicode() < 128) {
            QTest::keyClick(edit, static_cast<char>(ch.unicode()));
        } else { // QTest only maps ASCII to keys: send the character itself
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        }
    }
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

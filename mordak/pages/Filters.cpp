#include "pages/Filters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

QString FilterNumberTextOnce(const QString& text, int caretIndex)
{
    // Digits and points only; the caret index follows the characters it keeps.
    QString t;
    t.reserve(text.size());
    int caret = caretIndex;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c >= u'0' && c <= u'9') || c == u'.')
            t.append(c);
        else if (i <= caretIndex)
            --caret;
    }

    // One point only: the one at the caret survives where there is one there.
    while (t.count(u'.') > 1) {
        for (int i = 0; i < t.size() && t.count(u'.') > 1;) {
            if (t.at(i) == u'.' && i != caret)
                t.remove(i, 1);
            else
                ++i;
        }
    }

    if (t.startsWith(u'.')) {
        if (t.size() < 2 || t.at(1) != u'0')
            t.prepend(u'0');
    } else if (t.size() > 1 && t.at(0) == u'0' && t.at(1) != u'.') {
        t.remove(0, 1);
    }
    return t;
}

bool FilterNumberText(QLineEdit* field, bool commaIsPoint)
{
    const QString original = field->text();
    QString text = original;
    if (commaIsPoint)
        text.replace(u',', u'.');
    const QString cleaned = FilterNumberTextOnce(text, field->cursorPosition() - 1);
    if (cleaned == original)
        return false;
    field->setText(cleaned);
    return true;
}

bool CommaToPoint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QStringLiteral(",")) {
            QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers(), QStringLiteral("."),
                            key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(watched, &point);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString WholeVoltsHint::Text()
{
    return QStringLiteral("Напряжение вводится в целых вольтах:\nточка и запятая здесь не принимаются.");
}

bool WholeVoltsHint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && (typed == QStringLiteral(".") || typed == QStringLiteral(",")))
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), Text(), field, QRect(), kMilliseconds);
    }
    return QObject::eventFilter(watched, event);
}

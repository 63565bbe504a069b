#include "pages/Messages.h"

#include <QMessageBox>

namespace {
MessageObserver& Observer()
{
    static MessageObserver observer;
    return observer;
}
} // namespace

void ShowWarningMessage(QWidget* parent, const QString& text)
{
    if (Observer()) {
        Observer()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Mordak"), text, QMessageBox::Ok, parent);
    box.exec();
}

void SetMessageObserver(MessageObserver observer) { Observer() = std::move(observer); }

#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
std::function<void(const QString&)>& Observer()
{
    static std::function<void(const QString&)> observer;
    return observer;
}
int quietDepth = 0;
} // namespace

QuietErrorBoxes::QuietErrorBoxes() { ++quietDepth; }
QuietErrorBoxes::~QuietErrorBoxes() { --quietDepth; }

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void ShowErrorBox(const QString& message)
{
    if (quietDepth > 0)
        return;
    const QString text = ErrorBoxText(message);
    if (Observer()) {
        Observer()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void SetErrorBoxObserver(std::function<void(const QString&)> observer) { Observer() = std::move(observer); }

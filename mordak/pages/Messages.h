// Every message box of the program goes through ShowWarningMessage: the
// warning icon, an OK button, the program's name as title. Tests can put an
// observer in its place to see the messages without a modal box.
#pragma once

#include <QString>

#include <functional>

class QWidget;

void ShowWarningMessage(QWidget* parent, const QString& text);

using MessageObserver = std::function<void(const QString& text)>;
// While an observer is set it receives each message instead of the box.
void SetMessageObserver(MessageObserver observer);

#pragma once
// The application's error box: title "Калькулятор", critical icon, OK, the message with a full
// stop added after letters and digits.
#include <QString>

#include <functional>

inline const QString kAppTitle = QStringLiteral("Калькулятор");

// The message as the box shows it: a full stop is added when the code of the last character is
// greater than that of the full stop.
QString ErrorBoxText(const QString& message);

// Shows the modal box (or hands the text to the observer installed for tests).
void ShowErrorBox(const QString& message);

// While one lives, error boxes are dropped: putting remembered values back at start never stops
// the start with a box.
class QuietErrorBoxes {
public:
    QuietErrorBoxes();
    ~QuietErrorBoxes();
    QuietErrorBoxes(const QuietErrorBoxes&) = delete;
    QuietErrorBoxes& operator=(const QuietErrorBoxes&) = delete;
};

// Tests observe error boxes without running a modal loop; an empty function restores the box.
void SetErrorBoxObserver(std::function<void(const QString& shownText)> observer);

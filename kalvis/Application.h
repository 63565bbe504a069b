#pragma once
class QApplication;

// The program's name, desktop entry and icon, and Qt's own texts in Russian (LoadQtCatalogue).
void SetUpApplication(QApplication& app);

// Qt's own texts (the edit menu of a box, the standard buttons of message boxes) in Russian like
// the rest of the window, whatever the system language: Qt's catalogue qtbase_ru.qm from Qt's
// translations folder. Without it they stay as Qt ships them.
void LoadQtCatalogue(QApplication& app);

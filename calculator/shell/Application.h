#pragma once
class QApplication;

// Title, names, window icon and the 8-point sans-serif form font shared by all windows; Qt's own
// texts in Russian (LoadQtCatalogue).
void SetUpApplication(QApplication& app);

// Qt's own dialogs and texts (print and file dialogs, the standard buttons of message boxes, the
// edit menu of a field) in Russian like the rest of the program, whatever the system language:
// Qt's catalogue qtbase_ru.qm from Qt's translations folder. Without it they stay as Qt ships them.
void LoadQtCatalogue(QApplication& app);

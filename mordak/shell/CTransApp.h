// The application object: runs the main dialog modally; when it ends, the
// program ends.
#pragma once

class QApplication;

class CTransApp {
public:
    // Returns the program's exit code.
    int InitInstance();
};

// The program's name and desktop entry, and Qt's own texts in Russian
// (LoadQtCatalogue).
void SetUpApplication(QApplication& app);

// Qt's own dialogs and texts (the print and file dialogs, the standard
// buttons of message boxes, the edit menu of a field) in Russian like the
// rest of the program, whatever the system language: Qt's catalogue
// qtbase_ru.qm from Qt's translations folder. Without it they stay as Qt
// ships them.
void LoadQtCatalogue(QApplication& app);

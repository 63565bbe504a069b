// About box (template 100): icon, program name and version, author line,
// what the program is for, and "OK".
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

#include <QApplication>

#include "shell/CTransApp.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    CTransApp theApp;
    return theApp.InitInstance();
}

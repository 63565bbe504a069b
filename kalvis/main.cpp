#include <QApplication>

#include "Application.h"
#include "Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    Form1 window;
    window.show();
    return app.exec();
}

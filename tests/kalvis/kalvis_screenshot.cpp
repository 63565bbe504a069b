// Renders the kalvis window to a PNG file. Run with QT_QPA_PLATFORM=offscreen.
//   kalvis_screenshot <file.png> [N=text ...] [--calculate]
// N=text puts text into box TextN before "Вычислить" is pressed.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include "Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: kalvis_screenshot <file.png> [N=text ...] [--calculate]\n";
        return 2;
    }
    Form1 window;
    window.show();
    for (const QString& arg : args.mid(2)) {
        const qsizetype eq = arg.indexOf(u'=');
        if (eq > 0) {
            if (auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text") + arg.left(eq)))
                box->setText(arg.mid(eq + 1));
        }
    }
    if (args.contains(QStringLiteral("--calculate")))
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    app.processEvents();
    return window.grab().save(args.at(1)) ? 0 : 1;
}

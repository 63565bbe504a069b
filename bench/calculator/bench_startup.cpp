// Start-up of the calculator to its first shown window: process CPU time and wall time from
// main() until the main form is exposed, then the cost of opening the LC page for the first time.
#include <QApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <ctime>

#include "shell/Application.h"
#include "shell/PageTable.h"
#include "shell/TForm1.h"

int main(int argc, char* argv[])
{
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu0 = std::clock();
    QApplication app(argc, argv);
    SetUpApplication(app);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const std::clock_t cpu1 = std::clock();
    std::printf("start-up to first shown window: %.1f ms CPU, %lld ms wall\n",
                1000.0 * double(cpu1 - cpu0) / CLOCKS_PER_SEC, static_cast<long long>(wall.elapsed()));

    QElapsedTimer open;
    open.start();
    form.findChild<QAction*>(QStringLiteral("N7"))->trigger();
    QApplication::processEvents();
    std::printf("first opening of the LC page: %.2f ms\n", open.nsecsElapsed() / 1e6);

    // Every page opened: resident memory.
    for (const PageInfo& info : kPages)
        form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
    QApplication::processEvents();
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS") || line.startsWith("VmHWM"))
                std::printf("after opening every page: %s\n", line.simplified().constData());
#endif
    return 0;
}

// Start-up of the calculator to its first shown window: process CPU time and wall time from
// main() until the main form is exposed, each start in a process of its own, the median of
// several, the kinds taking turns: a bare Qt window with a menu (the floor), the calculator as it
// starts the first time, and the calculator bringing back ten remembered pages with their values.
// Then the cost of opening the LC page for
// the first time and the memory with every page open.
//
// Run without arguments; the program starts itself with "bare", "plain" or "restored" for the
// single starts, and with "remember" and "forget" to store the ten pages and to drop them. The
// remembered pages live in the test store of QStandardPaths, never in the user's settings.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

#include "shell/Application.h"
#include "shell/PageTable.h"
#include "shell/TForm1.h"

namespace {

constexpr int kStarts = 15;

// The ten pages brought back, opened in this order (the last stays active), and values typed.
constexpr const char* kRememberedItems[] = {"N8", "N13", "N14", "N15", "N18", "N19", "N25", "N38", "N27", "N7"};
constexpr const char* kTyped[][2] = {{"LCFC", "100"}, {"LCFL", "10"}, {"TS26W", "20"}, {"TS26Dk", "10"},
                                     {"LW1", "20"},   {"LDk1", "10"}, {"L2W", "30"},   {"R1R2EUIE", "12"}};

struct Start {
    double cpu = 0; // ms from main()
    double wall = 0;
    double launchCpu = 0; // ms from the program's launch: loading its libraries included
};

// One start in this process: from main() to the first exposed window. Prints the CPU and wall
// time from main() and the CPU time from the launch (loading the libraries, which every Qt program
// pays, included).
int StartOnce(int argc, char* argv[], const QString& mode, const std::clock_t cpu0, const QElapsedTimer& wall)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    SetUpApplication(app);
    if (mode == QLatin1String("plain")) // a store of its own, which holds no remembered pages
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QStringLiteral("-plain"));
    if (mode == QLatin1String("bare")) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("О программе"));
        window.resize(TForm1::kFormWidth, TForm1::kCollapsedHeight);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
    } else {
        if (mode == QLatin1String("forget")) {
            QSettings().clear();
            return 0;
        }
        if (mode == QLatin1String("remember")) {
            QSettings settings;
            settings.clear();
            settings.setValue(QStringLiteral("remember"), true);
        }
        TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        if (mode == QLatin1String("remember")) {
            for (const char* item : kRememberedItems)
                form.findChild<QAction*>(QString::fromLatin1(item))->trigger();
            for (const auto& [field, text] : kTyped)
                form.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromLatin1(text));
            form.close();
            return 0;
        }
    }
    const std::clock_t cpu = std::clock(); // the process's CPU time since it was launched
    std::printf("%.3f %lld %.3f\n", 1000.0 * double(cpu - cpu0) / CLOCKS_PER_SEC,
                static_cast<long long>(wall.elapsed()), 1000.0 * double(cpu) / CLOCKS_PER_SEC);
    return 0;
}

// One start of the given kind in a new process; false when it failed.
bool TimedStart(const QString& self, const QString& mode, Start& start)
{
    QProcess child;
    child.start(self, {mode});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 3)
        return false;
    start = {parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble()};
    return true;
}

// The median start of each kind. The kinds take turns, start by start, so that a change of the
// machine's load during the run weighs on all of them alike and their ratio stays fair.
std::vector<Start> MedianStarts(const QString& self, const QStringList& modes)
{
    // Per kind, the three times of every start that succeeded.
    std::vector<std::array<std::vector<double>, 3>> figures(modes.size());
    for (int i = 0; i < kStarts; ++i)
        for (qsizetype m = 0; m < modes.size(); ++m) {
            Start start;
            if (TimedStart(self, modes[m], start)) {
                figures[m][0].push_back(start.cpu);
                figures[m][1].push_back(start.wall);
                figures[m][2].push_back(start.launchCpu);
            }
        }
    const auto median = [](std::vector<double> values) {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::vector<Start> medians;
    for (const auto& kind : figures)
        medians.push_back({median(kind[0]), median(kind[1]), median(kind[2])});
    return medians;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu0 = std::clock();
    if (argc > 1)
        return StartOnce(argc, argv, QString::fromLatin1(argv[1]), cpu0, wall);

    const QString self = QString::fromLocal8Bit(argv[0]);
    const auto run = [&self](const char* mode) {
        QProcess child;
        child.start(self, {QString::fromLatin1(mode)});
        return child.waitForFinished(60000) && child.exitCode() == 0;
    };
    if (!run("remember"))
        return 1;
    const std::vector<Start> medians =
        MedianStarts(self, {QStringLiteral("bare"), QStringLiteral("restored"), QStringLiteral("plain")});
    if (!run("forget"))
        return 1;
    const Start &bare = medians[0], &restored = medians[1], &plain = medians[2];
    const auto row = [&bare](const char* what, const Start& start) {
        std::printf("  %-34s %5.1f ms CPU, %4.0f ms wall, %5.1f ms CPU from launch", what, start.cpu, start.wall,
                    start.launchCpu);
        if (&start != &bare && bare.cpu > 0 && bare.launchCpu > 0)
            std::printf(" (%.2f x bare from main, %.2f x from launch)", start.cpu / bare.cpu,
                        start.launchCpu / bare.launchCpu);
        std::printf("\n");
    };
    std::printf("start-up to first shown window, median of %d starts (from main() and from the launch):\n", kStarts);
    row("bare Qt window with a menu:", bare);
    row("calculator:", plain);
    row("calculator, ten pages remembered:", restored);

    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    SetUpApplication(app);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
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

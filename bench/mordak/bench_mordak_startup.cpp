// CPU time from process start to the main dialog first shown, as the program
// starts it (QApplication, the dialog with both pages, one pass of events).
//   QT_QPA_PLATFORM=offscreen build/bench/mordak/bench_mordak_startup
#include <QApplication>

#include <cstdio>
#include <sys/resource.h>

#include "shell/CTransDlg.h"

static double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CTransDlg dlg;
    dlg.show();
    QCoreApplication::processEvents();
    std::printf("start-up to first shown window: %.1f ms CPU\n", CpuMilliseconds());
    return 0;
}

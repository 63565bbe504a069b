// Look-up tables on a generated table of 100,000 lines: loading, memory, and the search of every
// keystroke in each search mode, alone and through the SMD page with its grid.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ProFun/TDivisionList.h"
#include "pages/lookup/LookupTable.h"
#include "pages/lookup/TSMDPage.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

long ResidentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// SMD-like records: code, type, maker, kind, package, a quoted note with Cyrillic text.
QByteArray GenerateTable(int lines)
{
    static const char* makers[] = {"Nexperia", "onsemi", "Infineon", "Diodes", "Rohm", "Toshiba", "Vishay", "ST"};
    static const char* kinds[] = {"NPN", "PNP", "\xC4\xE8\xEE\xE4", "N-MOSFET", "P-MOSFET"};   // "Диод" in 1251
    static const char* packages[] = {"SOT-23", "SOT-323", "SOT-89", "SOD-123", "SOD-323", "SC-70"};
    static const char alnum[] = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    QRandomGenerator random(12345);
    QByteArray data;
    data.reserve(lines * 80);
    for (int i = 0; i < lines; ++i) {
        std::string code;
        const int length = 2 + random.bounded(2);
        for (int c = 0; c < length; ++c)
            code += alnum[random.bounded(int(sizeof alnum) - 1)];
        char line[200];
        std::snprintf(line, sizeof line, "%s BC%06d%c %s %s %s \"45 \xC2, %d \xEC\xC0, \xE3\xF0\xF3\xEF\xEF\xE0 %c\"\r\n",
                      code.c_str(), i, 'A' + random.bounded(3), makers[random.bounded(8)], kinds[random.bounded(5)],
                      packages[random.bounded(6)], 100 + random.bounded(900), 'A' + random.bounded(3));
        data.append(line);
    }
    return data;
}

struct Typing {
    const char* what;
    int mode;
    int field;
    QString text;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    constexpr int Lines = 100000;
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Baase")));
    const QString path = dir.filePath(QStringLiteral("Baase/SMD.db"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(GenerateTable(Lines));
    }
    std::printf("table: %d lines, %lld bytes\n", Lines, static_cast<long long>(QFileInfo(path).size()));

    // Memory of the first load, then loading at best of five.
    const long before = ResidentKb();
    TDivisionList list(path);
    const long afterLoad = ResidentKb();
    double loadMs = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        TDivisionList again(path);
        loadMs = std::min(loadMs, Ms(Clock::now() - start));
    }
    std::printf("load: %.1f ms; held %.1f MB (resident +%.1f MB)\n", loadMs, list.MemoryBytes() / 1048576.0,
                (afterLoad - before) / 1024.0);

    // Every keystroke of typing a search text searches the whole table; the worst keystroke counts.
    const Typing typings[] = {
        {"whole line (mode 0)", 0, 0, QStringLiteral("BC012345A")},
        {"whole line, Cyrillic (mode 0)", 0, 0, QStringLiteral("группа c")},
        {"part of the code (mode 1)", 1, 0, QStringLiteral("7KX")},
        {"part of the name (mode 1)", 1, 1, QStringLiteral("BC09999")},
        {"whole code (mode 2)", 2, 0, QStringLiteral("7KX")},
        {"whole maker (mode 2)", 2, 2, QStringLiteral("infineon")},
    };
    for (const Typing& t : typings) {
        list.Search(t.text, static_cast<std::uint8_t>(t.mode), t.field);   // builds the field column once
        double worst = 0, total = 0;
        int found = 0, strokes = 0;
        for (int repeat = 0; repeat < 5; ++repeat) {
            for (int n = 1; n <= t.text.size(); ++n) {
                const auto start = Clock::now();
                list.Search(t.text.left(n), static_cast<std::uint8_t>(t.mode), t.field);
                const double ms = Ms(Clock::now() - start);
                worst = std::max(worst, ms);
                total += ms;
                ++strokes;
                found = list.FoundCount();
            }
        }
        std::printf("search %-32s %6.2f ms per keystroke on average, %6.2f ms at worst; last found %d\n", t.what,
                    total / strokes, worst, found);
    }
    std::printf("after searches: held %.1f MB (field columns included), resident %.1f MB\n",
                list.MemoryBytes() / 1048576.0, ResidentKb() / 1024.0);

    // The SMD page: a keystroke in SMDEdit1 searches and refills the grid.
    QDir::setCurrent(dir.path());
    const QStringList none;
    SetLookupFallbackFolders(&none);
    TSMDPage page;
    auto start = Clock::now();
    page.OpenSMD();
    std::printf("page: opening with the table %.1f ms\n", Ms(Clock::now() - start));
    struct PageTyping {
        const char* what;
        int kind;
        bool partial;
        QString text;
    };
    const PageTyping pageTypings[] = {
        {"code, whole (default)", 0, false, QStringLiteral("7KX")},
        {"code, partial", 0, true, QStringLiteral("7KX")},
        {"whole line", 5, false, QStringLiteral("BC01234")},
    };
    for (const PageTyping& t : pageTypings) {
        page.SMDRadioButtons->button(t.kind)->setChecked(true);
        page.SMDCheckBox1->setChecked(t.partial);
        double worst = 0, total = 0;
        int strokes = 0;
        for (int n = 1; n <= t.text.size(); ++n) {
            start = Clock::now();
            page.SMDEdit1->setText(t.text.left(n));
            const double ms = Ms(Clock::now() - start);
            std::printf("  keystroke \"%s\": %.2f ms, %s records\n", qPrintable(t.text.left(n)), ms,
                        qPrintable(page.SMDLabel1->text()));
            worst = std::max(worst, ms);
            total += ms;
            ++strokes;
        }
        std::printf("page %-30s %6.2f ms per keystroke on average, %6.2f ms at worst\n", t.what, total / strokes, worst);
        page.SMDEdit1->clear();
    }
    std::printf("resident at the end: %.1f MB\n", ResidentKb() / 1024.0);
    return 0;
}

// Look-up tables on a generated table of 100,000 lines: loading, memory, and the search of every
// keystroke in each search mode, alone and through the SMD page with its grid; then a keystroke
// that lists all 100,000 lines, in the page's grid (a view reading its cells on demand) side by
// side with a grid of items as the pages had before (every cell an item), time and memory.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <malloc.h>
#include <memory>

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
    static const char* kinds[] = {"NPN", "PNP", "\xC4\xE8\xEE\xE4", "N-MOSFET", "P-MOSFET"}; // "Диод" in 1251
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
        std::snprintf(line, sizeof line,
                      "%s BC%06d%c %s %s %s \"45 \xC2, %d \xEC\xC0, \xE3\xF0\xF3\xEF\xEF\xE0 %c\"\r\n", code.c_str(), i,
                      'A' + random.bounded(3), makers[random.bounded(8)], kinds[random.bounded(5)],
                      packages[random.bounded(6)], 100 + random.bounded(900), 'A' + random.bounded(3));
        data.append(line);
    }
    return data;
}

// Bytes the program holds on its heap now.
double HeapMb()
{
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / 1048576.0;
}

// The grid of items the look-up pages had before: set up and filled as they did it.
QTableWidget* MakeItemGrid(int columns)
{
    auto* grid = new QTableWidget(1, columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setFixedHeight(20);
    for (int c = 0; c < columns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("title")));
    return grid;
}

void FillItemGrid(QTableWidget* grid, const TDivisionList* table)
{
    const int found = table ? table->FoundCount() : 0;
    if (found == 0) {
        grid->setRowCount(1);
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* item = grid->item(0, c))
                item->setText(QString());
        return;
    }
    const int columns = std::min(table->FieldCount(), grid->columnCount());
    grid->setRowCount(found);
    QAbstractItemModel* model = grid->model();
    {
        const QSignalBlocker quiet(model);
        for (int r = 0; r < found; ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                QString cell;
                if (c < columns)
                    table->GetField(r, c, cell, 0);
                if (QTableWidgetItem* item = grid->item(r, c)) {
                    item->setText(cell);
                } else if (!cell.isEmpty()) {
                    item = new QTableWidgetItem;
                    grid->setItem(r, c, item);
                    item->setText(cell);
                }
            }
        }
    }
    emit model->dataChanged(model->index(0, 0), model->index(found - 1, grid->columnCount() - 1));
}

struct GridFigures {
    double keystrokeMs = 0; // search, counter and grid, from one empty row to all rows
    double againMs = 0;     // the next keystroke, all rows listed before and after
    double paintMs = 0;     // drawing the grid with its rows
    double heapMb = 0;      // heap above the loaded table with all rows listed
    int rows = 0;
};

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
        list.Search(t.text, static_cast<std::uint8_t>(t.mode), t.field); // builds the field column once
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
        std::printf("page %-30s %6.2f ms per keystroke on average, %6.2f ms at worst\n", t.what, total / strokes,
                    worst);
        page.SMDEdit1->clear();
    }
    std::printf("resident at the end: %.1f MB\n", ResidentKb() / 1024.0);

    // One keystroke that lists every line ("B" is in every record), typed after a text that
    // finds nothing, then the next one ("BC"), which lists them all again. Each grid with its
    // own copy of the table, the heap measured from the loaded table on; best of three.
    std::printf("\nkeystroke listing all %d lines, whole-line search (best of 3):\n", Lines);
    const auto measure = [&](auto keystroke, QWidget* grid, double heapBase) {
        GridFigures f;
        f.keystrokeMs = f.againMs = f.paintMs = 1e9;
        for (int run = 0; run < 3; ++run) {
            keystroke(QStringLiteral("no such record"));
            auto t = Clock::now();
            f.rows = keystroke(QStringLiteral("B"));
            f.keystrokeMs = std::min(f.keystrokeMs, Ms(Clock::now() - t));
            t = Clock::now();
            keystroke(QStringLiteral("BC"));
            f.againMs = std::min(f.againMs, Ms(Clock::now() - t));
            t = Clock::now();
            const QPixmap shot = grid->grab();
            f.paintMs = std::min(f.paintMs, Ms(Clock::now() - t));
            f.heapMb = HeapMb() - heapBase;
        }
        return f;
    };

    GridFigures viewFigures;
    {
        double base = HeapMb();
        TSMDPage viewPage;
        viewPage.OpenSMD();
        viewPage.SMDRadioButtons->button(5)->setChecked(true);
        base = HeapMb(); // the page with its loaded table
        viewFigures = measure(
            [&](const QString& text) {
                viewPage.SMDEdit1->setText(text);
                return viewPage.SMDStringGrid1->model()->rowCount();
            },
            viewPage.SMDStringGrid1, base);
    }
    GridFigures itemFigures;
    {
        TDivisionList table(path);
        QLabel counter;
        std::unique_ptr<QTableWidget> grid(MakeItemGrid(6));
        grid->resize(710, 232);
        const double base = HeapMb();
        itemFigures = measure(
            [&](const QString& text) {
                table.Search(text, TDivisionList::WholeLine, 0);
                counter.setText(QString::number(table.FoundCount()));
                FillItemGrid(grid.get(), &table);
                return grid->rowCount();
            },
            grid.get(), base);
    }
    std::printf("  %-34s %12s %12s %12s\n", "", "view (now)", "items (old)", "old / now");
    const auto row = [](const char* what, double now, double old, const char* unit) {
        std::printf("  %-34s %9.2f %-2s %9.2f %-2s %10.1fx\n", what, now, unit, old, unit, now > 0 ? old / now : 0.0);
    };
    row("keystroke, 1 row -> all rows", viewFigures.keystrokeMs, itemFigures.keystrokeMs, "ms");
    row("next keystroke, all rows again", viewFigures.againMs, itemFigures.againMs, "ms");
    row("drawing the grid", viewFigures.paintMs, itemFigures.paintMs, "ms");
    row("heap above the loaded table", viewFigures.heapMb, itemFigures.heapMb, "MB");
    std::printf("  rows listed: %d (view), %d (items); budget: keystroke under 16 ms, under 30 MB\n", viewFigures.rows,
                itemFigures.rows);
    return 0;
}

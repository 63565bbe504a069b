// The SMD, transistor and integrated-circuit look-up pages, driven through the main form's menu:
// loading and releasing tables, typing into the search boxes, search kinds, counters, grids,
// column fitting, file errors and where the files are looked for.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "ProFun/TDivisionList.h"
#include "TestSupport.h"
#include "pages/lookup/LookupTable.h"
#include "pages/lookup/TAnalogPage.h"
#include "pages/lookup/TSMDPage.h"
#include "shell/TForm1.h"
#include "shell/TPageControl.h"

namespace {

const QString kSmdTable = QStringLiteral("1F BC847B Nexperia NPN SOT-23 \"45 В, 100 мА\"\n"
                                         "1F BC847BW Nexperia NPN SOT-323 \"45 В, 100 мА\"\n"
                                         "1Fs BC847B Infineon NPN SOT-23 \"буква s\"\n"
                                         "3F BC857B Nexperia PNP SOT-23 \"45 В, 100 мА\"\n"
                                         "1f bc847b other npn sot-23 \"строчные буквы\"\n"
                                         "A7 BAV99 Nexperia Диод SOT-23 \"два диода\"\n"
                                         "\"\" NOCODE Nexperia Диод SOT-23 \"без кода\"\n"
                                         "Z2 BZX84C5V1 Lite-On Стабилитрон SOT-23\n");
const QString kTrTable = QStringLiteral("BD139 КТ815Г\n"
                                        "BD140 КТ814Г\n"
                                        "BC547 \"КТ3102А, КТ3102Б\"\n");
const QString kMkTable = QStringLiteral("SN7400 К155ЛА3\n"
                                        "CD4011 \"К176ЛА7, К561ЛА7\"\n");

void WriteTable(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (QChar ch : text) {
        const int b = Cp1251::Encode(ch.unicode());
        bytes.append(static_cast<char>(b < 0 ? '?' : b));
    }
    file.write(bytes);
}

int RowCount(const QTableView* grid) { return grid->model()->rowCount(); }
int ColumnCount(const QTableView* grid) { return grid->model()->columnCount(); }
// The text a cell shows.
QString Cell(const QTableView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}
QString Title(const QTableView* grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal).toString();
}

// Grid contents as the user sees them, one string a row below the titles, cells joined by '|'.
QStringList Rows(const QTableView* grid)
{
    QStringList rows;
    for (int r = 0; r < RowCount(grid); ++r) {
        QStringList cells;
        for (int c = 0; c < ColumnCount(grid); ++c)
            cells << Cell(grid, r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList Titles(const QTableView* grid)
{
    QStringList titles;
    for (int c = 0; c < ColumnCount(grid); ++c)
        titles << Title(grid, c);
    return titles;
}

void ReleaseMouseOn(QWidget* target)
{
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

class TestLookupPages : public QObject {
    Q_OBJECT
private:
    QTemporaryDir work_;
    QString startFolder_;
    std::unique_ptr<TForm1> form_;

    template <class Page>
    Page* Open(const char* menuItem, const char* pageName)
    {
        form_->findChild<QAction*>(QString::fromLatin1(menuItem))->trigger();
        return form_->findChild<Page*>(QString::fromLatin1(pageName));
    }
    TSMDPage* OpenSmd() { return Open<TSMDPage>("SMD1", "TS27"); }
    QLineEdit* SmdEdit() { return form_->findChild<QLineEdit*>(QStringLiteral("SMDEdit1")); }
    QTableView* SmdGrid() { return form_->findChild<QTableView*>(QStringLiteral("SMDStringGrid1")); }
    QString SmdCount() { return form_->findChild<QLabel*>(QStringLiteral("SMDLabel1"))->text(); }
    QRadioButton* SmdKind(int index)
    {
        return form_->findChild<QGroupBox*>(QStringLiteral("SMDRadioGroup1"))->findChildren<QRadioButton*>().at(index);
    }

private slots:
    void initTestCase()
    {
        SetUpApplication(*qApp);
        startFolder_ = QDir::currentPath();
        WriteTable(work_.filePath(QStringLiteral("Baase/SMD.db")), kSmdTable);
        WriteTable(work_.filePath(QStringLiteral("Baase/Tranzistor.db")), kTrTable);
        WriteTable(work_.filePath(QStringLiteral("Baase/Mikrosxem.db")), kMkTable);
        const QStringList none;
        SetLookupFallbackFolders(&none);
    }
    void init()
    {
        QVERIFY(QDir::setCurrent(work_.path()));
        form_ = std::make_unique<TForm1>();
        form_->show();
    }
    void cleanup()
    {
        form_.reset();
        QDir::setCurrent(startFolder_);
        const QStringList none;
        SetLookupFallbackFolders(&none);
    }
    void cleanupTestCase() { SetLookupFallbackFolders(nullptr); }

    void smdPageAtStart()
    {
        TSMDPage* page = OpenSmd();
        QVERIFY(page && page->isVisible());
        QVERIFY(page->Table());
        QTableView* grid = SmdGrid();
        QCOMPARE(grid->geometry(), QRect(5, 10, 710, 232));
        QCOMPARE(ColumnCount(grid), 6);
        QCOMPARE(RowCount(grid), 1);
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 20);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QList<int> widths;
        for (int c = 0; c < 6; ++c)
            widths << grid->columnWidth(c);
        QCOMPARE(widths, (QList<int>{85, 115, 138, 40, 65, 260}));
        QCOMPARE(Titles(grid), (QStringList{"  Обозначение", "      Наименование", "          Производитель", "  Тип",
                                            "    Корпус", "               Дополнительная информация"}));
        QCOMPARE(SmdCount(), QStringLiteral("0"));
        QVERIFY(!page->SMDCheckBox1->isChecked());
        QVERIFY(SmdKind(0)->isChecked());
        QStringList kinds;
        for (QRadioButton* radio :
             form_->findChild<QGroupBox*>(QStringLiteral("SMDRadioGroup1"))->findChildren<QRadioButton*>())
            kinds << radio->text();
        QCOMPARE(kinds, (QStringList{"Обозначение", "Наименование", "Производитель", "Тип", "Корпус", "По всему"}));
        QCOMPARE(page->SMDRadioGroup1->title(), QStringLiteral("Тип поиска"));
    }

    // Typing key by key: by default only the whole code finds a record, in any letter case.
    void smdWholeCodeByDefault()
    {
        OpenSmd();
        TypeInto(SmdEdit(), QStringLiteral("1"));
        QCOMPARE(SmdCount(), QStringLiteral("0"));
        QCOMPARE(Rows(SmdGrid()), QStringList{"|||||"});
        TypeInto(SmdEdit(), QStringLiteral("1f"));
        QCOMPARE(SmdCount(), QStringLiteral("3"));
        QCOMPARE(Rows(SmdGrid()), (QStringList{"1F|BC847B|Nexperia|NPN|SOT-23|45 В, 100 мА",
                                               "1F|BC847BW|Nexperia|NPN|SOT-323|45 В, 100 мА",
                                               "1f|bc847b|other|npn|sot-23|строчные буквы"}));
        TypeInto(SmdEdit(), QStringLiteral("1fs"));
        QCOMPARE(SmdCount(), QStringLiteral("1"));
        QCOMPARE(RowCount(SmdGrid()), 1);
        QCOMPARE(Cell(SmdGrid(), 0, 2), QStringLiteral("Infineon"));
    }

    void smdSearchKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names"); // column 1 of the rows found
        QTest::newRow("code, partial") << 0 << true << QStringLiteral("F")
                                       << QStringList{"BC847B", "BC847BW", "BC847B", "BC857B", "bc847b"};
        QTest::newRow("name, whole") << 1 << false << QStringLiteral("bc847b")
                                     << QStringList{"BC847B", "BC847B", "bc847b"};
        QTest::newRow("name, partial") << 1 << true << QStringLiteral("847")
                                       << QStringList{"BC847B", "BC847BW", "BC847B", "bc847b"};
        QTest::newRow("manufacturer") << 2 << false << QStringLiteral("lite-on") << QStringList{"BZX84C5V1"};
        QTest::newRow("kind, cyrillic in any case")
            << 3 << false << QStringLiteral("диод") << QStringList{"BAV99", "NOCODE"};
        QTest::newRow("package, partial") << 4 << true << QStringLiteral("323") << QStringList{"BC847BW"};
        QTest::newRow("whole line") << 5 << false << QStringLiteral("мА") << QStringList{"BC847B", "BC847BW", "BC857B"};
        QTest::newRow("whole line across fields") << 5 << false << QStringLiteral("a7 bav") << QStringList{"BAV99"};
        QTest::newRow("empty code field") << 0 << false << QString() << QStringList{"NOCODE"};
        QTest::newRow("empty text, partial") << 0 << true << QString() << QStringList{};
    }
    void smdSearchKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, partial);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        TSMDPage* page = OpenSmd();
        if (partial)
            QTest::mouseClick(page->SMDCheckBox1, Qt::LeftButton);
        QTest::mouseClick(SmdKind(kind), Qt::LeftButton);
        TypeInto(SmdEdit(), QStringLiteral("x")); // so that an empty text is a change too
        TypeInto(SmdEdit(), text);
        QCOMPARE(SmdCount(), QString::number(names.size()));
        QCOMPARE(RowCount(SmdGrid()), std::max<int>(names.size(), 1));
        QStringList got;
        for (int r = 0; r < names.size(); ++r)
            got << Cell(SmdGrid(), r, 1);
        QCOMPARE(got, names);
    }

    // "По всему" disables the partial check box and searches again at once; another kind
    // enables it again and searches again too.
    void smdWholeLineKind()
    {
        TSMDPage* page = OpenSmd();
        TypeInto(SmdEdit(), QStringLiteral("bc847"));
        QCOMPARE(SmdCount(), QStringLiteral("0"));
        QTest::mouseClick(SmdKind(5), Qt::LeftButton);
        QVERIFY(!page->SMDCheckBox1->isEnabled());
        QCOMPARE(SmdCount(), QStringLiteral("4"));
        QTest::mouseClick(SmdKind(1), Qt::LeftButton);
        QVERIFY(page->SMDCheckBox1->isEnabled());
        QCOMPARE(SmdCount(), QStringLiteral("0"));
        QTest::mouseClick(page->SMDCheckBox1, Qt::LeftButton); // ticking searches again
        QCOMPARE(SmdCount(), QStringLiteral("4"));
        QCOMPARE(RowCount(SmdGrid()), 4);
        TypeInto(SmdEdit(), QStringLiteral("nothing like it"));
        QCOMPARE(SmdCount(), QStringLiteral("0"));
        QCOMPARE(Rows(SmdGrid()), QStringList{"|||||"});
    }

    void smdSearchTextIsNotCleaned()
    {
        OpenSmd();
        QTest::mouseClick(SmdKind(5), Qt::LeftButton);
        TypeInto(SmdEdit(), QStringLiteral("45 В, 1"));
        QCOMPARE(SmdEdit()->text(), QStringLiteral("45 В, 1"));
        QCOMPARE(SmdCount(), QStringLiteral("3"));
    }

    // A record shorter than the first one leaves its missing cells empty.
    void smdShortRecord()
    {
        OpenSmd();
        TypeInto(SmdEdit(), QStringLiteral("Z2"));
        QCOMPARE(Rows(SmdGrid()), QStringList{"Z2|BZX84C5V1|Lite-On|Стабилитрон|SOT-23|"});
    }

    void smdColumnFitting_data()
    {
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<int>("lastWidth");
        QTest::newRow("opening widths give 260 back") << 85 << 260;
        QTest::newRow("first column dragged wider") << 185 << 160;
        QTest::newRow("first column dragged narrower") << 45 << 300;
        QTest::newRow("others wider than the grid keep a last column") << 700 << 20;
    }
    void smdColumnFitting()
    {
        QFETCH(int, firstWidth);
        QFETCH(int, lastWidth);
        OpenSmd();
        QTableView* grid = SmdGrid();
        grid->setColumnWidth(5, 10);
        grid->horizontalHeader()->resizeSection(0, firstWidth);
        ReleaseMouseOn(grid->horizontalHeader()->viewport());
        QCOMPARE(grid->columnWidth(5), lastWidth);
        grid->setColumnWidth(5, 10);
        ReleaseMouseOn(grid->viewport());
        QCOMPARE(grid->columnWidth(5), lastWidth);
    }

    void analogColumnFitting()
    {
        auto* page = Open<TAnalogTrPage>("N16", "TS28");
        QTableView* grid = page->AnalogTrStringGrid;
        QCOMPARE(grid->geometry(), QRect(15, 15, 313, 232));
        QCOMPARE(grid->columnWidth(0), 155);
        QCOMPARE(grid->columnWidth(1), 155);
        grid->horizontalHeader()->resizeSection(0, 100);
        ReleaseMouseOn(grid->horizontalHeader()->viewport());
        QCOMPARE(grid->columnWidth(1), 213);
    }

    // Closing releases the table but keeps what the page shows; opening again loads the file
    // again and shows each title once.
    void closeAndOpenAgain()
    {
        TSMDPage* page = OpenSmd();
        TypeInto(SmdEdit(), QStringLiteral("A7"));
        QCOMPARE(SmdCount(), QStringLiteral("1"));
        const TDivisionList* first = page->Table();
        QVERIFY(first);
        form_->CloseButtonClick();
        QVERIFY(!page->Table());
        QCOMPARE(SmdCount(), QStringLiteral("1"));
        QCOMPARE(Cell(SmdGrid(), 0, 1), QStringLiteral("BAV99"));
        SmdGrid()->setColumnWidth(0, 150);
        WriteTable(work_.filePath(QStringLiteral("Baase/SMD.db")),
                   kSmdTable + QStringLiteral("A7 BAV99 NEW Диод SOT-23 x\n"));
        OpenSmd();
        QVERIFY(page->Table());
        QCOMPARE(page->Table()->Count(), 9);
        QCOMPARE(SmdGrid()->columnWidth(0), 85);
        QCOMPARE(Title(SmdGrid(), 0), QStringLiteral("  Обозначение"));
        QCOMPARE(SmdCount(), QStringLiteral("1")); // the last results stay until the next search
        TypeInto(SmdEdit(), QStringLiteral("a7"));
        QCOMPARE(SmdCount(), QStringLiteral("2"));
        // Choosing the menu item of the open page loads the table again.
        OpenSmd();
        QVERIFY(page->Table());
        QCOMPARE(page->Table()->Count(), 9);
        WriteTable(work_.filePath(QStringLiteral("Baase/SMD.db")), kSmdTable);
    }

    void analogPages_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        // clang-format off
        QTest::newRow("foreign type") << "N16" << "TS28" << "AnalogTr" << "bd13" << QStringList{"BD139|КТ815Г"};
        QTest::newRow("domestic type, other case") << "N16" << "TS28" << "AnalogTr" << "кт814" << QStringList{"BD140|КТ814Г"};
        QTest::newRow("across the blank between columns") << "N16" << "TS28" << "AnalogTr" << "547 \"кт"
                                                         << QStringList{"BC547|КТ3102А, КТ3102Б"};
        QTest::newRow("both columns") << "N16" << "TS28" << "AnalogTr" << "4" << QStringList{"BD140|КТ814Г", "BC547|КТ3102А, КТ3102Б"};
        QTest::newRow("nothing") << "N16" << "TS28" << "AnalogTr" << "xyz" << QStringList{"|"};
        QTest::newRow("empty text") << "N16" << "TS28" << "AnalogTr" << "" << QStringList{"|"};
        QTest::newRow("integrated circuit") << "N22" << "TS30" << "AnalogMk" << "561" << QStringList{"CD4011|К176ЛА7, К561ЛА7"};
        QTest::newRow("integrated circuit, foreign") << "N22" << "TS30" << "AnalogMk" << "sn74" << QStringList{"SN7400|К155ЛА3"};
        // clang-format on
    }
    void analogPages()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, pageName);
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        form_->findChild<QAction*>(menuItem)->trigger();
        auto* page = form_->findChild<TAnalogPage*>(pageName);
        QVERIFY(page && page->isVisible() && page->Table());
        auto* grid = form_->findChild<QTableView*>(prefix + QStringLiteral("StringGrid"));
        auto* label = form_->findChild<QLabel*>(prefix + QStringLiteral("Label1"));
        QCOMPARE(Titles(grid), (QStringList{"             Зарубежный", "          Отечественные"}));
        QCOMPARE(label->text(), QStringLiteral("0"));
        TypeInto(form_->findChild<QLineEdit*>(prefix + QStringLiteral("Edit")), text);
        QCOMPARE(Rows(grid), rows);
        QCOMPARE(label->text(), QString::number(rows == QStringList{"|"} ? 0 : rows.size()));
    }

    // A missing file: the tab is shown, the error names the path as written, the slot stays
    // empty, and searching shows nothing.
    void missingFile_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("firstTitle"); // titles set before the file is read stay
        // clang-format off
        QTest::newRow("SMD") << "SMD1" << "TS27" << "SMDEdit1" << "SMDLabel1"
                             << "Cannot open file \"Baase/SMD.db\". No such file or directory." << "";
        QTest::newRow("transistors") << "N16" << "TS28" << "AnalogTrEdit" << "AnalogTrLabel1"
                                     << "Cannot open file \"Baase\\Tranzistor.db\". No such file or directory."
                                     << "             Зарубежный";
        QTest::newRow("integrated circuits") << "N22" << "TS30" << "AnalogMkEdit" << "AnalogMkLabel1"
                                             << "Cannot open file \"Baase\\Mikrosxem.db\". No such file or directory."
                                             << "             Зарубежный";
        // clang-format on
    }
    void missingFile()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, pageName);
        QFETCH(QString, editName);
        QFETCH(QString, labelName);
        QFETCH(QString, message);
        QFETCH(QString, firstTitle);
        QTemporaryDir empty;
        QVERIFY(QDir::setCurrent(empty.path()));
        ErrorRecorder errors;
        form_->findChild<QAction*>(menuItem)->trigger();
        // The reason is the system's, in the language of the program's Qt catalogue.
        QFile missing(QStringLiteral("missing.db"));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        message.replace(QStringLiteral("No such file or directory."), missing.errorString() + u'.');
        QCOMPARE(errors.shown, QStringList{message});
        auto* page = form_->findChild<TCalcPage*>(pageName);
        // The tab is shown and active (the rest of the opening, expanding the window, is skipped).
        const int active = form_->PageControl1->ActivePageIndex();
        QCOMPARE(form_->PageControl1->Page(active), page);
        QVERIFY(form_->PageControl1->TabVisible(active));
        auto* grid = page->findChild<QTableView*>();
        QCOMPARE(Title(grid, 0), firstTitle);
        TypeInto(form_->findChild<QLineEdit*>(editName), QStringLiteral("1F"));
        QCOMPARE(form_->findChild<QLabel*>(labelName)->text(), QStringLiteral("0"));
        QCOMPARE(RowCount(grid), 1);
        QCOMPARE(errors.shown.size(), 1);
        // Closing a page that holds no table does nothing more.
        form_->CloseButtonClick();
        QCOMPARE(errors.shown.size(), 1);
    }

    // Without the file below the working folder, the folders tried next are used.
    void fallbackFolders()
    {
        QTemporaryDir empty;
        QVERIFY(QDir::setCurrent(empty.path()));
        const QStringList folders{empty.filePath(QStringLiteral("nowhere")), work_.path()};
        SetLookupFallbackFolders(&folders);
        ErrorRecorder errors;
        TSMDPage* page = OpenSmd();
        QVERIFY(errors.shown.isEmpty());
        QVERIFY(page->Table());
        QCOMPARE(page->Table()->Count(), 8);
        auto* tr = Open<TAnalogTrPage>("N16", "TS28");
        QVERIFY(tr->Table());
        QCOMPARE(tr->Table()->Count(), 3);
    }

    void defaultFallbackIsBesideTheProgram()
    {
        SetLookupFallbackFolders(nullptr);
        const QStringList folders = LookupFallbackFolders();
        QVERIFY(folders.size() >= 2);
        QCOMPARE(folders.first(), QCoreApplication::applicationDirPath()); // beside the program first
        QVERIFY(folders.last().endsWith(QStringLiteral("/calculator")));   // the installed data folder last
    }

    // The shipped tables, as the build puts them beside the program and its tests.
    void shippedTables_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("SMD 1F") << "SMD1" << "SMDEdit1" << "SMDStringGrid1" << "1F" << 1 << "BC847B";
        QTest::newRow("SMD A6") << "SMD1" << "SMDEdit1" << "SMDStringGrid1" << "a6" << 1 << "BAS16";
        QTest::newRow("transistor") << "N16" << "AnalogTrEdit" << "AnalogTrStringGrid" << "BD139" << 1 << "КТ815Г";
        QTest::newRow("integrated circuit") << "N22" << "AnalogMkEdit" << "AnalogMkStringGrid" << "К155ЛА3" << 0 << "SN7400";
        // clang-format on
    }
    void shippedTables()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, editName);
        QFETCH(QString, gridName);
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, expected);
        QTemporaryDir empty;
        QVERIFY(QDir::setCurrent(empty.path()));
        SetLookupFallbackFolders(nullptr); // beside the test program
        ErrorRecorder errors;
        form_->findChild<QAction*>(menuItem)->trigger();
        QVERIFY2(errors.shown.isEmpty(), qPrintable(errors.shown.join(u'\n')));
        TypeInto(form_->findChild<QLineEdit*>(editName), text);
        auto* grid = form_->findChild<QTableView*>(gridName);
        QStringList cells;
        for (int r = 0; r < RowCount(grid); ++r)
            cells << Cell(grid, r, column);
        QVERIFY2(cells.contains(expected), qPrintable(cells.join(u'|')));
    }
};

QTEST_MAIN(TestLookupPages)
#include "tst_lookuppages.moc"

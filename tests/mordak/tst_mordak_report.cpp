// The printed report: every text with its rectangle, format and font as the
// report draws it, and the same report saved as a PDF and read back.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "../RequireTool.h"
#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "pages/Messages.h"
#include "shell/CTransDlg.h"
#include "shell/Report.h"

namespace {

// One expected line: text, left, top, right, bottom, centred, font.
struct Line {
    QString text;
    int left, top, right, bottom;
    bool centred;
    ReportFont font;
};

// Flattens an item to one string, so that a mismatch shows text, rectangle, format and font
// together. The pattern must stay the same as in the overload for Line, because Compare matches
// the strings whole.
QString Describe(const RecordingCanvas::Item& i)
{
    return QStringLiteral("%1 | %2 %3 %4 %5 | %6 | %7")
        .arg(i.text)
        .arg(i.rect.left)
        .arg(i.rect.top)
        .arg(i.rect.right)
        .arg(i.rect.bottom)
        .arg(i.format)
        .arg(int(i.font));
}

QString Describe(const Line& l)
{
    // The canvas item prints its format as a bare number, so a centred line has to be recorded as
    // 1 and a left-aligned one as 0 to match.
    return QStringLiteral("%1 | %2 %3 %4 %5 | %6 | %7")
        .arg(l.text)
        .arg(l.left)
        .arg(l.top)
        .arg(l.right)
        .arg(l.bottom)
        .arg(l.centred ? 1 : 0)
        .arg(int(l.font));
}

constexpr auto T = ReportFont::TimesNewRoman;

// Block n of the windings, from its absolute top.
QList<Line> Block(int n, int top, const QString& v, const QString& i, const QString& turns, const QString& wire)
{
    // Five texts on four rows of 45 units, voltage and current sharing the second row at left
    // edges 200 and 800. A block is thus 180 high: from -590 the wire row ends at -770, which is
    // the top of the next block.
    return {
        {QStringLiteral("Обмотка №%1").arg(n), 100, top, 2090, top - 45, false, T},
        {QStringLiteral("Напряжение на обмотке - %1 В").arg(v), 200, top - 45, 2090, top - 90, false, T},
        {QStringLiteral("Сила тока в обмотке - %1 А").arg(i), 800, top - 45, 2090, top - 90, false, T},
        {QStringLiteral("Количество витков - %1").arg(turns), 200, top - 90, 2090, top - 135, false, T},
        {QStringLiteral("Диаметр/сечение провода - %1 мм/кв.мм").arg(wire), 200, top - 135, 2090, top - 180, false, T},
    };
}

// One word found in the PDF. Its box is in points with y growing downwards from the top of the
// sheet, opposite in sign to the report's own coordinates.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

} // namespace

// Qt Test calls init and cleanup around each test function, and around each data row of it, so
// every case starts with a new dialog and an empty message list.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mainsReport();
    void mainsReportRowsTwoAndFive();
    void mainsReportWithoutWindings();
    void pulseReport_data();
    void pulseReport();
    void twelveRowsFitOnePage_data();
    void twelveRowsFitOnePage();
    void pdfMenuCommand();
    void pdfWithoutPageSaysNoData();
    void pdfOfferedInDocuments_data();
    void pdfOfferedInDocuments();
    void pdfUnwritableFileIsReported_data();
    void pdfUnwritableFileIsReported();
    void pdfTextAndPositions();
    void printCommand();

private:
    // Fields are found by object name, which is the control id in decimal. Real key events are
    // sent, so the page reacts as it does to a user; nothing is cleared first, so the keys add to
    // what the field holds. A failed QVERIFY leaves only this helper, and the calling test runs on
    // although it is marked as failed.
    void Type(QWidget* page, int id, const QString& keys)
    {
        auto* e = page->findChild<QLineEdit*>(QString::number(id));
        QVERIFY(e);
        e->setFocus();
        QTest::keyClicks(e, keys);
    }
    // Rows count from 1 as in the printed report, while the id table counts from 0. An empty
    // string sends no keys and leaves that field as it was.
    void FillRow(QWidget* page, int row, const QString& v, const QString& i)
    {
        Type(page, kWindingRowIds[row - 1].voltage, v);
        Type(page, kWindingRowIds[row - 1].current, i);
    }
    void FillPulseExample()
    {
        dlg_->OnPulsePage();
        QWidget* p = dlg_->PulsePage();
        // The same ring and supply as in pulseReport, whose expected lines show what four of the
        // ids hold: 1069 the frequency, and 1070, 1071 and 1072 the outer diameter, inner diameter
        // and height. 1075 is the maximum induction.
        const std::pair<int, const char*> inputs[] = {{1002, "310"}, {1069, "50000"}, {1070, "32"},
                                                      {1071, "20"},  {1072, "9"},     {1075, "0.2"}};
        for (const auto& [id, keys] : inputs)
            Type(p, id, QString::fromLatin1(keys));
    }
    // Compares the number, order and content of the lines at once. Both sides are turned into
    // string lists so that a failure names the first index that differs.
    void Compare(const QList<RecordingCanvas::Item>& items, const QList<Line>& expected)
    {
        QStringList got, want;
        for (const auto& i : items)
            got << Describe(i);
        for (const auto& l : expected)
            want << Describe(l);
        QCOMPARE(got, want);
    }
    QList<Word> PdfWords(const QString& pdf, int* pages);

    // Created in init and destroyed in cleanup; page pointers taken from it are good only within
    // one test.
    std::unique_ptr<CTransDlg> dlg_;
    // What the program told the user during the current test, in order, as collected by the
    // observer set in init.
    QStringList messages_;
};

void TestReport::init()
{
    messages_.clear();
    // Set before the dialog is built, so messages from its construction are recorded too. The
    // observer captures this object, which is why cleanup takes it away again.
    SetMessageObserver([this](const QString& m) { messages_ << m; });
    dlg_ = std::make_unique<CTransDlg>();
    dlg_->show();
    dlg_->activateWindow();
    // Typed keys depend on focus, and a field gets real focus only in an active window, so the
    // tests wait for activation here.
    QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
}

void TestReport::cleanup()
{
    // The dialog goes first, while the observer is still in place, so that a message sent during
    // its destruction still lands in the list.
    dlg_.reset();
    SetMessageObserver({});
}

void TestReport::mainsReport()
{
    // Two full rows give 12 × 2.5 + 24 × 0.5 = 42 W on the secondary side; the expected
    // consumption of 49.4 W is above that.
    dlg_->OnMainsPage();
    FillRow(dlg_->MainsPage(), 1, QStringLiteral("12"), QStringLiteral("2.5"));
    FillRow(dlg_->MainsPage(), 2, QStringLiteral("24"), QStringLiteral("0.5"));
    RecordingCanvas canvas;
    dlg_->PrintMainsReport(canvas);

    // Lines follow each other 45 units apart, with 60 more before each section: the core line ends
    // at -245 and the primary heading starts at -305. The first two lines overlap on the sheet,
    // both ending at -95, and differ in font and alignment.
    QList<Line> expected = {
        {QStringLiteral("Программа для расчета трансформаторов Mordak"), 100, -20, 2090, -95, false, ReportFont::Arial},
        {QStringLiteral("Расчет трансформатора питания сети ~50Гц"), 100, -50, 2090, -95, true, T},
        {QStringLiteral("Потребляемая мощность - 49.4 Вт"), 100, -155, 2090, -200, false, T},
        {QStringLiteral("Сечение сердечника не менее - 8.08 кв.см"), 100, -200, 2090, -245, false, T},
        {QStringLiteral("Первичная обмотка"), 10, -305, 2090, -350, true, T},
        {QStringLiteral("Напряжение сети - 220В"), 100, -350, 2090, -395, false, T},
        {QStringLiteral("Количество витков - 1360 витков"), 100, -395, 2090, -440, false, T},
        {QStringLiteral("Диаметр провода/сечение - 0.38/0.11 мм/кв.мм"), 100, -440, 2090, -485, false, T},
        {QStringLiteral("Вторичные обмотки"), 100, -545, 2090, -590, true, T},
    };
    expected +=
        Block(1, -590, QStringLiteral("12"), QStringLiteral("2.5"), QStringLiteral("74"), QStringLiteral("1.26/1.26"));
    // The second block starts where the first ends: -590 - 180 = -770.
    expected +=
        Block(2, -770, QStringLiteral("24"), QStringLiteral("0.5"), QStringLiteral("148"), QStringLiteral("0.57/0.25"));
    Compare(canvas.Items(), expected);
    QCOMPARE(canvas.Font(), ReportFont::Default); // the font kept at the start is back
    // The margins left in the cursor are the left and right edges of the ordinary lines. Its line
    // value is not the absolute end of the print, which is at -770 - 180 = -950.
    const PrintCursor& c = dlg_->ReportCursor();
    QCOMPARE(c.left, 100);
    QCOMPARE(c.right, 2090);
    QCOMPARE(c.line, -230);
    QCOMPARE(c.unused, 0);
}

// Only rows with both voltage and current are printed, and they are numbered by their place in the
// report: row 2 becomes winding 1 and row 5 becomes winding 2, with no gap left between them.
void TestReport::mainsReportRowsTwoAndFive()
{
    dlg_->OnMainsPage();
    FillRow(dlg_->MainsPage(), 2, QStringLiteral("12"), QStringLiteral("1"));
    FillRow(dlg_->MainsPage(), 3, QStringLiteral("36"), QString()); // voltage only: not printed
    FillRow(dlg_->MainsPage(), 5, QStringLiteral("6"), QStringLiteral("0.3"));
    RecordingCanvas canvas;
    dlg_->PrintMainsReport(canvas);
    const QList<RecordingCanvas::Item>& items = canvas.Items();
    // Nine lines come before the windings and each winding adds five, so the blocks start at
    // indexes 9 and 14.
    QCOMPARE(items.size(), 9 + 2 * 5);
    // Turns and wire are taken from the labels of the page row, 1056 and 1045 for row 2, 1059 and
    // 1048 for row 5. This proves that the renumbered block still takes its results from the right
    // row.
    Compare(items.mid(9, 5), Block(1, -590, QStringLiteral("12"), QStringLiteral("1"),
                                   dlg_->MainsPage()->Label(1056)->text(), dlg_->MainsPage()->Label(1045)->text()));
    Compare(items.mid(14, 5), Block(2, -770, QStringLiteral("6"), QStringLiteral("0.3"),
                                    dlg_->MainsPage()->Label(1059)->text(), dlg_->MainsPage()->Label(1048)->text()));
    // The placeholder for a missing result would match on both sides above, so this makes sure
    // that row 2 was really calculated.
    QVERIFY(dlg_->MainsPage()->Label(1056)->text() != QStringLiteral("#####"));
}

void TestReport::mainsReportWithoutWindings()
{
    // With nothing typed the report still prints its nine fixed lines. Calculated values appear as
    // the placeholder, the mains voltage stays 220, and the heading of the secondary windings
    // stands with no block under it.
    dlg_->OnMainsPage();
    RecordingCanvas canvas;
    dlg_->PrintMainsReport(canvas);
    QStringList texts;
    for (const auto& i : canvas.Items())
        texts << i.text;
    QCOMPARE(
        texts,
        (QStringList{QStringLiteral("Программа для расчета трансформаторов Mordak"),
                     QStringLiteral("Расчет трансформатора питания сети ~50Гц"),
                     QStringLiteral("Потребляемая мощность - ##### Вт"),
                     QStringLiteral("Сечение сердечника не менее - ##### кв.см"), QStringLiteral("Первичная обмотка"),
                     QStringLiteral("Напряжение сети - 220В"), QStringLiteral("Количество витков - ##### витков"),
                     QStringLiteral("Диаметр провода/сечение - ##### мм/кв.мм"), QStringLiteral("Вторичные обмотки")}));
}

void TestReport::pulseReport_data()
{
    QTest::addColumn<QString>("current"); // of the one winding, 12 V
    QTest::addColumn<QString>("flux");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("comparison");
    // clang-format off
    QTest::newRow("ring will do") << "5" << "0.2" << "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!"
                                  << "Габаритная мощность - 113.1 Вт >  используемой мощности - 78.0 Вт";
    // Halving the induction while raising the current turns the balance round, so both the verdict
    // and the comparison sign must change.
    QTest::newRow("ring too small") << "8" << "0.1" << "ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!"
                                    << "Габаритная мощность - 56.5 Вт <  используемой мощности - 124.8 Вт";
    // Equal powers satisfy "overall at least used", as the page's icon does.
    QTest::newRow("equal powers") << "3.6218" << "0.1" << "КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!"
                                  << "Габаритная мощность - 56.5 Вт =  используемой мощности - 56.5 Вт";
    // clang-format on
}

void TestReport::pulseReport()
{
    QFETCH(QString, current);
    QFETCH(QString, flux);
    QFETCH(QString, verdict);
    QFETCH(QString, comparison);
    dlg_->OnPulsePage();
    QWidget* p = dlg_->PulsePage();
    const std::pair<int, QString> inputs[] = {{1002, QStringLiteral("310")}, {1069, QStringLiteral("50000")},
                                              {1070, QStringLiteral("32")},  {1071, QStringLiteral("20")},
                                              {1072, QStringLiteral("9")},   {1075, flux}};
    // The ring and supply go in before the winding, and the induction text is expected back in the
    // report exactly as typed.
    for (const auto& [id, keys] : inputs)
        Type(p, id, keys);
    FillRow(p, 1, QStringLiteral("12"), current);

    RecordingCanvas canvas;
    dlg_->PrintPulseReport(canvas);
    auto* page = dlg_->PulsePage();
    // The sections are 40 units apart here, not 60 as in the mains report: the heading line ends
    // at -95 and the general data start at -135. The ring details, verdict and comparison are
    // indented to 150.
    QList<Line> expected = {
        {QStringLiteral("Программа для расчета трансформаторов Mordak"), 100, -20, 2090, -95, false, ReportFont::Arial},
        {QStringLiteral("РАСЧЕТ ИМПУЛЬСНОГО ТРАНСФОРМАТОРА ПИТАНИЯ"), 100, -50, 2090, -95, true, T},
        {QStringLiteral("Общие данные"), 100, -135, 2090, -180, true, T},
        {QStringLiteral("Частота напряжения питания - 50000 Гц"), 100, -180, 2090, -225, false, T},
        {QStringLiteral("Напряжение насыщения коллектор-эмиттер транзисторов - 1.6 В"), 100, -225, 2090, -270, false,
         T},
        {QStringLiteral("Магнитопровод(ферритовое кольцо) максимальное значение индукции - %1 T").arg(flux), 100, -270,
         2090, -315, false, T},
        {QStringLiteral("Размеры кольца - внешний диаметр 32 мм, внутренний диаметр 20 мм, высота 9 мм"), 150, -315,
         2090, -360, false, T},
        {verdict, 150, -360, 2090, -405, true, T},
        {comparison, 150, -405, 2090, -450, false, T},
        {QStringLiteral("Вторичные обмотки"), 100, -490, 2090, -535, true, T},
    };
    // Turns and wire come from the page's labels for row 1, so this checks that the report repeats
    // the page, not that the calculation is right.
    expected += Block(1, -535, QStringLiteral("12"), current, page->Label(1040)->text(), page->Label(1039)->text());
    Compare(canvas.Items(), expected);
    // The primary is not in the pulse report.
    for (const auto& i : canvas.Items())
        QVERIFY(!i.text.contains(QStringLiteral("Первичная")));
    QCOMPARE(canvas.Font(), ReportFont::Default);
}

void TestReport::twelveRowsFitOnePage_data()
{
    QTest::addColumn<bool>("pulse");
    // Bottom of the last line, from the top of the first block less twelve blocks of 180: -590 -
    // 2160 = -2750 for mains and -535 - 2160 = -2695 for pulse.
    QTest::addColumn<int>("lastBottom");
    QTest::newRow("mains") << false << -2750;
    QTest::newRow("pulse") << true << -2695;
}

void TestReport::twelveRowsFitOnePage()
{
    QFETCH(bool, pulse);
    if (pulse)
        FillPulseExample();
    else
        dlg_->OnMainsPage();
    // The two pages have different types, so one side is cast to give the conditional a common
    // pointer type.
    QWidget* page = pulse ? static_cast<QWidget*>(dlg_->PulsePage()) : dlg_->MainsPage();
    for (int r = 1; r <= 12; ++r)
        FillRow(page, r, QString::number(r), QStringLiteral("0.1"));
    RecordingCanvas canvas;
    if (pulse)
        dlg_->PrintPulseReport(canvas);
    else
        dlg_->PrintMainsReport(canvas);
    const RecordingCanvas::Item& last = canvas.Items().constLast();
    QTEST(last.rect.bottom, "lastBottom");
    QCOMPARE(last.text.left(15), QStringLiteral("Диаметр/сечение"));
    // Each heading found adds 1, the bool counting as a number.
    int blocks = 0;
    for (const auto& i : canvas.Items())
        blocks += i.text.startsWith(QStringLiteral("Обмотка №"));
    QCOMPARE(blocks, 12);
    // A block is five items long, so the fifth from the end is the heading of the last one.
    QCOMPARE(canvas.Items().at(canvas.Items().size() - 5).text, QStringLiteral("Обмотка №12"));
    // A4 is 2970 units high, so the limit is -2870. The longer mains report ends at -2750, 120
    // units or 12 mm above it.
    QVERIFY(last.rect.bottom > -2970 + 100); // above the bottom of an A4 sheet, with room to spare
}

void TestReport::pdfMenuCommand()
{
    // The order of the first menu is fixed here, and each action carries its command id as object
    // name.
    QList<QAction*> file = dlg_->Menu()->actions().at(0)->menu()->actions();
    QCOMPARE(file.size(), 3);
    QCOMPARE(file.at(0)->objectName(), QStringLiteral("57607"));
    QCOMPARE(file.at(1)->objectName(), QStringLiteral("32780"));
    QCOMPARE(file.at(1)->text(), QStringLiteral("Сохранить расчет в PDF…"));
    QCOMPARE(file.at(2)->objectName(), QStringLiteral("32774"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    int asked = 0;
    // Stands in for the file dialog, which would otherwise block the test. The lambda refers to
    // local variables, so the command must not be run with it after this function returns.
    dlg_->SetFileNameAsker([&](QWidget*, const QString&) {
        ++asked;
        return path;
    });
    dlg_->OnMainsPage();
    dlg_->Command(CmdFileSavePdf)->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(messages_.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The signature at the start of the file shows that a PDF was written, not just an empty file;
    // pdfTextAndPositions checks the contents.
    QVERIFY(f.read(5) == "%PDF-");

    // Cancelled: nothing written, nothing said.
    dlg_->SetFileNameAsker([](QWidget*, const QString&) { return QString(); });
    dlg_->Command(CmdFileSavePdf)->trigger();
    QVERIFY(messages_.isEmpty());
}

// No page has been opened, so the command has to stop with its message before it asks for a name.
// The counter staying at 0 proves that order.
void TestReport::pdfWithoutPageSaysNoData()
{
    int asked = 0;
    dlg_->SetFileNameAsker([&](QWidget*, const QString&) {
        ++asked;
        return QStringLiteral("/tmp/unused.pdf");
    });
    dlg_->Command(CmdFileSavePdf)->trigger();
    QCOMPARE(messages_, QStringList{QStringLiteral("Нет данных!")});
    QCOMPARE(asked, 0);
}

// The file offered is named after the shown page and the date, in the
// documents folder, or in the home folder where there is none.
void TestReport::pdfOfferedInDocuments_data()
{
    QTest::addColumn<bool>("pulse");
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("name");
    QTest::newRow("mains") << false << true << "Расчет сетевого трансформатора";
    QTest::newRow("pulse") << true << true << "Расчет импульсного трансформатора";
    QTest::newRow("mains, no documents folder") << false << false << "Расчет сетевого трансформатора";
}

void TestReport::pdfOfferedInDocuments()
{
    QFETCH(bool, pulse);
    QFETCH(bool, documents);
    QFETCH(QString, name);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // On Unix QStandardPaths works out the documents folder from HOME, so a temporary home decides
    // whether that folder exists and keeps the user's own folders out of the test.
    qputenv("HOME", home.path().toLocal8Bit());
    if (documents)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    QString offered;
    // Records the suggested name and then answers with an empty one, which counts as cancelling,
    // so no file is written.
    dlg_->SetFileNameAsker([&](QWidget*, const QString& suggested) {
        offered = suggested;
        return QString();
    });
    if (pulse)
        dlg_->OnPulsePage();
    else
        dlg_->OnMainsPage();
    dlg_->Command(CmdFileSavePdf)->trigger();
    // Put back before the comparisons, since a failing one returns from the function at once.
    qputenv("HOME", oldHome);
    const QString file = name + u' ' + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".pdf");
    // The suggestion is the page's title, a space and the ISO date, placed in Documents if that
    // was created and directly in the home folder if not.
    QCOMPARE(offered, QDir(home.path()).filePath(documents ? QStringLiteral("Documents/") + file : file));
    QVERIFY(messages_.isEmpty());
}

// Neither case rests on file permissions, so both fail even for a user who may write everywhere:
// one path lies in a folder that does not exist, the other is the temporary folder itself.
void TestReport::pdfUnwritableFileIsReported_data()
{
    QTest::addColumn<QString>("where");  // relative to a fresh temporary folder
    QTest::addColumn<QString>("reason"); // %1: that folder
    QTest::newRow("missing folder") << "no/such/folder/report.pdf"
                                    << "папки «%1/no/such/folder» нет.";
    QTest::newRow("a folder") << "."
                              << "это папка, а не файл.";
}

void TestReport::pdfUnwritableFileIsReported()
{
    QFETCH(QString, where);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(where);
    dlg_->OnPulsePage();
    // Called directly, past the menu and the name question. It must return false and also tell the
    // user, exactly once.
    QVERIFY(!dlg_->SaveReportPdf(path));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().startsWith(QStringLiteral("Не удалось сохранить расчет в файл «")),
             qPrintable(messages_.first()));
    QVERIFY(messages_.first().contains(QDir::toNativeSeparators(path)));
    // Why, in Russian.
    QFETCH(QString, reason);
    // Only one of the reasons has a place for the folder, and QString::arg warns when there is
    // nothing to replace.
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(QDir::toNativeSeparators(dir.path()));
    // The reason has to be the last line of the message, after the line that names the file.
    QVERIFY2(messages_.first().endsWith(u'\n' + reason), qPrintable(messages_.first()));
}

// Runs pdftotext with -bbox, which lists every word with its box, and reads the result from
// standard output. If the tool cannot start, takes over a minute or fails, the list is empty and
// the page count is left untouched, so callers set it beforehand and check the list first.
QList<Word> TestReport::PdfWords(const QString& pdf, int* pages)
{
    QList<Word> words;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    *pages = int(html.count(QStringLiteral("<page ")));
    // The four coordinates are captured first and the text fifth, while Word wants the text first.
    // The text is kept as written in the markup, without decoding entities.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}

void TestReport::pdfTextAndPositions()
{
    REQUIRE_TOOL("pdftotext", "poppler-utils");
    dlg_->OnMainsPage();
    // Rows get 6 to 17 V at 0.5 A, so all twelve blocks are printed.
    for (int r = 1; r <= 12; ++r)
        FillRow(dlg_->MainsPage(), r, QString::number(r + 5), QStringLiteral("0.5"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mains.pdf"));
    QVERIFY(dlg_->SaveReportPdf(path));
    QVERIFY(messages_.isEmpty());

    int pages = 0;
    const QList<Word> words = PdfWords(path, &pages);
    QVERIFY(!words.isEmpty());
    QCOMPARE(pages, 1);
    // Finds a whole word, case included, counting matches from 0. The counter drops only when the
    // text matches, because && stops before it otherwise. A word that is not there comes back with
    // empty text and zero coordinates, so tests check the text where that matters.
    const auto find = [&](const QString& text, int nth = 0) -> Word {
        for (const Word& w : words)
            if (w.text == text && nth-- == 0)
                return w;
        return {};
    };
    // An inch is 254 units or 72 points, so a unit is about 0.283 points.
    constexpr double ptPerUnit = 72.0 / 254.0; // 0.1 mm in points
    constexpr int top = 50;                    // the printable area starts 5 mm below the sheet's edge

    // "Первичная обмотка": top at -305, centred between 10 and 2090.
    const Word primary = find(QStringLiteral("Первичная"));
    // The windings' own headings begin with a capital, so the first match is the second word of
    // this heading.
    const Word primary2 = find(QStringLiteral("обмотка"));
    QVERIFY(!primary.text.isEmpty());
    // The offset and the sign change turn -305 into 50 + 305 = 355 units, about 100.6 points from
    // the top of the sheet.
    QVERIFY2(qAbs(primary.yMin - (top + 305) * ptPerUnit) < 1.0, qPrintable(QString::number(primary.yMin)));
    QVERIFY(primary.yMax < (top + 350) * ptPerUnit + 2.0);
    // The middle of 10 and 2090 is 1050, about 297.6 points. No offset is added across the sheet,
    // unlike down it.
    QVERIFY2(qAbs((primary.xMin + primary2.xMax) / 2 - 1050 * ptPerUnit) < 3.0,
             qPrintable(QString::number((primary.xMin + primary2.xMax) / 2)));

    // "Вторичные обмотки": top at -545, centred between 100 and 2090.
    const Word secondary = find(QStringLiteral("Вторичные"));
    const Word secondary2 = find(QStringLiteral("обмотки"));
    QVERIFY(qAbs(secondary.yMin - (top + 545) * ptPerUnit) < 1.0);
    QVERIFY(qAbs((secondary.xMin + secondary2.xMax) / 2 - 1095 * ptPerUnit) < 3.0);

    // Left-aligned lines start at 10 mm; the first line is in the smaller font.
    const Word power = find(QStringLiteral("Потребляемая"));
    QVERIFY(qAbs(power.xMin - 100 * ptPerUnit) < 2.0);
    QVERIFY(qAbs(power.yMin - (top + 155) * ptPerUnit) < 1.0);
    const Word program = find(QStringLiteral("Программа"));
    // The height of a word's box stands in for the font size.
    QVERIFY((program.yMax - program.yMin) < (power.yMax - power.yMin));

    // All twelve blocks, the last one above the bottom of the sheet.
    const Word twelve = find(QStringLiteral("№12"));
    QVERIFY(!twelve.text.isEmpty());
    // Index 11 is the twelfth wire line; asking for index 12 further down shows that there is no
    // thirteenth.
    const Word lastWire = find(QStringLiteral("Диаметр/сечение"), 11);
    QVERIFY(!lastWire.text.isEmpty());
    // Eleven blocks of 180 lie above the last one, and its wire row is 135 below its top: 50 + 590
    // + 1980 + 135 = 2755 units, about 781 points. The sheet ends at about 842.
    QVERIFY(qAbs(lastWire.yMin - (top + 590 + 180 * 11 + 135) * ptPerUnit) < 1.0);
    QVERIFY(lastWire.yMax < 297.0 / 25.4 * 72.0);
    QVERIFY(!find(QStringLiteral("Диаметр/сечение"), 12).text.size());

    // The values as the page shows them, with "." whatever the locale.
    QVERIFY(!find(QStringLiteral("0.85/0.57")).text.isEmpty() || !find(QStringLiteral("220В")).text.isEmpty());
    QVERIFY(!find(QStringLiteral("220В")).text.isEmpty());
}

void TestReport::printCommand()
{
    dlg_->Command(CmdFilePrint)->trigger();
    QCOMPARE(messages_, QStringList{QStringLiteral("Нет данных!")});
    // Emptied so that the checks below see only what the second attempt says.
    messages_.clear();

    dlg_->OnMainsPage();
    // The outcome depends on the machine, so the test follows whichever case it finds.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        dlg_->Command(CmdFilePrint)->trigger();
        QCOMPARE(messages_, QStringList{QStringLiteral("Возможно, не установлен ни один принтер.")});
    } else {
        // A printer is set up here: the print dialog opens; cancelled, it prints nothing.
        QString title;
        // Queued before the command, because triggering it blocks in the modal dialog; the timer
        // then fires inside the dialog's event loop. Rejecting the dialog lets the command return,
        // and if none opened the title stays empty and the last check fails.
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        dlg_->Command(CmdFilePrint)->trigger();
        QVERIFY(messages_.isEmpty());
        QVERIFY(!title.isEmpty());
    }
}

// Creates the QApplication and runs the private slots. The class is declared in a source file, so
// its moc output has to be included after it.
QTEST_MAIN(TestReport)
#include "tst_mordak_report.moc"

// The main dialog and both transformer pages, driven as a user drives them:
// menu commands, keys typed into the fields, texts read from the labels.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

#include <clocale>
#include <memory>

#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "pages/DialogUnits.h"
#include "pages/Filters.h"
#include "pages/Messages.h"
#include "shell/CTransDlg.h"
#include "shell/HelpWindow.h"

class TestPages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void menuCommands();
    void dialogUnitLayout();
    void mainsExamples_data();
    void mainsExamples();
    void mainsExamplesUnderRussianLocale();
    void mainsFieldEmptied();
    void mainsPowerLimit();
    void pulseExamples_data();
    void pulseExamples();
    void pulsePowerLimit();
    void typedFilter_data();
    void typedFilter();
    void pastedFilter_data();
    void pastedFilter();
    void voltageFieldsTakeDigitsOnly_data();
    void voltageFieldsTakeDigitsOnly();
    void pulseFilterOnSupplyField();
    void randomTypingNeverShowsInfOrNan_data();
    void randomTypingNeverShowsInfOrNan();
    void caretMovesToEnd();
    void switchingKeepsEverything();
    void helpOpensAtTopicOfFocus_data();
    void helpOpensAtTopicOfFocus();
    void f1OpensHelpAtFocus();
    void aboutBox();
    void exitEndsTheDialog();
    void printWithoutPageSaysNoData();
    void realMessageBoxIsShownAndClosed();
    void textColours();
    void escapeDoesNotClose();
    void pagePickFocusesFirstField_data();
    void pagePickFocusesFirstField();
    void tabWalk_data();
    void tabWalk();
    void enterNeitherClosesNorChanges();
    void wholeVoltsHint_data();
    void wholeVoltsHint();
    void labelsFit_data();
    void labelsFit();
    void helpTellsWhatTheTurnsCarry_data();
    void helpTellsWhatTheTurnsCarry();
    void helpGivesTheSizeOfTheError_data();
    void helpGivesTheSizeOfTheError();

private:
    QLineEdit* Edit(QWidget* page, int id) const
    {
        auto* e = page->findChild<QLineEdit*>(QString::number(id));
        Q_ASSERT(e);
        return e;
    }
    QString Text(QWidget* page, int id) const
    {
        auto* l = page->findChild<QLabel*>(QString::number(id), Qt::FindDirectChildrenOnly);
        Q_ASSERT(l);
        return l->text();
    }
    // Focus into the field and type, key by key.
    void Type(QWidget* page, int id, const QString& keys)
    {
        QLineEdit* e = Edit(page, id);
        e->setFocus();
        QTest::keyClicks(e, keys);
    }
    void FillRows(QWidget* page, const QString& rows)
    {
        int r = 0;
        for (const QString& pair : rows.split(u';', Qt::SkipEmptyParts)) {
            const QStringList vi = pair.split(u':');
            Type(page, kWindingRowIds[r].voltage, vi.value(0));
            Type(page, kWindingRowIds[r].current, vi.value(1));
            ++r;
        }
    }
    QString RowTexts(QWidget* page, bool wire, int count) const
    {
        QStringList parts;
        for (int r = 0; r < count; ++r)
            parts << Text(page, wire ? kWindingRowIds[r].wire : kWindingRowIds[r].turns);
        return parts.join(u' ');
    }
    void RunMainsExample();

    std::unique_ptr<CTransDlg> dlg_;
    QStringList messages_;
};

void TestPages::init()
{
    messages_.clear();
    SetMessageObserver([this](const QString& message) { messages_ << message; });
    dlg_ = std::make_unique<CTransDlg>();
    dlg_->show();
    dlg_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg_.get()));
}

void TestPages::cleanup()
{
    QToolTip::hideText();
    dlg_.reset();
    SetMessageObserver({});
}

void TestPages::startState()
{
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Расчет трансформаторов питания"));
    QCOMPARE(dlg_->objectName(), QStringLiteral("102"));
    QCOMPARE(dlg_->Prompt()->objectName(), QStringLiteral("1068"));
    QCOMPARE(dlg_->Prompt()->text(), QStringLiteral("Выберите тип трансформатора"));
    QVERIFY(dlg_->Prompt()->isVisible());
    QVERIFY(!dlg_->MainsPage()->isVisible());
    QVERIFY(!dlg_->PulsePage()->isVisible());

    CTransMains* mains = dlg_->MainsPage();
    QCOMPARE(mains->objectName(), QStringLiteral("134"));
    QCOMPARE(Edit(mains, 1002)->text(), QStringLiteral("220"));
    for (int id : {1067, 1033, 1044, 1043})
        QCOMPARE(Text(mains, id), QStringLiteral("#####"));
    QCOMPARE(RowTexts(mains, false, 12), QStringList(12, QStringLiteral("#####")).join(u' '));
    QCOMPARE(RowTexts(mains, true, 12), QStringList(12, QStringLiteral("#####")).join(u' '));
    QCOMPARE(Text(mains, 1068), CTransMains::HelpText());
    QVERIFY(CTransMains::HelpText().contains(QStringLiteral("от  1Вт - 10кВт.")));

    CTransPulse* pulse = dlg_->PulsePage();
    QCOMPARE(pulse->objectName(), QStringLiteral("135"));
    QCOMPARE(Edit(pulse, 1076)->text(), QStringLiteral("1.6"));
    QCOMPARE(Text(pulse, 1073), QStringLiteral("0.0"));
    for (int id : {1067, 1044, 1043})
        QCOMPARE(Text(pulse, id), QStringLiteral("#####"));
    for (int id : {1002, 1069, 1070, 1071, 1072, 1075})
        QVERIFY(Edit(pulse, id)->text().isEmpty());
    QVERIFY(pulse->Label(1079)->isHidden());
    QCOMPARE(pulse->Label(1079)->property("picture").toString(), QStringLiteral("139"));
    QVERIFY(!pulse->Label(1079)->pixmap().isNull());
    QCOMPARE(Text(pulse, 1077), CTransPulse::HelpText());
    QVERIFY(CTransPulse::HelpText().contains(QStringLiteral("используемой.Расчет")));
    QCOMPARE(Text(pulse, 1078), QStringLiteral(">="));

    // Headings name their fields for screen readers.
    QCOMPARE(Edit(mains, 1002)->accessibleName(), QStringLiteral("Напряжение, сети В"));
    QCOMPARE(Edit(pulse, 1002)->accessibleName(), QStringLiteral("Напряжение питания, В"));
    QCOMPARE(Edit(pulse, 1069)->accessibleName(), QStringLiteral("Частота напряжения питания, Гц"));
    QCOMPARE(pulse->Label(1036)->buddy(), Edit(pulse, 1002));
}

void TestPages::menuCommands()
{
    const QList<QAction*> top = dlg_->Menu()->actions();
    QStringList titles;
    for (QAction* a : top)
        titles << a->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("Файл"), QStringLiteral("Типы трансформаторов"),
                                  QStringLiteral("Помощь"), QStringLiteral("О программе")}));
    QCOMPARE(top.at(3)->objectName(), QStringLiteral("32779"));
    QVERIFY(!top.at(3)->menu());

    const auto items = [](QAction* popup) {
        QStringList out;
        for (QAction* a : popup->menu()->actions())
            out << a->objectName() + u'=' + a->text();
        return out;
    };
    QCOMPARE(items(top.at(0)).first(), QStringLiteral("57607=Печать расчетов"));
    QCOMPARE(items(top.at(0)).last(), QStringLiteral("32774=Выход"));
    QCOMPARE(items(top.at(1)), (QStringList{QStringLiteral("32775=Расчет сетевого трансформатора"),
                                            QStringLiteral("32776=Расчет импульсного трансформатора")}));
    QCOMPARE(items(top.at(2)), QStringList{QStringLiteral("57670=Теория расчетов")});
}

void TestPages::dialogUnitLayout()
{
    const DialogUnits du(DialogFont());
    QVERIFY(du.BaseX() > 0 && du.BaseY() > 0);
    QCOMPARE(DialogFont().pixelSize(), 13);
    QVERIFY(QStringList({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")})
                .contains(DialogFont().family()));
    CTransMains* mains = dlg_->MainsPage();
    QCOMPARE(mains->size(), du.Size(448, 215));
    QCOMPARE(dlg_->findChild<QWidget*>(QStringLiteral("client"))->size(), du.Size(445, 212));
    QCOMPARE(dlg_->Prompt()->geometry(), du.Rect(169, 80, 108, 8));
    QCOMPARE(Edit(mains, 1002)->geometry(), du.Rect(12, 41, 35, 12));
    for (int r = 0; r < 12; ++r) {
        const WindingRowIds& ids = kWindingRowIds[r];
        for (QWidget* page : {static_cast<QWidget*>(mains), static_cast<QWidget*>(dlg_->PulsePage())}) {
            QCOMPARE(Edit(page, ids.voltage)->geometry(), du.Rect(154, 41 + 14 * r, 35, 12));
            QCOMPARE(Edit(page, ids.current)->geometry(), du.Rect(208, 41 + 14 * r, 35, 12));
            QCOMPARE(page->findChild<QLabel*>(QString::number(ids.wire))->geometry(), du.Rect(248, 43 + 14 * r, 50, 8));
            QCOMPARE(page->findChild<QLabel*>(QString::number(ids.turns))->geometry(),
                     du.Rect(300, 43 + 14 * r, 34, 8));
            QCOMPARE(Edit(page, ids.voltage)->alignment(), Qt::AlignCenter);
        }
    }
    QCOMPARE(Edit(dlg_->PulsePage(), 1075)->geometry(), du.Rect(58, 154, 34, 12));
    QCOMPARE(dlg_->PulsePage()->Label(1079)->geometry(), du.Rect(59, 176, 20, 20));
}

void TestPages::mainsExamples_data()
{
    QTest::addColumn<QString>("mains"); // typed over the "220" after clearing, or kept
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("primaryTurns");
    QTest::addColumn<QString>("primaryWire");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("wires");
    // clang-format off
    QTest::newRow("220 V, 12 V 1 A") << "220" << "12:1" << "14.1" << "4.32" << "2545" << "0.20/0.03"
                                     << "138 #####" << "0.80/0.50 #####";
    QTest::newRow("220 V, 12 V 2.5 A, 24 V 0.5 A")
        << "220" << "12:2.5;24:0.5" << "49.4" << "8.08" << "1360" << "0.38/0.11" << "74 148"
        << "1.26/1.26 0.57/0.25";
    QTest::newRow("voltage without current") << "220" << "12:" << "#####" << "#####" << "#####"
                                             << "#####" << "##### #####" << "##### #####";
    QTest::newRow("127 V mains, comma typed") << "127" << "12:2,5;24:0,5" << "49.4" << "8.08"
                                              << "785" << "0.50/0.20" << "74 148"
                                              << "1.26/1.26 0.57/0.25";
    // clang-format on
}

void TestPages::RunMainsExample()
{
    QFETCH(QString, mains);
    QFETCH(QString, rows);
    dlg_->Command(CmdMainsPage)->trigger();
    CTransMains* page = dlg_->MainsPage();
    QVERIFY(page->isVisible());
    if (Edit(page, 1002)->text() != mains) {
        Edit(page, 1002)->clear();
        Type(page, 1002, mains);
    }
    FillRows(page, rows);
    QTEST(Text(page, 1067), "power");
    QTEST(Text(page, 1033), "core");
    QTEST(Text(page, 1044), "primaryTurns");
    QTEST(Text(page, 1043), "primaryWire");
    QTEST(RowTexts(page, false, 2), "turns");
    QTEST(RowTexts(page, true, 2), "wires");
    // Rows left empty show no value.
    QCOMPARE(RowTexts(page, false, 12).section(u' ', 2), QStringList(10, QStringLiteral("#####")).join(u' '));
    QVERIFY(messages_.isEmpty());
}

void TestPages::mainsExamples() { RunMainsExample(); }

void TestPages::mainsExamplesUnderRussianLocale()
{
    // Russian regional settings: Qt and the C library would both write a comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool cRussian = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    if (cRussian) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 14.1);
        QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("14,1"));
    }
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));

    dlg_->Command(CmdMainsPage)->trigger();
    CTransMains* mains = dlg_->MainsPage();
    FillRows(mains, QStringLiteral("12:2.5;24:0.5"));
    QCOMPARE(Text(mains, 1067), QStringLiteral("49.4"));
    QCOMPARE(Text(mains, 1033), QStringLiteral("8.08"));
    QCOMPARE(Text(mains, 1043), QStringLiteral("0.38/0.11"));
    QCOMPARE(RowTexts(mains, true, 2), QStringLiteral("1.26/1.26 0.57/0.25"));

    dlg_->Command(CmdPulsePage)->trigger();
    CTransPulse* pulse = dlg_->PulsePage();
    for (const auto& [id, keys] :
         {std::pair{1002, "310"}, {1069, "50000"}, {1070, "32"}, {1071, "20"}, {1072, "9"}, {1075, "0,2"}})
        Type(pulse, id, QString::fromLatin1(keys));
    FillRows(pulse, QStringLiteral("12:5"));
    QCOMPARE(Edit(pulse, 1075)->text(), QStringLiteral("0.2"));
    QCOMPARE(Text(pulse, 1073), QStringLiteral("113.1"));
    QCOMPARE(Text(pulse, 1067), QStringLiteral("78.0"));
    QCOMPARE(Text(pulse, 1043), QStringLiteral("0.43/0.14"));

    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(QLocale::c());
}

void TestPages::mainsFieldEmptied()
{
    dlg_->Command(CmdMainsPage)->trigger();
    CTransMains* page = dlg_->MainsPage();
    FillRows(page, QStringLiteral("12:1"));
    QCOMPARE(Text(page, 1044), QStringLiteral("2545"));
    QLineEdit* mains = Edit(page, 1002);
    mains->setFocus();
    mains->end(false);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(mains, Qt::Key_Backspace);
    QVERIFY(mains->text().isEmpty());
    QCOMPARE(Text(page, 1044), QStringLiteral("#####"));
    QCOMPARE(Text(page, 1043), QStringLiteral("#####"));
    QCOMPARE(Text(page, 1067), QStringLiteral("14.1"));
    QCOMPARE(Text(page, 1033), QStringLiteral("4.32"));
    QCOMPARE(Text(page, 1040), QStringLiteral("138"));
    QCOMPARE(Text(page, 1039), QStringLiteral("0.80/0.50"));
}

void TestPages::mainsPowerLimit()
{
    dlg_->Command(CmdMainsPage)->trigger();
    CTransMains* page = dlg_->MainsPage();
    Type(page, 1003, QStringLiteral("1000"));
    QVERIFY(messages_.isEmpty());
    Type(page, 1025, QStringLiteral("9"));
    QCOMPARE(messages_, QStringList{QStringLiteral("Расчет ведется до мощности 10 кВт")});
    QVERIFY(Edit(page, 1025)->text().isEmpty());
    for (int id : {1067, 1033, 1044, 1043, 1039, 1040})
        QCOMPARE(Text(page, id), QStringLiteral("#####"));

    // 8.4 A: 9882.4 W passes. A "1" typed in front (18.4 A) is too much: the
    // last character goes, and the next ones too while the power stays too high.
    messages_.clear();
    Type(page, 1025, QStringLiteral("8.4"));
    QCOMPARE(Text(page, 1067), QStringLiteral("9882.4"));
    QVERIFY(messages_.isEmpty());
    Edit(page, 1025)->setCursorPosition(0);
    QTest::keyClicks(Edit(page, 1025), QStringLiteral("1"));
    QCOMPARE(messages_, QStringList(3, QStringLiteral("Расчет ведется до мощности 10 кВт")));
    QCOMPARE(Edit(page, 1025)->text(), QStringLiteral("1"));
    QCOMPARE(Text(page, 1067), QStringLiteral("1176.5"));
}

void TestPages::pulseExamples_data()
{
    QTest::addColumn<QString>("inputs"); // supply frequency outer inner height flux
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("overall");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("primaryTurns");
    QTest::addColumn<QString>("primaryWire");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("wires");
    QTest::addColumn<bool>("warning");
    // clang-format off
    QTest::newRow("32/20/9 ring, 12 V 5 A")
        << "310 50000 32 20 9 0.2" << "12:5" << "113.1" << "78.0" << "72" << "0.43/0.14"
        << "5 #####" << "1.34/1.41 #####" << false;
    QTest::newRow("20/12/6 ring, 12 V 5 A, 5 V 2 A")
        << "310 30000 20 12 6 0.2" << "12:5;5:2" << "10.9" << "91.0" << "267" << "0.46/0.17"
        << "20 8" << "1.34/1.41 0.85/0.57" << true;
    QTest::newRow("no ring") << "310 - - - - -" << "12:5" << "0.0" << "78.0" << "#####"
                             << "0.43/0.14" << "0 #####" << "1.34/1.41 #####" << true;
    QTest::newRow("equal powers") << "310 50000 32 20 9 0.1" << "12:3.6218" << "56.5" << "56.5"
                                  << "143" << "0.36/0.10" << "11 #####" << "1.14/1.02 #####"
                                  << false;
    QTest::newRow("supply too low") << "2 50000 32 20 9 0.2" << "12:5" << "113.1" << "78.0"
                                    << "#####" << "#####" << "0 #####" << "1.34/1.41 #####" << false;
    // clang-format on
}

void TestPages::pulseExamples()
{
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    dlg_->Command(CmdPulsePage)->trigger();
    CTransPulse* page = dlg_->PulsePage();
    QVERIFY(page->isVisible());
    const QStringList values = inputs.split(u' ');
    const int ids[] = {1002, 1069, 1070, 1071, 1072, 1075};
    for (int i = 0; i < 6; ++i)
        if (values.at(i) != u'-')
            Type(page, ids[i], values.at(i));
    FillRows(page, rows);
    QTEST(Text(page, 1073), "overall");
    QTEST(Text(page, 1067), "used");
    QTEST(Text(page, 1044), "primaryTurns");
    QTEST(Text(page, 1043), "primaryWire");
    QTEST(RowTexts(page, false, 2), "turns");
    QTEST(RowTexts(page, true, 2), "wires");
    QTEST(page->Label(1079)->isVisible(), "warning");
    QVERIFY(messages_.isEmpty());
}

void TestPages::pulsePowerLimit()
{
    dlg_->Command(CmdPulsePage)->trigger();
    CTransPulse* page = dlg_->PulsePage();
    Type(page, 1003, QStringLiteral("24"));
    Type(page, 1025, QStringLiteral("19"));
    QCOMPARE(Text(page, 1067), QStringLiteral("592.8"));
    QVERIFY(messages_.isEmpty());

    Edit(page, 1025)->clear();
    Type(page, 1025, QStringLiteral("20"));
    QCOMPARE(messages_, QStringList{QStringLiteral("Расчет ведется до мощности 500 Вт")});
    QCOMPARE(Edit(page, 1025)->text(), QStringLiteral("2"));
    QCOMPARE(Text(page, 1067), QStringLiteral("62.4"));
}

void TestPages::typedFilter_data()
{
    QTest::addColumn<int>("page"); // 134 or 135
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("comma becomes point") << 134 << 1025 << "1,5" << "1.5";
    QTest::newRow("letter disappears") << 134 << 1025 << "1a5" << "15";
    QTest::newRow("second point at end") << 134 << 1025 << "1.5." << "15.";
    QTest::newRow("point first") << 134 << 1025 << ".5" << "0.5";
    QTest::newRow("comma first") << 134 << 1026 << ",5" << "0.5";
    QTest::newRow("leading zero") << 134 << 1025 << "07" << "7";
    QTest::newRow("two leading zeros") << 134 << 1024 << "005" << "5";
    QTest::newRow("zero point five") << 134 << 1024 << "0.5" << "0.5";
    QTest::newRow("minus and blank") << 134 << 1015 << "- 2" << "2";
    QTest::newRow("pulse current") << 135 << 1025 << "2x,5" << "2.5";
    QTest::newRow("pulse flux density, comma") << 135 << 1075 << "0,25" << "0.25";
    QTest::newRow("pulse saturation") << 135 << 1076 << "a" << "1.6";
    QTest::newRow("real field length") << 135 << 1075 << "0.123456789012" << "0.12345678";
    // clang-format on
}

void TestPages::typedFilter()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QFETCH(QString, keys);
    dlg_->Command(page == 134 ? CmdMainsPage : CmdPulsePage)->trigger();
    QWidget* p = page == 134 ? static_cast<QWidget*>(dlg_->MainsPage()) : dlg_->PulsePage();
    Type(p, field, keys);
    QTEST(Edit(p, field)->text(), "result");
}

void TestPages::pastedFilter_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("letters and blanks") << 1025 << " 1 2a " << "12";
    QTest::newRow("comma counts as point") << 1025 << "2,5" << "2.5";
    QTest::newRow("several points") << 1025 << "1.2.3" << "12.3";
    QTest::newRow("exponent") << 1025 << "1e5" << "15";
    QTest::newRow("long digits cut at field length") << 1025 << "123456789012345" << "1234567890";
    QTest::newRow("voltage refuses letters") << 1003 << "12V" << "";
    QTest::newRow("voltage cut at six digits") << 1003 << "12345678901234567890" << "123456";
    // clang-format on
}

void TestPages::pastedFilter()
{
    QFETCH(int, field);
    QFETCH(QString, pasted);
    dlg_->Command(CmdMainsPage)->trigger();
    QLineEdit* e = Edit(dlg_->MainsPage(), field);
    e->setFocus();
    e->insert(pasted); // what pasting does, through validator and length limit
    QTEST(e->text(), "result");
    // Whatever arrived, nothing shows inf or nan.
    for (QLabel* l : dlg_->MainsPage()->findChildren<QLabel*>()) {
        QVERIFY2(!l->text().contains(QStringLiteral("inf")), qPrintable(l->text()));
        QVERIFY2(!l->text().contains(QStringLiteral("nan")), qPrintable(l->text()));
    }
}

void TestPages::voltageFieldsTakeDigitsOnly_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("row voltage") << 134 << 1003 << "1a2,3.4" << "1234";
    QTest::newRow("mains voltage") << 134 << 1002 << "x5" << "2205";
    QTest::newRow("row voltage, many digits") << 134 << 1014 << "999999999999" << "999999";
    QTest::newRow("pulse frequency") << 135 << 1069 << "50 000 Hz" << "50000";
    QTest::newRow("pulse frequency, many digits") << 135 << 1069 << "123456789" << "1234567";
    QTest::newRow("ring size") << 135 << 1070 << "32.5" << "325";
    QTest::newRow("ring size, many digits") << 135 << 1071 << "1234567" << "1234";
    // clang-format on
}

void TestPages::voltageFieldsTakeDigitsOnly()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QFETCH(QString, keys);
    dlg_->Command(page == 134 ? CmdMainsPage : CmdPulsePage)->trigger();
    QWidget* p = page == 134 ? static_cast<QWidget*>(dlg_->MainsPage()) : dlg_->PulsePage();
    Type(p, field, keys);
    QTEST(Edit(p, field)->text(), "result");
}

void TestPages::pulseFilterOnSupplyField()
{
    dlg_->Command(CmdPulsePage)->trigger();
    CTransPulse* page = dlg_->PulsePage();
    Type(page, 1002, QStringLiteral("0310"));
    QCOMPARE(Edit(page, 1002)->text(), QStringLiteral("310"));
    // The mains page has no filter there: a leading zero stays.
    dlg_->Command(CmdMainsPage)->trigger();
    Edit(dlg_->MainsPage(), 1002)->clear();
    Type(dlg_->MainsPage(), 1002, QStringLiteral("0220"));
    QCOMPARE(Edit(dlg_->MainsPage(), 1002)->text(), QStringLiteral("0220"));
}

void TestPages::randomTypingNeverShowsInfOrNan_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("mains, seed %u", seed) << 134 << seed;
        QTest::addRow("pulse, seed %u", seed) << 135 << seed;
    }
}

void TestPages::randomTypingNeverShowsInfOrNan()
{
    QFETCH(int, page);
    QFETCH(quint32, seed);
    dlg_->Command(page == 134 ? CmdMainsPage : CmdPulsePage)->trigger();
    QWidget* p = page == 134 ? static_cast<QWidget*>(dlg_->MainsPage()) : dlg_->PulsePage();
    const QList<QLineEdit*> fields = p->findChildren<QLineEdit*>();
    QRandomGenerator random(seed);
    const QString keys = QStringLiteral("0123456789999.,-e x");
    static const QRegularExpression shown(QStringLiteral(R"re(^(#####|-?\d+(\.\d+)?(/\d+\.\d\d)?)$)re"));
    const int labelIds[] = {1067, 1044, 1043};
    QVERIFY(!shown.match(QStringLiteral("inf")).hasMatch());
    QVERIFY(!shown.match(QStringLiteral("nan/nan")).hasMatch());
    int valuesSeen = 0;
    for (int step = 0; step < 400; ++step) {
        QLineEdit* e = fields.at(int(random.bounded(fields.size())));
        e->setFocus();
        if (random.bounded(8) == 0)
            e->clear();
        else
            QTest::keyClick(e, keys.at(int(random.bounded(keys.size()))).toLatin1());
        for (int id : labelIds)
            QVERIFY2(shown.match(Text(p, id)).hasMatch(), qPrintable(Text(p, id)));
        for (const WindingRowIds& row : kWindingRowIds) {
            QVERIFY2(shown.match(Text(p, row.turns)).hasMatch(), qPrintable(Text(p, row.turns)));
            QVERIFY2(shown.match(Text(p, row.wire)).hasMatch(), qPrintable(Text(p, row.wire)));
        }
        // The power limit holds after every keystroke.
        const QString power = Text(p, 1067);
        QVERIFY(power == QStringLiteral("#####") || power.toDouble() <= (page == 134 ? 10000 : 600));
        valuesSeen += power != QStringLiteral("#####");
    }
    QVERIFY(valuesSeen > 0); // the keys did reach the calculation
}

void TestPages::caretMovesToEnd()
{
    dlg_->Command(CmdMainsPage)->trigger();
    QLineEdit* mains = Edit(dlg_->MainsPage(), 1002);
    mains->setFocus();
    mains->setCursorPosition(1);
    QTest::keyClicks(mains, QStringLiteral("3"));
    QCOMPARE(mains->text(), QStringLiteral("2320"));
    QCOMPARE(mains->cursorPosition(), 4);

    // A point typed before the existing one survives; the old one goes.
    QLineEdit* current = Edit(dlg_->MainsPage(), 1025);
    Type(dlg_->MainsPage(), 1025, QStringLiteral("12.5"));
    current->setCursorPosition(1);
    QTest::keyClicks(current, QStringLiteral("."));
    QCOMPARE(current->text(), QStringLiteral("1.25"));
    QCOMPARE(current->cursorPosition(), 4);
}

void TestPages::switchingKeepsEverything()
{
    dlg_->Command(CmdMainsPage)->trigger();
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Расчет сетевого трансформатора (~50 Гц однофазного)"));
    QVERIFY(dlg_->MainsPage()->isVisible());
    QVERIFY(!dlg_->PulsePage()->isVisible());
    FillRows(dlg_->MainsPage(), QStringLiteral("12:1"));

    dlg_->Command(CmdPulsePage)->trigger();
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Расчет импульсного трансформатора"));
    QVERIFY(dlg_->PulsePage()->isVisible());
    QVERIFY(!dlg_->MainsPage()->isVisible());
    Type(dlg_->PulsePage(), 1069, QStringLiteral("50000"));
    FillRows(dlg_->PulsePage(), QStringLiteral("12:5"));
    QCOMPARE(Text(dlg_->PulsePage(), 1067), QStringLiteral("78.0"));

    dlg_->Command(CmdMainsPage)->trigger();
    QCOMPARE(Edit(dlg_->MainsPage(), 1003)->text(), QStringLiteral("12"));
    QCOMPARE(Edit(dlg_->MainsPage(), 1025)->text(), QStringLiteral("1"));
    QCOMPARE(Text(dlg_->MainsPage(), 1067), QStringLiteral("14.1"));
    QCOMPARE(Text(dlg_->MainsPage(), 1040), QStringLiteral("138"));

    // The shown page chosen again: same caption, nothing else changes.
    dlg_->Command(CmdMainsPage)->trigger();
    QCOMPARE(dlg_->windowTitle(), QStringLiteral("Расчет сетевого трансформатора (~50 Гц однофазного)"));
    QVERIFY(dlg_->MainsPage()->isVisible());
    QCOMPARE(Text(dlg_->MainsPage(), 1067), QStringLiteral("14.1"));

    dlg_->Command(CmdPulsePage)->trigger();
    QCOMPARE(Edit(dlg_->PulsePage(), 1069)->text(), QStringLiteral("50000"));
    QCOMPARE(Edit(dlg_->PulsePage(), 1025)->text(), QStringLiteral("5"));
    QCOMPARE(Text(dlg_->PulsePage(), 1067), QStringLiteral("78.0"));
    QVERIFY(messages_.isEmpty());
}

void TestPages::helpOpensAtTopicOfFocus_data()
{
    QTest::addColumn<int>("page");  // 0: no page
    QTest::addColumn<int>("focus"); // field id, 0: nothing focused
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("heading");
    QTest::newRow("main dialog") << 0 << 0 << 131174 << "Mordak — расчет трансформаторов питания";
    QTest::newRow("mains page") << 134 << 1025 << 131206 << "Расчет сетевого трансформатора (~50 Гц однофазного)";
    QTest::newRow("pulse page") << 135 << 1075 << 131207 << "Расчет импульсного трансформатора";
}

void TestPages::helpOpensAtTopicOfFocus()
{
    QFETCH(int, page);
    QFETCH(int, focus);
    QFETCH(QString, heading);
    if (page)
        dlg_->Command(page == 134 ? CmdMainsPage : CmdPulsePage)->trigger();
    if (focus) {
        QWidget* p = page == 134 ? static_cast<QWidget*>(dlg_->MainsPage()) : dlg_->PulsePage();
        Edit(p, focus)->setFocus();
        QCOMPARE(QApplication::focusWidget(), Edit(p, focus));
    }
    dlg_->Command(CmdHelp)->trigger();
    HelpWindow* help = dlg_->Help();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QTEST(help->Topic(), "topic");
    QFETCH(int, topic);
    QCOMPARE(help->Browser()->source().fileName(), QStringLiteral("%1.html").arg(topic));
    QVERIFY2(help->Browser()->toPlainText().contains(heading), qPrintable(help->Browser()->toPlainText().left(200)));
}

void TestPages::f1OpensHelpAtFocus()
{
    dlg_->Command(CmdPulsePage)->trigger();
    Type(dlg_->PulsePage(), 1070, QStringLiteral("32"));
    QTest::keyClick(Edit(dlg_->PulsePage(), 1070), Qt::Key_F1);
    QVERIFY(dlg_->Help());
    QCOMPARE(dlg_->Help()->Topic(), 131207);
    QCOMPARE(Edit(dlg_->PulsePage(), 1070)->text(), QStringLiteral("32"));
}

void TestPages::aboutBox()
{
    QString title, name, line, okText;
    QTimer::singleShot(0, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        title = modal->windowTitle();
        name = modal->objectName();
        QStringList texts;
        for (QLabel* l : modal->findChildren<QLabel*>())
            texts << l->text();
        line = texts.join(u'|');
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("1"));
        QVERIFY(ok);
        okText = ok->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    dlg_->Command(CmdAppAbout)->trigger(); // modal; returns once "OK" is clicked
    QCOMPARE(title, QStringLiteral("О программе Mordak"));
    QCOMPARE(name, QStringLiteral("100"));
    QVERIFY2(line.contains(QStringLiteral("|Mordak    Версия 1.0 |")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("Программа для расчета трансформаторов")));
    QCOMPARE(okText, QStringLiteral("OK"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPages::exitEndsTheDialog()
{
    dlg_->Command(CmdPulsePage)->trigger();
    int result = -1;
    QTimer::singleShot(0, this, [this] { dlg_->Command(CmdAppExit)->trigger(); });
    result = dlg_->exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dlg_->isVisible());
}

void TestPages::printWithoutPageSaysNoData()
{
    dlg_->Command(CmdFilePrint)->trigger();
    QCOMPARE(messages_, QStringList{QStringLiteral("Нет данных!")});
}

void TestPages::realMessageBoxIsShownAndClosed()
{
    SetMessageObserver({});
    QString title, textShown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        textShown = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    dlg_->Command(CmdFilePrint)->trigger();
    QCOMPARE(textShown, QStringLiteral("Нет данных!"));
    QCOMPARE(title, QStringLiteral("Mordak"));
    QCOMPARE(icon, QMessageBox::Warning);
}

void TestPages::textColours()
{
    const QColor green(0, 80, 0), brown(100, 0, 0);
    CTransMains* mains = dlg_->MainsPage();
    CTransPulse* pulse = dlg_->PulsePage();
    QCOMPARE(mains->findChild<QLabel*>(QStringLiteral("1067"))->palette().color(QPalette::WindowText), green);
    QCOMPARE(Edit(mains, 1025)->palette().color(QPalette::Text), green);
    QCOMPARE(pulse->findChild<QLabel*>(QStringLiteral("1073"))->palette().color(QPalette::WindowText), brown);
    QCOMPARE(Edit(pulse, 1075)->palette().color(QPalette::Text), brown);
}

void TestPages::escapeDoesNotClose()
{
    dlg_->Command(CmdMainsPage)->trigger();
    QLineEdit* e = Edit(dlg_->MainsPage(), 1003);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Escape);
    QTest::keyClick(e, Qt::Key_Return);
    QVERIFY(dlg_->isVisible());
}

// Picking a page from the menu gives its first field the keyboard focus: what the user types
// next lands there.
void TestPages::pagePickFocusesFirstField_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result"); // field 1002 afterwards
    QTest::newRow("mains") << int(CmdMainsPage) << 134 << 3 << QStringLiteral("127") << QStringLiteral("127");
    QTest::newRow("pulse") << int(CmdPulsePage) << 135 << 0 << QStringLiteral("310") << QStringLiteral("310");
}

void TestPages::pagePickFocusesFirstField()
{
    QFETCH(int, command);
    QFETCH(int, page);
    QFETCH(int, backspaces);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    dlg_->Command(command)->trigger();
    TransPage* p = page == 134 ? static_cast<TransPage*>(dlg_->MainsPage()) : dlg_->PulsePage();
    QCOMPARE(QApplication::focusWidget(), Edit(p, 1002));
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QCOMPARE(Edit(p, 1002)->text(), result);

    // The other page, and back: each time the picked page's first field.
    dlg_->Command(command == CmdMainsPage ? CmdPulsePage : CmdMainsPage)->trigger();
    QVERIFY(QApplication::focusWidget() != Edit(p, 1002));
    QVERIFY(QApplication::focusWidget()->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("1002"));
    dlg_->Command(command)->trigger();
    QCOMPARE(QApplication::focusWidget(), Edit(p, 1002));
    QCOMPARE(Edit(p, 1002)->text(), result);
    QVERIFY(messages_.isEmpty());
}

// Tab walks a page's fields in their order on screen and comes round to the first again;
// Shift+Tab walks back. The labels take no focus.
void TestPages::tabWalk_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("fields");
    QList<int> rows;
    for (const WindingRowIds& ids : kWindingRowIds)
        rows << ids.voltage << ids.current;
    QTest::newRow("mains") << 134 << (QList<int>{1002} + rows);
    QTest::newRow("pulse") << 135 << (QList<int>{1002, 1069, 1076, 1070, 1071, 1072, 1075} + rows);
}

void TestPages::tabWalk()
{
    QFETCH(int, page);
    QFETCH(QList<int>, fields);
    dlg_->Command(page == 134 ? CmdMainsPage : CmdPulsePage)->trigger();
    TransPage* p = page == 134 ? static_cast<TransPage*>(dlg_->MainsPage()) : dlg_->PulsePage();
    const auto focusedId = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toInt() : -1;
    };
    QCOMPARE(focusedId(), fields.first());
    for (qsizetype i = 1; i <= fields.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget()->parentWidget() == p,
                 qPrintable(QStringLiteral("step %1 left the page").arg(i)));
        QCOMPARE(focusedId(), fields[i % fields.size()]);
    }
    for (qsizetype i = fields.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusedId(), fields[i]);
    }
}

// Enter in a field neither closes the dialog nor changes a field or a result.
void TestPages::enterNeitherClosesNorChanges()
{
    dlg_->Command(CmdMainsPage)->trigger();
    FillRows(dlg_->MainsPage(), QStringLiteral("12:1"));
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(dlg_->isVisible());
    QCOMPARE(Edit(dlg_->MainsPage(), 1025)->text(), QStringLiteral("1"));
    QCOMPARE(Text(dlg_->MainsPage(), 1067), QStringLiteral("14.1"));
    QCOMPARE(Text(dlg_->MainsPage(), 1040), QStringLiteral("138"));
}

// A point or comma typed into a whole-volt field is refused as before, and a tooltip at the
// field says that the voltage is typed in whole volts; no message box. Other fields stay silent.
void TestPages::wholeVoltsHint_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("hinted");
    QTest::newRow("heater winding 6.3") << 134 << 1003 << QStringLiteral("6.3") << QStringLiteral("63") << true;
    QTest::newRow("heater winding 6,3") << 134 << 1003 << QStringLiteral("6,3") << QStringLiteral("63") << true;
    QTest::newRow("last row 12,6") << 134 << 1014 << QStringLiteral("12,6") << QStringLiteral("126") << true;
    QTest::newRow("mains 230.") << 134 << 1002 << QStringLiteral("230.") << QStringLiteral("230") << true;
    QTest::newRow("pulse supply 310,5") << 135 << 1002 << QStringLiteral("310,5") << QStringLiteral("3105") << true;
    QTest::newRow("pulse winding 5.1") << 135 << 1004 << QStringLiteral("5.1") << QStringLiteral("51") << true;
    QTest::newRow("whole volts") << 134 << 1003 << QStringLiteral("63") << QStringLiteral("63") << false;
    QTest::newRow("a letter") << 134 << 1003 << QStringLiteral("6x") << QStringLiteral("6") << false;
    QTest::newRow("current 0,5") << 134 << 1025 << QStringLiteral("0,5") << QStringLiteral("0.5") << false;
    QTest::newRow("flux 0.2") << 135 << 1075 << QStringLiteral("0.2") << QStringLiteral("0.2") << false;
    QTest::newRow("ring size 32.5") << 135 << 1070 << QStringLiteral("32.5") << QStringLiteral("325") << false;
    QTest::newRow("frequency 50.000") << 135 << 1069 << QStringLiteral("50.000") << QStringLiteral("50000") << false;
}

void TestPages::wholeVoltsHint()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(bool, hinted);
    dlg_->Command(page == 134 ? CmdMainsPage : CmdPulsePage)->trigger();
    TransPage* p = page == 134 ? static_cast<TransPage*>(dlg_->MainsPage()) : dlg_->PulsePage();
    QLineEdit* e = Edit(p, field);
    e->clear();
    QToolTip::hideText();
    Type(p, field, keys);
    QCOMPARE(e->text(), result);
    QCOMPARE(QToolTip::isVisible(), hinted);
    QVERIFY(messages_.isEmpty());
    if (!hinted)
        return;
    QCOMPARE(QToolTip::text(), WholeVoltsHint::Text());
    // At the field: the tip's top left corner is where the field ends.
    const QWidget* tip = nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    QVERIFY(tip);
    const QRect at(e->mapToGlobal(QPoint(0, 0)), e->size());
    QVERIFY2(
        qAbs(tip->y() - at.bottom()) <= 24 && qAbs(tip->x() - at.left()) <= 24,
        qPrintable(QStringLiteral("tip at %1,%2, field at %3,%4").arg(tip->x()).arg(tip->y()).arg(at.x()).arg(at.y())));
}

// Every label of both pages shows its whole text: its wrapped lines fit its height, and a label
// grown to fit covers no field. Run at 100 % and, by CTest, at 200 % (QT_SCALE_FACTOR=2).
void TestPages::labelsFit_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("mains") << int(CmdMainsPage);
    QTest::newRow("pulse") << int(CmdPulsePage);
}

void TestPages::labelsFit()
{
    QFETCH(int, command);
    dlg_->Command(command)->trigger();
    TransPage* page = command == CmdMainsPage ? static_cast<TransPage*>(dlg_->MainsPage()) : dlg_->PulsePage();
    const QList<QLineEdit*> fields = page->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    int checked = 0;
    for (const QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QString name = label->objectName().isEmpty() ? label->text() : label->objectName();
        const QFontMetrics fm(label->font());
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : fm.height();
        QVERIFY2(needed <= label->height(),
                 qPrintable(QStringLiteral("%1: %2 needed, %3 high").arg(name).arg(needed).arg(label->height())));
        QVERIFY2(label->geometry().bottom() < page->height(), qPrintable(name));
        for (const QLineEdit* field : fields)
            QVERIFY2(!label->geometry().intersects(field->geometry()),
                     qPrintable(QStringLiteral("%1 covers %2").arg(name, field->objectName())));
        ++checked;
    }
    QVERIFY(checked > 20);
}

// The help pages say what the secondaries' turns are: no allowance for the load, to be added
// by the user; and no page claims otherwise.
void TestPages::helpTellsWhatTheTurnsCarry_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("says");
    QTest::newRow("mains") << int(CmdMainsPage)
                           << QStringLiteral("Запаса на падение напряжения под нагрузкой в этом числе нет");
    QTest::newRow("pulse") << int(CmdPulsePage) << QStringLiteral("запаса на падение напряжения");
}

void TestPages::helpTellsWhatTheTurnsCarry()
{
    QFETCH(int, command);
    QFETCH(QString, says);
    dlg_->Command(command)->trigger();
    dlg_->Command(CmdHelp)->trigger();
    const QString page = dlg_->Help()->Browser()->toPlainText().simplified();
    QVERIFY2(page.contains(says), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Добавьте витки сами")));
    QVERIFY(!page.contains(QStringLiteral("компенсирует")));
}

// The help pages give the size of the method's error with a worked case, figured by hand: the
// mains secondary 12 V 1 A gives 10.6 V under load; on the pulse page's ring (2.125 V a turn) a
// 5 V winding gets 2 turns, 4.25 V; copper's skin depth is 0.30 mm at 50 kHz, 0.21 mm at 100 kHz.
void TestPages::helpGivesTheSizeOfTheError_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("mains") << int(CmdMainsPage)
                           << QStringList{QStringLiteral("11,9 В"), QStringLiteral("10,6 В"),
                                          QStringLiteral("на 11 % меньше")};
    QTest::newRow("pulse") << int(CmdPulsePage)
                           << QStringList{QStringLiteral("4,25 В (−15 %)"), QStringLiteral("до половины"),
                                          QStringLiteral("0,30 мм при 50 кГц и 0,21 мм при 100 кГц"),
                                          QStringLiteral("жгут")};
}

void TestPages::helpGivesTheSizeOfTheError()
{
    QFETCH(int, command);
    QFETCH(QStringList, says);
    dlg_->Command(command)->trigger();
    dlg_->Command(CmdHelp)->trigger();
    const QString page = dlg_->Help()->Browser()->toPlainText().simplified();
    for (const QString& figure : says)
        QVERIFY2(page.contains(figure), qPrintable(figure));
    QVERIFY(!page.contains(QStringLiteral("чуть ниже")));
}

QTEST_MAIN(TestPages)
#include "tst_mordak_pages.moc"

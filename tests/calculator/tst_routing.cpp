// The shared handlers: the life of an edit (program writes ignored, cleaning and its nested
// change, search boxes left alone), unit boxes that swallow typing, and the error box.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <new>
#include <stdexcept>

#include "TestSupport.h"
#include "ProFun/Errors.h"
#include "ProFun/Fields.h"
#include "shell/Routing.h"

class TestRouting : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(CommaLocale()); }

    void cleanedEditRunsTheRoutineTwiceNested()
    {
        QLineEdit edit;
        QStringList seen;
        ConnectEdit(&edit, EditKind::Number, [&] { seen << edit.text(); });
        edit.setText(QStringLiteral("1.5"));
        // Once in the nested change of the cleaned write, once in the outer one: both on "1,5".
        QCOMPARE(seen, (QStringList{"1,5", "1,5"}));
        seen.clear();
        edit.setText(QStringLiteral("2,5")); // nothing to clean: one run
        QCOMPARE(seen, QStringList{"2,5"});
    }

    void caretFollowsTheCleaning()
    {
        QLineEdit edit;
        ConnectEdit(&edit, EditKind::Number, [] {});
        edit.show();
        TypeInto(&edit, QStringLiteral("123"));
        edit.setCursorPosition(1);
        QTest::keyClicks(&edit, QStringLiteral("x")); // "1x23": x goes, caret stays after the 1
        QCOMPARE(edit.text(), QStringLiteral("123"));
        QCOMPARE(edit.cursorPosition(), 1);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClicks(&edit, QStringLiteral(",")); // ",123" becomes "0,123", caret after the comma
        QCOMPARE(edit.text(), QStringLiteral("0,123"));
        QCOMPARE(edit.cursorPosition(), 2);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace); // emptied: "0", caret after it
        QCOMPARE(edit.text(), QStringLiteral("0"));
        QCOMPARE(edit.cursorPosition(), 1);
    }

    void programWritesAreIgnored()
    {
        QLineEdit edit;
        int runs = 0;
        ConnectEdit(&edit, EditKind::Number, [&] { ++runs; });
        ShowResult(&edit, 1.5);
        ClearFields({&edit});
        QCOMPARE(runs, 0);
        QCOMPARE(edit.text(), QStringLiteral("0"));
    }

    void searchBoxesKeepTheirText()
    {
        QLineEdit search;
        QStringList seen;
        ConnectEdit(&search, EditKind::Search, [&] { seen << search.text(); });
        TypeInto(&search, QStringLiteral("1.5 a-Б"));
        QCOMPARE(search.text(), QStringLiteral("1.5 a-Б"));
        QCOMPARE(seen.size(), 7);
        QCOMPARE(seen.last(), QStringLiteral("1.5 a-Б"));
    }

    void unitBoxSwallowsTyping()
    {
        QComboBox box;
        box.addItems({QStringLiteral("пФ"), QStringLiteral("нФ"), QStringLiteral("мкФ"), QStringLiteral("Ф")});
        int picks = 0;
        ConnectUnitBox(&box, [&] { ++picks; });
        box.show();
        box.setFocus();
        // "н" would select "нФ" by the list's own keyboard search.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("н"));
        QApplication::sendEvent(&box, &press);
        QTest::keyClicks(&box, QStringLiteral("f "));
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(picks, 0);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(picks, 1);
        QTest::keyClick(&box, Qt::Key_End);
        QCOMPARE(box.currentIndex(), 3);
        QCOMPARE(picks, 2);
        box.setCurrentIndex(0); // a program change is no pick
        QCOMPARE(picks, 2);
    }

    void togglesReactToCodeToo()
    {
        QCheckBox check;
        int runs = 0;
        ConnectToggle(&check, [&] { ++runs; });
        check.setChecked(true);
        check.setChecked(false);
        check.setChecked(false); // no change, no run
        QCOMPARE(runs, 2);
    }

    void errorsEndTheRoutineAndShowOnce()
    {
        ErrorRecorder errors;
        QLineEdit edit;
        bool after = false;
        ConnectEdit(&edit, EditKind::Number, [&] {
            ReadTimes(&edit, 1);
            after = true;
        });
        // Pasted text that cleaning changes: the routine fails in the nested and the outer change,
        // the user sees the message once.
        edit.setText(QStringLiteral("1-2x"));
        QCOMPARE(edit.text(), QStringLiteral("1-2"));
        QCOMPARE(errors.shown, QStringList{NotAFloat(QStringLiteral("1-2"))});
        QVERIFY(!after);

        errors.shown.clear();
        QPushButton button;
        ConnectClick(&button, [] { throw EZeroDivide(); });
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(errors.shown, (QStringList{kDivZero, kDivZero}));
    }

    // Exceptions that are none of the calculator's errors: each gets a box of its own, nothing
    // leaves the handler, and the handler is ready at once for the next error.
    void foreignExceptionsAreShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("runtime_error") << 0 << QStringLiteral("Непредвиденная ошибка: table row 7 missing.");
        QTest::newRow("bad_alloc") << 1 << QStringLiteral("Непредвиденная ошибка: %1.").arg(std::bad_alloc().what());
        QTest::newRow("empty what") << 2 << QStringLiteral("Непредвиденная ошибка.");
        QTest::newRow("not an exception class") << 3 << QStringLiteral("Непредвиденная ошибка.");
    }
    void foreignExceptionsAreShown()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        const auto raise = [kind] {
            switch (kind) {
            case 0: throw std::runtime_error("table row 7 missing");
            case 1: throw std::bad_alloc();
            case 2: throw std::logic_error("");
            default: throw 42;
            }
        };
        ErrorRecorder errors;
        bool after = false;
        RunGuarded([&] {
            raise();
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(errors.shown, QStringList{shown});

        // The next calculator error is shown when its handler ends, not kept back for an outer
        // handler that no longer runs.
        RunGuarded([] { throw EZeroDivide(); });
        QCOMPARE(errors.shown, (QStringList{shown, kDivZero}));

        // The same through a real control, and a nested error still waits for its outer handler.
        errors.shown.clear();
        QPushButton button;
        ConnectClick(&button, raise);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{shown});
        RunGuarded([&] {
            RunGuarded([] { throw EOverflow(); });
            QVERIFY(errors.shown.size() == 1); // not yet: the outer handler still runs
        });
        QCOMPARE(errors.shown, (QStringList{shown, kOverflow}));
    }

    void nestedForeignExceptionsShowOnceWhenTheOuterHandlerEnds()
    {
        ErrorRecorder errors;
        QStringList order;
        RunGuarded([&] {
            RunGuarded([] { throw std::runtime_error("inner"); });
            RunGuarded([] { throw std::runtime_error("inner"); }); // the same message: one box
            RunGuarded([] { throw EInvalidOp(); });
            order << "outer goes on";
            QVERIFY(errors.shown.isEmpty());
            throw std::out_of_range("outer");
        });
        QCOMPARE(order, QStringList{"outer goes on"});
        QCOMPARE(errors.shown, (QStringList{QStringLiteral("Непредвиденная ошибка: inner."), kInvalidOp,
                                            QStringLiteral("Непредвиденная ошибка: outer.")}));

        // A cleaned edit whose routine fails with a foreign exception in the nested and the outer
        // change: one box, the field cleaned, and the next error shows at once.
        errors.shown.clear();
        QLineEdit edit;
        ConnectEdit(&edit, EditKind::Number, [] { throw std::runtime_error("no table"); });
        edit.setText(QStringLiteral("1.5"));
        QCOMPARE(edit.text(), QStringLiteral("1,5"));
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Непредвиденная ошибка: no table.")});
        RunGuarded([] { throw EZeroDivide(); });
        QCOMPARE(errors.shown.size(), 2);
        QCOMPARE(errors.shown.last(), kDivZero);
    }

    // An error box whose showing itself fails leaves the handler ready for the next one.
    void depthSurvivesAFailingErrorBox()
    {
        QStringList shown;
        SetErrorBoxObserver([&](const QString& text) {
            shown << text;
            if (shown.size() == 1)
                throw std::runtime_error("box failed");
        });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunGuarded([] { throw EOverflow(); }));
        RunGuarded([] { throw EZeroDivide(); });
        SetErrorBoxObserver({});
        QCOMPARE(shown, (QStringList{kOverflow, kDivZero}));
    }

    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("digit") << "Code 7" << "Code 7.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("closing bracket") << "Cannot open (x)" << "Cannot open (x)";
        QTest::newRow("quote") << "Bad 'x'" << "Bad 'x'";
        QTest::newRow("blank") << "Ends with blank " << "Ends with blank ";
        QTest::newRow("cyrillic") << "Нет данных" << "Нет данных.";
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void theRealErrorBox()
    {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            QCOMPARE(box->standardButton(buttons.value(0)), QMessageBox::Ok);
            box->accept();
        });
        RunGuarded([] { throw EOverflow(); });
        QCOMPARE(title, QStringLiteral("Калькулятор"));
        QCOMPARE(text, kOverflow);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
    }
};

QTEST_MAIN(TestRouting)
#include "tst_routing.moc"

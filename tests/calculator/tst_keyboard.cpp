// The keyboard of the main form: the tab strip is one stop of the Tab chain with the arrow keys
// moving between tabs, Ctrl+Tab / Ctrl+Shift+Tab / Ctrl+PgDn / Ctrl+PgUp switch pages with
// wrapping, Ctrl+W closes the active page, and on every page Tab visits every control once, in
// the order of the layout (top to bottom, left to right), and Shift+Tab walks back the same way.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "TestSupport.h"
#include "pages/colourcode/TColorRPage.h"
#include "pages/transformer/TTrPage.h"
#include "pages/transformer/TTrStringGrid.h"
#include "shell/PageTable.h"
#include "shell/TCalcPage.h"
#include "shell/TForm1.h"
#include "shell/TPageControl.h"

namespace {
QAction* Item(TForm1& form, const char* name) { return form.findChild<QAction*>(QString::fromLatin1(name)); }

int IndexOf(const char* page)
{
    for (int i = 0; i < static_cast<int>(kPages.size()); ++i)
        if (qstrcmp(kPages[i].name, page) == 0)
            return i;
    return -1;
}

QWidget* Focused() { return QApplication::focusWidget(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = Focused() ? Focused() : QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

QString Name(QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), button->text());
    return QStringLiteral("%1 in %2").arg(QLatin1String(w->metaObject()->className()), Name(w->parentWidget()));
}

// The radio group a button belongs to (its exclusive button group, or its auto-exclusive
// siblings); empty for other buttons.
QList<QAbstractButton*> RadioGroup(QAbstractButton* button)
{
    QList<QAbstractButton*> group;
    if (!button->isCheckable())
        return group;
    if (button->group() && button->group()->exclusive())
        return button->group()->buttons();
    if (button->autoExclusive())
        for (auto* sibling : button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive() && sibling->isCheckable())
                group << sibling;
    return group;
}

// What a user can reach with Tab on a page, found without the program's own ordering: every shown,
// enabled control that takes Tab focus, not counting the inner parts of such a control; of a
// radio group, its checked button or its first when none is (the arrow keys move in the group).
QList<QWidget*> Reachable(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && !RadioGroup(button).isEmpty()) {
            QList<QAbstractButton*> group = RadioGroup(button);
            group.removeIf([](QAbstractButton* b) { return !b->isVisible() || !b->isEnabled(); });
            const auto checked = std::find_if(group.begin(), group.end(), [](auto* b) { return b->isChecked(); });
            if (!group.isEmpty() && (checked != group.end() ? *checked : group.first()) == button)
                controls << w;
            continue;
        }
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        bool inner = false;
        for (QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget())
            inner = inner || ((up->focusPolicy() & Qt::TabFocus) && !up->focusProxy());
        if (!inner)
            controls << w;
    }
    return controls;
}

// Where a control stands on its page.
QRect OnPage(QWidget* w, QWidget* page) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

// The step from a to b follows the reading order: b stands lower, or on the same row to the right,
// or at the top of a column to the right of a.
QString OrderFault(const QRect& a, const QRect& b)
{
    constexpr int slack = 4;
    const bool oneRow = (a.center().y() >= b.top() && a.center().y() <= b.bottom())
                        || (b.center().y() >= a.top() && b.center().y() <= a.bottom());
    if (oneRow)
        return b.left() >= a.left() ? QString() : QStringLiteral("goes back to the left");
    if (b.top() >= a.top() - slack)
        return {};
    if (b.left() >= a.right() - slack)
        return {}; // the next column
    return QStringLiteral("jumps back up the page");
}
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    static void Show(TForm1& form)
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // Tab from the strip through the page and back to the strip, on every page, with all pages
    // open (the strip then has 25 tabs but stays one stop).
    void tabChainOfEveryPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("innerTab"); // for the pages with tabs of their own
        for (int i = 0; i < static_cast<int>(kPages.size()); ++i)
            QTest::newRow(kPages[i].name) << i << QString();
        QTest::newRow("TS19 value to colours") << IndexOf("TS19") << QStringLiteral("PageControl13");
        QTest::newRow("TS20 value to colours") << IndexOf("TS20") << QStringLiteral("PageControl12");
    }
    void tabChainOfEveryPage()
    {
        QFETCH(int, index);
        QFETCH(QString, innerTab);
        TForm1 form;
        Show(form);
        for (const PageInfo& info : kPages)
            Item(form, info.menuItem)->trigger();
        Item(form, kPages[index].menuItem)->trigger();
        QWidget* page = form.PageControl1->Page(index);
        QVERIFY(page->isVisible());
        if (!innerTab.isEmpty())
            page->findChild<QTabWidget*>(innerTab)->setCurrentIndex(1);
        QAbstractButton* strip = form.PageControl1->TabButton(index);
        strip->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focused(), strip);

        const QList<QWidget*> reachable = Reachable(page);
        QVERIFY(!reachable.isEmpty());
        QList<QWidget*> walked;
        for (int k = 0; k <= reachable.size() + 1; ++k) {
            Press(Qt::Key_Tab);
            if (Focused() == strip)
                break;
            QVERIFY2(page->isAncestorOf(Focused()),
                     qPrintable(QStringLiteral("Tab left the page for %1 after %2")
                                    .arg(Name(Focused()), Name(walked.value(walked.size() - 1)))));
            QVERIFY2(!walked.contains(Focused()), qPrintable(Name(Focused()) + QStringLiteral(" visited twice")));
            walked << Focused();
        }
        QCOMPARE(Focused(), strip); // back to the strip: no other tab was a stop
        for (QWidget* w : reachable)
            QVERIFY2(walked.contains(w), qPrintable(Name(w) + QStringLiteral(" is skipped")));
        QCOMPARE(walked.size(), reachable.size());
        for (int k = 1; k < walked.size(); ++k) {
            const QString fault = OrderFault(OnPage(walked[k - 1], page), OnPage(walked[k], page));
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("%1 -> %2 %3").arg(Name(walked[k - 1]), Name(walked[k]), fault)));
        }
        // Shift+Tab walks the same chain backwards.
        for (qsizetype k = walked.size() - 1; k >= 0; --k) {
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(Name(Focused()), Name(walked[k]));
        }
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), strip);
    }

    // Where the chain used to run against the layout.
    void tabOrderOfNamedPages_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("before"); // each name is reached before the next one
        QTest::addColumn<QString>("click");      // a button clicked first, where inputs start disabled
        QTest::newRow("reactance: L clear before C") << "LC1" << QStringList{"RLCFLButton", "RLCFCC"} << QString();
        QTest::newRow("extended: circuit clear before waves")
            << "N8" << QStringList{"TS26Button1", "TS26EditF"} << QString();
        QTest::newRow("extended: waves clear before coil") << "N8" << QStringList{"TS26Button2", "TS26W"} << QString();
        QTest::newRow("extended: close winding before the coil's clear")
            << "N8" << QStringList{"TS26Ll", "TS26ChB1", "TS26Button3"} << QString();
        QTest::newRow("transformer: left column top down")
            << "N27" << QStringList{"TrButton2", "TrCB1", "Trb", "Trh"} << QString();
        QTest::newRow("multilayer: modes before fields")
            << "N19" << QStringList{"L2CB1", "L2RB1", "L2W", "L2Button"} << "L2RB1";
        QTest::newRow("star-delta: star before delta")
            << "N24" << QStringList{"RabcRa", "RabcRc", "RabcRab"} << QString();
    }
    void tabOrderOfNamedPages()
    {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, before);
        QFETCH(QString, click);
        TForm1 form;
        Show(form);
        Item(form, qPrintable(menuItem))->trigger();
        if (!click.isEmpty())
            QTest::mouseClick(form.findChild<QAbstractButton*>(click), Qt::LeftButton);
        QAbstractButton* strip = form.PageControl1->TabButton(form.PageControl1->ActivePageIndex());
        strip->setFocus(Qt::TabFocusReason);
        QStringList walked;
        for (int k = 0; k < 80; ++k) {
            Press(Qt::Key_Tab);
            if (Focused() == strip)
                break;
            walked << Focused()->objectName();
        }
        qsizetype last = -1;
        for (const QString& name : before) {
            const qsizetype at = walked.indexOf(name);
            QVERIFY2(at >= 0, qPrintable(name + QStringLiteral(" not reached: ") + walked.join(u' ')));
            QVERIFY2(at > last, qPrintable(name + QStringLiteral(" out of order: ") + walked.join(u' ')));
            last = at;
        }
    }

    void innerTabBarComesFirst()
    {
        TForm1 form;
        Show(form);
        Item(form, "N35")->trigger();
        auto* page = form.findChild<TColorRPage*>();
        page->PageControl13->setCurrentIndex(1);
        form.PageControl1->TabButton(IndexOf("TS19"))->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), static_cast<QWidget*>(page->PageControl13->tabBar()));
    }

    void stripIsOneStopWithArrowKeys()
    {
        TForm1 form;
        Show(form);
        for (const char* item : {"N13", "N32", "N15"})
            Item(form, item)->trigger();
        TPageControl* pages = form.PageControl1;
        QCOMPARE(pages->ActivePageIndex(), IndexOf("TS5"));
        int stops = 0;
        for (int i = 0; i < pages->Count(); ++i)
            stops += (pages->TabButton(i)->focusPolicy() & Qt::TabFocus) ? 1 : 0;
        QCOMPARE(stops, 1);
        pages->TabButton(IndexOf("TS5"))->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Right);
        QCOMPARE(pages->ActivePageIndex(), IndexOf("TS15"));
        QCOMPARE(Focused(), pages->TabButton(IndexOf("TS15")));
        Press(Qt::Key_Right); // the last tab: the arrows stop at the ends
        QCOMPARE(pages->ActivePageIndex(), IndexOf("TS15"));
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        QCOMPARE(pages->ActivePageIndex(), IndexOf("TS3"));
        QCOMPARE(Focused(), pages->TabButton(IndexOf("TS3")));
        Press(Qt::Key_Left);
        QCOMPARE(pages->ActivePageIndex(), IndexOf("TS3"));
        // Only the active tab takes the focus.
        QVERIFY(pages->TabButton(IndexOf("TS3"))->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(pages->TabButton(IndexOf("TS5"))->focusPolicy() & Qt::TabFocus));
    }

    // Ctrl+Tab and friends, pressed in a field of the page, wrap at both ends.
    void switchingShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("visits"); // active page after each press, from TS5
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << QStringList{"TS15", "TS3", "TS5", "TS15"};
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << QStringList{"TS15", "TS3", "TS5"};
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Tab) << ctrlShift << QStringList{"TS3", "TS15", "TS5"};
        QTest::newRow("Ctrl+Shift+Backtab") << int(Qt::Key_Backtab) << ctrlShift << QStringList{"TS3", "TS15"};
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << QStringList{"TS3", "TS15", "TS5"};
    }
    void switchingShortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, visits);
        TForm1 form;
        Show(form);
        for (const char* item : {"N13", "N32", "N15"})
            Item(form, item)->trigger();
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("FPC1"));
        QVERIFY(field);
        field->setFocus();
        for (const QString& expected : visits) {
            Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(QString::fromLatin1(kPages[form.PageControl1->ActivePageIndex()].name), expected);
            // The keyboard goes on in the page now shown.
            QVERIFY(Focused());
            QVERIFY(form.PageControl1->Page(form.PageControl1->ActivePageIndex())->isAncestorOf(Focused()));
        }
    }

    void ctrlWClosesTheActivePage()
    {
        TForm1 form;
        Show(form);
        for (const char* item : {"N13", "N32", "N15"})
            Item(form, item)->trigger();
        form.findChild<QLineEdit*>(QStringLiteral("FPC1"))->setFocus();
        Press(Qt::Key_W, Qt::ControlModifier); // the middle tab: the next one to its right
        QVERIFY(!form.PageControl1->TabVisible(IndexOf("TS5")));
        QCOMPARE(form.PageControl1->ActivePageIndex(), IndexOf("TS15"));
        Press(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(form.PageControl1->ActivePageIndex(), IndexOf("TS3"));
        QCOMPARE(form.size(), QSize(728, 600));
        Press(Qt::Key_W, Qt::ControlModifier); // the last one: the window collapses
        QCOMPARE(form.PageControl1->ActivePageIndex(), -1);
        QCOMPARE(form.size(), QSize(728, 85));
        Press(Qt::Key_W, Qt::ControlModifier); // nothing left to close
        QCOMPARE(form.size(), QSize(728, 85));
    }

    // In the windings grid's cell editor Tab and Enter go on to the next editable cell (the
    // voltages of all windings and the currents of the secondaries, row by row), Shift+Tab back;
    // past the last cell Tab leaves the grid for the next control.
    void windingsGridKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of the editor after each press
        const QList<QPoint> forward = {{1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}, {1, 6}, {2, 6}};
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << forward;
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << forward;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << forward.mid(0, 3);
    }
    void windingsGridKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<QPoint>, cells);
        QLocale::setDefault(CommaLocale());
        TForm1 form;
        Show(form);
        Item(form, "N27")->trigger();
        auto* page = form.findChild<TTrPage*>();
        TTrStringGrid* grid = page->TrStringGrid1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(1, 1)).center());
        QVERIFY(page->TrEdit->isVisible());
        QCOMPARE(Focused(), static_cast<QWidget*>(page->TrEdit));
        TypeInto(page->TrEdit, QStringLiteral("230"));
        for (const QPoint& cell : cells) {
            Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(Focused(), static_cast<QWidget*>(page->TrEdit));
            QCOMPARE(grid->currentIndex(), grid->CellIndex(cell.x(), cell.y()));
            const QRect shown = grid->visualRect(grid->currentIndex());
            const QRect covered(grid->viewport()->mapTo(page->TrEdit->parentWidget(), shown.topLeft()), shown.size());
            QVERIFY(page->TrEdit->geometry().contains(covered)); // the editor stands over its cell
        }
        QCOMPARE(page->Cell(1, 1), QStringLiteral("230")); // what was typed stays in its cell
        if (key == Qt::Key_Tab && cells.size() == 10) {
            TypeInto(page->TrEdit, QStringLiteral("1,5"));
            QCOMPARE(page->Cell(2, 6), QStringLiteral("1,5"));
            Press(Qt::Key_Tab); // past the last cell: the grid's clear button
            QCOMPARE(Focused(), static_cast<QWidget*>(page->TrButton1));
            // Back from the first cell: the control before the grid.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(1, 1)).center());
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(Focused(), static_cast<QWidget*>(page->Trh));
        }
    }

    void windingsGridShiftTabGoesBack()
    {
        TForm1 form;
        Show(form);
        Item(form, "N27")->trigger();
        auto* page = form.findChild<TTrPage*>();
        TTrStringGrid* grid = page->TrStringGrid1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(2, 3)).center());
        QCOMPARE(grid->currentIndex(), grid->CellIndex(2, 3));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(grid->currentIndex(), grid->CellIndex(1, 3));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(grid->currentIndex(), grid->CellIndex(2, 2));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        Press(Qt::Key_Tab, Qt::ShiftModifier); // (2, 1) is the primary's current: skipped
        QCOMPARE(grid->currentIndex(), grid->CellIndex(1, 1));
        QCOMPARE(Focused(), static_cast<QWidget*>(page->TrEdit));
    }

    // Tab reaching a control below the visible part of a page scrolls it into view.
    void tabScrollsThePageToTheFocus()
    {
        TForm1 form;
        Show(form);
        for (const PageInfo& info : kPages)
            Item(form, info.menuItem)->trigger();
        Item(form, "N8")->trigger(); // the extended page, the tallest
        const int index = IndexOf("TS26");
        QScrollArea* scroller = form.PageControl1->PageScroller(index);
        QWidget* page = form.PageControl1->Page(index);
        QVERIFY(page->height() > scroller->viewport()->height()); // 25 tabs leave too little room
        form.PageControl1->TabButton(index)->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 60 && Focused()->objectName() != QStringLiteral("TS26Button3"); ++k)
            Press(Qt::Key_Tab);
        QWidget* last = Focused();
        QCOMPARE(last->objectName(), QStringLiteral("TS26Button3"));
        const QRect shown(last->mapTo(scroller->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(scroller->viewport()->rect().contains(shown));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

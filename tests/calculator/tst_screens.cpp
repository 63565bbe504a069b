// Renders the windows as a user sees them: every control of a page lies inside the page (nothing
// cut off), pictures are drawn, with all 25 pages open no control is squeezed (the page scrolls
// instead), and with SCREENSHOT_DIR set the renders are saved as PNG files. Run it with
// QT_SCALE_FACTOR=2 for the renders at 200 %.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLayout>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>

#include <utility>

#include "ProFun/Pictures.h"
#include "TestSupport.h"
#include "shell/PageTable.h"
#include "shell/TCalcPage.h"
#include "shell/TForm1.h"
#include "shell/TClickLabel.h"
#include "shell/TForm2.h"
#include "shell/TPageControl.h"

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication(*qApp);
        QLocale::setDefault(CommaLocale());
    }
    void cleanup() { QLocale::setDefault(CommaLocale()); }

    void everyPageFitsItsTab()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SaveRender(&form, QStringLiteral("calculator-collapsed"));
        for (const PageInfo& info : kPages) {
            form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
            QApplication::processEvents(); // as the event loop does before the user sees it
            QWidget* page = form.findChild<TCalcPage*>(QString::fromLatin1(info.name));
            QVERIFY(page);
            QVERIFY(page->isVisible());
            for (QLabel* picture : page->findChildren<QLabel*>())
                if (picture->property("picture").isValid())
                    QVERIFY2(HasInk(picture->pixmap()), qPrintable(picture->objectName()));
            CheckFitsAndSave(page, &form, QStringLiteral("calculator-page-%1").arg(QLatin1String(info.name)));
        }
        SaveRender(&form, QStringLiteral("calculator-all-tabs"));
    }

    // With one page open there is one tab row, and every control of the page stands inside the
    // page area as it is: nothing lies below or beside it, so the user never has to scroll.
    void everyPageAloneNeedsNoScrolling()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList outside;
        for (int i = 0; i < form.PageControl1->Count(); ++i) {
            const QString name = QString::fromLatin1(kPages[i].name);
            form.findChild<QAction*>(QString::fromLatin1(kPages[i].menuItem))->trigger();
            QApplication::processEvents(); // the page area follows the layout's requests
            QCOMPARE(form.size(), QSize(728, 600));
            QCOMPARE(form.PageControl1->TabRows(), 1);
            QScrollArea* scroller = form.PageControl1->PageScroller(i);
            const QWidget* viewport = scroller->viewport();
            QCOMPARE(scroller->verticalScrollBar()->value(), 0);
            for (QWidget* control : form.PageControl1->Page(i)->findChildren<QWidget*>()) {
                if (!control->isVisible() || control->window() != &form)
                    continue;
                const QRect onArea(control->mapTo(viewport, QPoint(0, 0)), control->size());
                if (!viewport->rect().contains(onArea) && !control->objectName().isEmpty())
                    outside << QStringLiteral("%1 of %2 at %3..%4 (area %5 high)")
                                   .arg(control->objectName(), name)
                                   .arg(onArea.top())
                                   .arg(onArea.bottom())
                                   .arg(viewport->height());
            }
            SaveRender(&form, QStringLiteral("calculator-alone-%1").arg(name));
            form.CloseButtonClick();
            QCOMPARE(form.PageControl1->ActivePageIndex(), -1);
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
    }

    // With every page open the tab rows take a good part of the height: each page keeps its fields
    // and boxes at their own height and scrolls, it never needs to scroll sideways, and the window
    // keeps its size.
    void allPagesOpenKeepTheirControls()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const PageInfo& info : kPages)
            form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
        QCOMPARE(form.size(), QSize(728, 600));
        QVERIFY(form.PageControl1->TabRows() >= 4);
        for (int i = 0; i < form.PageControl1->Count(); ++i) {
            const QString name = QString::fromLatin1(kPages[i].name);
            form.findChild<QAction*>(QString::fromLatin1(kPages[i].menuItem))->trigger();
            QApplication::processEvents(); // the page area follows the layout's requests
            QWidget* page = form.PageControl1->Page(i);
            QScrollArea* scroller = form.PageControl1->PageScroller(i);
            QVERIFY(scroller->isAncestorOf(page));
            QVERIFY2(page->height() >= page->minimumSizeHint().height(), qPrintable(name));
            QVERIFY2(page->width() <= scroller->viewport()->width(),
                     qPrintable(name + QStringLiteral(" scrolls sideways")));
            QList<QWidget*> controls;
            for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                controls << edit;
            for (QComboBox* box : page->findChildren<QComboBox*>())
                controls << box;
            for (QWidget* control : controls) {
                if (!control->isVisible() || control->objectName() == QStringLiteral("TrEdit"))
                    continue;
                QVERIFY2(control->height() >= control->sizeHint().height(),
                         qPrintable(QStringLiteral("%1 of %2 squeezed to %3 px")
                                        .arg(control->objectName(), name)
                                        .arg(control->height())));
            }
            SaveRender(&form, QStringLiteral("calculator-all-open-%1").arg(name));
        }
    }

    // Each page opened from its menu item and filled in as a user would (a button clicked first
    // where given, a figure put into a result label as the page does): every control lies inside
    // the page, the page inside the window's width, the given results read as expected from their
    // start, the given controls show their whole text, the given groups keep their place, every
    // picture is drawn and no error is shown. Saved as PNG with SCREENSHOT_DIR.
    void typedPagesShowEverything_data()
    {
        AddLocaleColumns();
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("clicks"); // a button's name, or a radio group's name:item
        QTest::addColumn<QStringList>("typed");  // name, text, ... (',' stands for the separator)
        QTest::addColumn<QStringList>("shows");  // name, text, ...
        QTest::addColumn<QStringList>("whole");  // controls whose whole text is to be seen
        QTest::addColumn<QStringList>("still");  // controls that keep their place
        struct Case {
            const char* name;
            const char* menuItem;
            const char* page;
            QStringList clicks, typed, shows = {}, whole = {}, still = {};
        };
        // clang-format off
        const Case cases[] = {
            // The divider's fields hold a long result whole.
            {"divider, long results", "N38", "TS22", {"R1R2EUIRG1:1"},
             {"R1R2EUIE", "12", "R1R2EUIR1", "10000", "R1R2EUIR2", "4700", "R1R2EUIRn", "10000"},
             {"R1R2EUII", "0,000290721649484536"}, {"R1R2EUII", "R1R2EUIU"}},
            // A long figure in a result label leaves its group and the column beside it in place.
            {"shunt, long figure", "N39", "TS24", {},
             {"RshLabel6", "1,00000000000439E-10", "RshLabel7", "1,00000000000439E-10"}, {}, {"RshLabel6"},
             {"RshGB1", "RshGB3"}},
            {"shunt, long negative figure", "N39", "TS24", {},
             {"RshLabel6", "-1,23456789012345E-18", "RshLabel7", "-1,23456789012345E-18"}, {}, {"RshLabel6"},
             {"RshGB1", "RshGB3"}},
            {"shunt, no figure", "N39", "TS24", {}, {"RshLabel6", "??", "RshLabel7", "??"}, {}, {"RshLabel6"},
             {"RshGB1", "RshGB3"}},
            {"LC", "N7", "TS1", {}, {"LCFC", "100", "LCFL", "10"}, {"LCFF", "5,0329212104487"}},
            {"reactance", "LC1", "TS23", {},
             {"RLCFLL", "10", "RLCFLF", "1", "RLCFLR", "10", "RLCFCC", "1", "RLCFCF", "0,001"}},
            {"Ohm's law", "N32", "TS15", {}, {"OmV", "12", "OmRn", "100"}},
            {"resistors", "R1R21", "TS16", {}, {"RRR1", "1000", "RRR2", "1000"}},
            {"dropping resistor", "N33", "TS17", {}, {"RDUv", "12", "RDU", "5", "RDI", "0,1"}},
            {"dropping capacitor", "N34", "TS18", {}, {"CDUv", "220", "CDUn", "12", "CDF", "50", "CDIn", "0,1"}},
            {"star and delta", "N24", "TS21", {}, {"RabcRab", "100", "RabcRbc", "200", "RabcRca", "300"}},
            {"single-layer coil", "N18", "TS7", {}, {"LW1", "20", "LDk1", "10", "LDp1", "0,5", "LJ1", "4"}},
            {"straight wire", "N25", "TS10", {}, {"L4J", "100", "L4D", "1"}},
            {"ferrite ring", "N26", "TS11", {},
             {"LTorW", "10", "LTorM", "2000", "LTorDv", "20", "LTorDn", "10", "LTorH", "5"}},
            {"core of given AL", "N20", "TS31", {}, {"L5W", "10", "L5Al", "1000"}},
            {"multilayer coil", "N19", "TS8", {"L2RB1"}, {"L2W", "100", "L2Dn", "20", "L2Dv", "10", "L2J", "10"}},
            {"multilayer coil, exact", "N19", "TS8", {"L2CB1"},
             {"L2W", "100", "L2Dn", "20", "L2Dv", "0,5", "L2J", "10"}},
            {"extended", "N8", "TS26", {},
             {"TS26C", "100", "TS26L", "10", "TS26EditJ", "40", "TS26W", "20", "TS26Dk", "10", "TS26Dp", "0,5",
              "TS26J", "10"}},
            {"SMD", "SMD1", "TS27", {"SMDCheckBox1"}, {"SMDEdit1", "1F"}},
            {"transistors", "N16", "TS28", {}, {"AnalogTrEdit", "КТ81"}},
            {"integrated circuits", "N22", "TS30", {}, {"AnalogMkEdit", "ЛА3"}},
        };
        // clang-format on
        for (const Case& c : cases)
            for (const auto& [tag, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}})
                QTest::addRow("%s, %s", c.name, tag)
                    << locale << QString::fromLatin1(c.menuItem) << QString::fromLatin1(c.page) << c.clicks << c.typed
                    << c.shows << c.whole << c.still;
    }
    void typedPagesShowEverything()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, menuItem);
        QFETCH(QString, page);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shows);
        QFETCH(QStringList, whole);
        QFETCH(QStringList, still);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(menuItem)->trigger();
        auto* shown = form.findChild<TCalcPage*>(page);
        QVERIFY(shown && shown->isVisible());
        QApplication::processEvents(); // the page area follows the layout's requests
        const auto control = [&](const QString& name) {
            auto* found = shown->findChild<QWidget*>(name);
            if (!found)
                qWarning("no control %s", qPrintable(name));
            return found;
        };
        QList<QRect> places;
        for (const QString& name : still) {
            QVERIFY(control(name));
            places << control(name)->geometry();
        }
        for (const QString& click : clicks) {
            const QStringList parts = click.split(u':');
            QWidget* group = control(parts[0]);
            QVERIFY2(group, qPrintable(click));
            QAbstractButton* button = parts.size() == 1
                                          ? qobject_cast<QAbstractButton*>(group)
                                          : group->findChildren<QAbstractButton*>().value(parts[1].toInt());
            QVERIFY2(button, qPrintable(click));
            button->click();
        }
        for (int i = 0; i + 1 < typed.size(); i += 2) {
            QWidget* target = control(typed[i]);
            if (auto* edit = qobject_cast<QLineEdit*>(target))
                TypeInto(edit, L(typed[i + 1]));
            else if (auto* label = qobject_cast<QLabel*>(target))
                label->setText(L(typed[i + 1]));
            else
                QFAIL(qPrintable(typed[i] + QStringLiteral(" is no field nor label")));
        }
        QApplication::processEvents();
        if (shown->layout())
            shown->layout()->activate();
        for (int i = 0; i + 1 < shows.size(); i += 2) {
            auto* field = qobject_cast<QLineEdit*>(control(shows[i]));
            QVERIFY2(field, qPrintable(shows[i]));
            QCOMPARE(field->text(), L(shows[i + 1]));
            QCOMPARE(field->cursorPosition(), 0); // read from its start
        }
        for (const QString& name : whole) {
            QWidget* target = control(name);
            QString text;
            int room = 0;
            if (auto* field = qobject_cast<QLineEdit*>(target)) {
                text = field->text();
                room = field->width() - 8; // frame and text margins
            } else if (auto* label = qobject_cast<QLabel*>(target)) {
                text = label->text();
                room = label->contentsRect().width();
            } else {
                QFAIL(qPrintable(name + QStringLiteral(" shows no text")));
            }
            QVERIFY2(!text.isEmpty(), qPrintable(name));
            QVERIFY2(target->fontMetrics().horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("%1: %2 in %3 px").arg(name, text).arg(room)));
        }
        for (int i = 0; i < still.size(); ++i)
            QVERIFY2(control(still[i])->geometry() == places[i], qPrintable(still[i]));
        for (QLabel* picture : shown->findChildren<QLabel*>())
            if (picture->property("picture").isValid())
                QVERIFY2(HasInk(picture->pixmap()), qPrintable(picture->objectName()));
        const int room = form.PageControl1->PageScroller(form.PageControl1->ActivePageIndex())->viewport()->width();
        QVERIFY2(shown->width() <= room, qPrintable(QStringLiteral("%1 > %2").arg(shown->width()).arg(room)));
        QCOMPARE(errors.shown, QStringList());
        CheckFitsAndSave(shown, &form,
                         QStringLiteral("calculator-typed-")
                             + QString::fromLatin1(QTest::currentDataTag())
                                   .replace(QRegularExpression("[^A-Za-z0-9]+"), QStringLiteral("-")));
    }

    // Every drawing of the resources renders with ink at the size its page shows it, on 1x and 2x
    // screens: the list comes from the resources themselves, so a new drawing is checked too. The
    // renders are saved as PNG with SCREENSHOT_DIR.
    void everyPictureAtBothScales_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");   // as its page shows it; invalid: the named or drawn size
        QTest::addColumn<int>("leastInk"); // dark pixels at 1x, twice as many at 2x
        // The drawings whose pages show them at a size of their own, and those drawn with much ink.
        struct Known {
            const char* name;
            QSize size;
            int leastInk;
        };
        const Known known[] = {
            {"PIC34", {47, 79}, 50},        {"PIC35", {50, 63}, 50},        {"L1Image1", {260, 300}, 50},
            {"L4Image1", {300, 200}, 50},   {"LTorImage1", {300, 260}, 50}, {"L5Image1", {260, 220}, 50},
            {"TS26Image1", {200, 175}, 50}, {"TS26Image2", {200, 125}, 50}, {"TS26Image3", {200, 160}, 50},
            {"FNImage1", {230, 150}, 0},    {"FVImage1", {230, 150}, 0},    {"RLCFLImage", {120, 100}, 0},
            {"RLCFCImage", {120, 100}, 0},  {"TrCore0", {280, 170}, 500},   {"TrCore1", {280, 170}, 500},
            {"TrCore2", {280, 170}, 500},
        };
        QStringList paths;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        QStringList missing;
        for (const Known& k : known)
            if (!paths.contains(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(k.name))))
                missing << QLatin1String(k.name);
        if (!missing.isEmpty() || paths.isEmpty()) // a row that fails, rather than no rows at all
            QTest::newRow("drawings missing from the resources")
                << QStringLiteral("missing: ") + missing.join(u' ') << QSize() << 0;
        for (const QString& path : paths) {
            const QString name = QFileInfo(path).completeBaseName();
            QSize size;
            int leastInk = 0;
            for (const Known& k : known)
                if (path == QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(k.name)))
                    size = k.size, leastInk = k.leastInk;
            QTest::newRow(qPrintable(path.mid(2))) << path << size << leastInk;
        }
    }
    void everyPictureAtBothScales()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, leastInk);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString name = QFileInfo(path).completeBaseName();
        QVERIFY2(path == QStringLiteral(":/pictures/%1.svg").arg(name),
                 qPrintable(path + QStringLiteral(" lies outside the drawings' folder")));
        const QSize drawn = QSvgRenderer(path).defaultSize();
        QVERIFY2(drawn.isValid() && !drawn.isEmpty(), qPrintable(path));
        // A drawing with a named size is rendered at that size, which must be the page's.
        const QSize named = NamedPictureSize(name);
        if (named.isValid() && size.isValid())
            QCOMPARE(named, size);
        const QSize expected = size.isValid() ? size : named.isValid() ? named : drawn;
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = RenderPicture(name, named.isValid() ? QSize() : size, ratio);
            QCOMPARE(pixmap.size(), expected * ratio);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            const int ink = InkPixels(pixmap.toImage());
            QVERIFY2(ink > leastInk * ratio,
                     qPrintable(QStringLiteral("%1 at %2x: %3 dark pixels").arg(name).arg(ratio).arg(ink)));
            SaveRender(pixmap, QStringLiteral("pictures/%1@%2x").arg(name).arg(ratio));
        }
    }

    void aboutBox()
    {
        TForm1 form;
        form.show();
        TForm2 about(&form);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (QLabel* link : {static_cast<QLabel*>(about.VerLabel1), static_cast<QLabel*>(about.VerLabel2),
                             static_cast<QLabel*>(about.VerLabel3)})
            QVERIFY2(about.rect().contains(link->geometry()), qPrintable(link->objectName()));
        QVERIFY(HasInk(about.VerImg1->pixmap()));
        SaveRender(&about, QStringLiteral("calculator-about"));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

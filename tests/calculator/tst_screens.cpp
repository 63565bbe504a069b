// Renders the windows as a user sees them: every control of a page lies inside the page (nothing
// cut off), pictures are drawn, with all 25 pages open no control is squeezed (the page scrolls
// instead), and with SCREENSHOT_DIR set the renders are saved as PNG files. Run it with
// QT_SCALE_FACTOR=2 for the renders at 200 %.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include "TestSupport.h"
#include "shell/PageTable.h"
#include "shell/TCalcPage.h"
#include "shell/TForm1.h"
#include "shell/TClickLabel.h"
#include "shell/TForm2.h"
#include "shell/TPageControl.h"
#include "pages/resistive/TR1R2EUIPage.h"
#include "pages/resistive/TRshPage.h"

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication(*qApp);
        QLocale::setDefault(CommaLocale());
    }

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

    // The divider's fields show a long result whole, and the page still fits the window's width.
    void dividerFieldsHoldLongResults()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("N38"))->trigger();
        auto* page = form.findChild<TR1R2EUIPage*>();
        page->R1R2EUIRG1->findChildren<QAbstractButton*>().at(1)->click();
        TypeInto(page->R1R2EUIE, QStringLiteral("12"));
        TypeInto(page->R1R2EUIR1, QStringLiteral("10000"));
        TypeInto(page->R1R2EUIR2, QStringLiteral("4700"));
        TypeInto(page->R1R2EUIRn, QStringLiteral("10000"));
        QCOMPARE(page->R1R2EUII->text(), QStringLiteral("0,000290721649484536"));
        QCOMPARE(page->R1R2EUII->cursorPosition(), 0);
        for (QLineEdit* field : {page->R1R2EUII, page->R1R2EUIU}) {
            const int room = field->width() - 8; // frame and text margins
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= room,
                     qPrintable(field->objectName() + u' ' + field->text()));
        }
        QApplication::processEvents(); // the page area follows the layout's requests
        const int room = form.PageControl1->PageScroller(form.PageControl1->ActivePageIndex())->viewport()->width();
        QVERIFY2(page->width() <= room, qPrintable(QStringLiteral("%1 > %2").arg(page->width()).arg(room)));
        SaveRender(&form, QStringLiteral("calculator-divider-long-results"));
    }

    // A long figure in a result label leaves its group and the column beside it in place.
    void shuntResultLabelsKeepTheirPlace()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("N39"))->trigger();
        auto* page = form.findChild<TRshPage*>();
        const QRect head = page->RshGB1->geometry();
        const QRect extras = page->RshGB3->geometry();
        for (const QString& text :
             {QStringLiteral("1,00000000000439E-10"), QStringLiteral("-1,23456789012345E-18"), QStringLiteral("??")}) {
            page->RshLabel6->setText(text);
            page->RshLabel7->setText(text);
            QApplication::processEvents();
            page->layout()->activate();
            QCOMPARE(page->RshGB1->geometry(), head);
            QCOMPARE(page->RshGB3->geometry(), extras);
            QVERIFY(page->RshLabel6->width() >= page->RshLabel6->fontMetrics().horizontalAdvance(text));
        }
    }

    void lcPage()
    {
        TForm1 form;
        form.show();
        form.findChild<QAction*>(QStringLiteral("N7"))->trigger();
        TypeInto(form.findChild<QLineEdit*>(QStringLiteral("LCFC")), QStringLiteral("100"));
        TypeInto(form.findChild<QLineEdit*>(QStringLiteral("LCFL")), QStringLiteral("10"));
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("LCFF"))->text(), QStringLiteral("5,0329212104487"));
        QApplication::processEvents();
        SaveRender(&form, QStringLiteral("calculator-lc"));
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

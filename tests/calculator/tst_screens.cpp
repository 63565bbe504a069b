// Renders the windows as a user sees them: every control of a page lies inside the page (nothing
// cut off), pictures are drawn, and with SCREENSHOT_DIR set the renders are saved as PNG files.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>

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

    void everyPageFitsItsTab()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SaveRender(&form, QStringLiteral("calculator-collapsed"));
        for (const PageInfo& info : Pages) {
            form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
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

    void lcPage()
    {
        TForm1 form;
        form.show();
        form.findChild<QAction*>(QStringLiteral("N7"))->trigger();
        TypeInto(form.findChild<QLineEdit*>(QStringLiteral("LCFC")), QStringLiteral("100"));
        TypeInto(form.findChild<QLineEdit*>(QStringLiteral("LCFL")), QStringLiteral("10"));
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("LCFF"))->text(), QStringLiteral("5,0329212104487"));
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

// Renders the windows as a user sees them: every control of a page lies inside the page (nothing
// cut off), pictures are drawn, and with SCREENSHOT_DIR set the renders are saved as PNG files.
#include <QAction>
#include <QDir>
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

namespace {
void Save(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(w->grab().save(dir + u'/' + name + QStringLiteral(".png")));
    }
}

bool HasInk(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication(*qApp);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void everyPageFitsItsTab()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Save(&form, QStringLiteral("calculator-collapsed"));
        for (const PageInfo& info : Pages) {
            form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
            QWidget* page = form.findChild<TCalcPage*>(QString::fromLatin1(info.name));
            QVERIFY(page);
            QVERIFY(page->isVisible());
            const QRect inside = page->rect();
            for (QWidget* child : page->findChildren<QWidget*>()) {
                if (!child->isVisible() || child->parentWidget() != page)
                    continue;
                QVERIFY2(inside.contains(child->geometry()),
                         qPrintable(QStringLiteral("%1 of %2 is cut off").arg(child->objectName(), info.name)));
            }
            for (QLabel* picture : page->findChildren<QLabel*>())
                if (picture->property("picture").isValid())
                    QVERIFY2(HasInk(picture->pixmap()), qPrintable(picture->objectName()));
            Save(&form, QStringLiteral("calculator-page-%1").arg(QLatin1String(info.name)));
        }
        Save(&form, QStringLiteral("calculator-all-tabs"));
    }

    void lcPage()
    {
        TForm1 form;
        form.show();
        form.findChild<QAction*>(QStringLiteral("N7"))->trigger();
        TypeInto(form.findChild<QLineEdit*>(QStringLiteral("LCFC")), QStringLiteral("100"));
        TypeInto(form.findChild<QLineEdit*>(QStringLiteral("LCFL")), QStringLiteral("10"));
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("LCFF"))->text(), QStringLiteral("5,0329212104487"));
        Save(&form, QStringLiteral("calculator-lc"));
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
        Save(&about, QStringLiteral("calculator-about"));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"

// Qt's own texts in Russian after the program's start-up, whatever the system
// language (CTest runs this under the C locale and under Russian settings),
// while the texts the program fixes itself stay as they are.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "pages/Messages.h"
#include "pages/ResourceIds.h"
#include "shell/CTransApp.h"
#include "shell/CTransDlg.h"

namespace {

bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0410 && c.unicode() <= 0x044F)
            return true;
    return false;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        QVERIFY2(QFile::exists(catalogue),
                 qPrintable(catalogue + QStringLiteral(" is missing (qt6-translations-l10n)")));
        SetUpApplication(*qApp);
    }

    void standardButtons()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Mordak"), QStringLiteral("?"),
                        QMessageBox::Cancel | QMessageBox::Save);
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Отмена"));
        QCOMPARE(box.button(QMessageBox::Save)->text().remove(u'&'), QStringLiteral("Сохранить"));
    }

    // A field's edit menu comes from Qt: all of it Russian.
    void fieldEditMenu()
    {
        CTransDlg dlg;
        dlg.OnMainsPage();
        auto* field = dlg.findChild<QLineEdit*>(QString::number(CtlVoltage));
        QVERIFY(field);
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        int items = 0;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) {
                ++items;
                QVERIFY2(HasCyrillic(action->text()), qPrintable(action->text()));
            }
        QVERIFY(items >= 6);
    }

    // The program's message box: its own title and text, one button, pressed by its role.
    void messageBox()
    {
        CTransDlg dlg;
        QString title, text;
        int buttons = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        dlg.Command(CmdFilePrint)->trigger(); // no page shown
        QCOMPARE(title, QStringLiteral("Mordak"));
        QCOMPARE(text, QStringLiteral("Нет данных!"));
        QCOMPARE(buttons, 1);
    }

    // The about box's button is the program's own "OK", not Qt's.
    void aboutBoxKeepsItsOk()
    {
        CTransDlg dlg;
        QString ok;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            auto* button = modal->findChild<QPushButton*>(QStringLiteral("1"));
            QVERIFY(button);
            ok = button->text();
            button->click();
        });
        dlg.Command(CmdAppAbout)->trigger();
        QCOMPARE(ok, QStringLiteral("OK"));
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_mordak_catalogue.moc"

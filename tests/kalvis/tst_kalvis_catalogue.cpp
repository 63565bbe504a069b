// Qt's own texts in Russian after the program's start-up, whatever the system language (CTest
// runs this under the C locale and under Russian settings).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include <memory>

#include "Application.h"
#include "Form1.h"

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
        QMessageBox box(QMessageBox::Warning, QStringLiteral("kalvis"), QStringLiteral("?"),
                        QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Отмена"));
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Нет"));
    }

    // The edit menu of every input box comes from Qt: all of it Russian.
    void boxEditMenu()
    {
        Form1 window;
        for (int i = 1; i <= 9; ++i) {
            auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i));
            QVERIFY(box);
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            int items = 0;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) {
                    ++items;
                    QVERIFY2(HasCyrillic(action->text()), qPrintable(action->text()));
                }
            QVERIFY(items >= 6);
        }
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_kalvis_catalogue.moc"

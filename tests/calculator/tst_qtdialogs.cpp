// Qt's own dialogs and buttons speak Russian whatever the system language, and printing with no
// printer installed offers a PDF file named after the page in the documents folder. CTest runs
// this under the C locale and under Russian settings.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "TestSupport.h"
#include "shell/Application.h"
#include "shell/ErrorBox.h"
#include "shell/PagePrint.h"
#include "shell/PageText.h"
#include "shell/TForm1.h"

namespace {

const QString kLcCaption = QStringLiteral("Колебательный контур параллельный и последовательный");

bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0410 && c.unicode() <= 0x044F)
            return true;
    return false;
}

// A button's text as shown, without its mnemonic.
QString Shown(const QAbstractButton* button) { return button ? QString(button->text()).remove(u'&') : QString(); }

// Runs `look` on the modal dialog that `open` brings up, once it is shown.
void OnModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        look(modal);
        looked = true;
    });
    open();
    QVERIFY(looked);
}

// HOME for the length of a test: the documents folder lies in it.
class ScratchHome {
public:
    ScratchHome() : old_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toLocal8Bit()); }
    ~ScratchHome() { qputenv("HOME", old_); }
    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        QVERIFY2(QFile::exists(catalogue),
                 qPrintable(catalogue + QStringLiteral(" is missing (qt6-translations-l10n)")));
        qInfo("system locale %s", qPrintable(QLocale::system().name()));
        SetUpApplication(*qApp);
    }

    // The standard buttons of a message box, by their role.
    void standardButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Отмена");
        QTest::newRow("Save") << int(QMessageBox::Save) << QStringLiteral("Сохранить");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("Да");
        QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("Нет");
        QTest::newRow("Close") << int(QMessageBox::Close) << QStringLiteral("Закрыть");
    }
    void standardButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::Warning, kAppTitle, QStringLiteral("?"), QMessageBox::StandardButton(button));
        QCOMPARE(Shown(box.button(QMessageBox::StandardButton(button))), text);
    }

    // The edit menu of a number field: every item Russian, none left in English.
    void fieldEditMenu()
    {
        QLineEdit edit;
        edit.setText(QStringLiteral("100"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        int items = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++items;
            QVERIFY2(HasCyrillic(action->text()), qPrintable(action->text()));
        }
        QVERIFY(items >= 6); // undo, redo, cut, copy, paste, delete, select all
    }

    // The calculator's own error box keeps the specified texts; its one button is Qt's OK.
    void errorBoxKeepsItsTexts()
    {
        OnModal([] { ShowErrorBox(QStringLiteral("Floating point division by zero")); },
                [](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    QVERIFY(box);
                    QCOMPARE(box->windowTitle(), QStringLiteral("Калькулятор"));
                    QCOMPARE(box->text(), QStringLiteral("Floating point division by zero."));
                    QCOMPARE(box->buttons().size(), 1);
                    QVERIFY(box->button(QMessageBox::Ok));
                    box->button(QMessageBox::Ok)->click();
                });
    }

    // "Печать страницы…" with no printer: the dialog is Russian and writes the page to a PDF file
    // named after it, in the documents folder, or in the home folder where there is none.
    void noPrinterOffersPdf_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }
    void noPrinterOffersPdf()
    {
        QFETCH(bool, documents);
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here: the dialog offers it instead of a file");
        ScratchHome home;
        if (documents)
            QVERIFY(QDir(home.Path(QString())).mkdir(QStringLiteral("Documents")));
        const QString name = kLcCaption + u' ' + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".pdf");
        const QString expected = documents ? home.Path(QStringLiteral("Documents/") + name) : home.Path(name);

        ErrorRecorder errors;
        TForm1 form;
        form.show();
        form.findChild<QAction*>(QStringLiteral("N7"))->trigger();
        auto* print = form.findChild<QAction*>(QStringLiteral("NPrintPage"));
        QVERIFY(print);
        QString offered, accept, cancel;
        OnModal([print] { print->trigger(); },
                [&](QWidget* modal) {
                    auto* dialog = qobject_cast<QPrintDialog*>(modal);
                    QVERIFY(dialog);
                    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                        if (edit->text().endsWith(QLatin1String(".pdf")))
                            offered = edit->text();
                    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
                    QVERIFY(buttons);
                    for (QAbstractButton* b : buttons->buttons()) {
                        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                            accept = Shown(b);
                        if (buttons->buttonRole(b) == QDialogButtonBox::RejectRole)
                            cancel = Shown(b);
                    }
                    dialog->accept();
                });
        QCOMPARE(offered, expected);
        QCOMPARE(accept, QStringLiteral("Печать"));
        QCOMPARE(cancel, QStringLiteral("Отмена"));
        QVERIFY(errors.shown.isEmpty());
        QFile pdf(expected);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }

    // A page that cannot be written says why in Russian.
    void unwritablePdfSaysWhy_data()
    {
        QTest::addColumn<QString>("where"); // in a fresh folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "."
                                  << "это папка, а не файл.";
        QTest::newRow("missing folder") << "нет/стр.pdf"
                                        << "папки «%1/нет» нет.";
    }
    void unwritablePdfSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        PageText text;
        text.title = kLcCaption;
        QString why;
        QVERIFY(!SavePagePdf(text, QDir(dir.path()).filePath(where), QDate(2026, 12, 15), why));
        QCOMPARE(why, reason.contains(QLatin1String("%1")) ? reason.arg(QDir::toNativeSeparators(dir.path())) : reason);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"

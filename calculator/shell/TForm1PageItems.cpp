// The main form's items for the active page: copy, print and PDF of it, and the option that
// remembers the open pages and their values between runs.
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>

#include "PageMemory.h"
#include "PagePrint.h"
#include "PageTable.h"
#include "PageText.h"
#include "TCalcPage.h"
#include "TForm1.h"
#include "TPageControl.h"

namespace {

PageText ActivePageText(const TForm1& form)
{
    const int index = form.PageControl1->ActivePageIndex();
    const auto* page = index >= 0 ? static_cast<const TCalcPage*>(form.PageControl1->Page(index)) : nullptr;
    if (!page)
        return {};
    return TakePageText(*page, form.PageControl1->TabButton(index)->text());
}

} // namespace

void TForm1::AddPageItems(QMenu* file)
{
    const auto item = [this, file](const char* name, const QString& caption, const QKeySequence& keys,
                                   void (TForm1::*click)()) {
        QAction* action = file->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, click);
        return action;
    };
    const QList<QAction*> pageItems = {
        item("NCopyPage", QStringLiteral("Копировать страницу"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
             &TForm1::NCopyPageClick),
        item("NPrintPage", QStringLiteral("Печать страницы…"), QKeySequence::Print, &TForm1::NPrintPageClick),
        item("NPdfPage", QStringLiteral("Сохранить страницу в PDF…"), QKeySequence(), &TForm1::NPdfPageClick),
    };
    // The page items stay disabled while no page is open.
    connect(PageControl1, &TPageControl::ActivePageChanged, this, [pageItems](int index) {
        for (QAction* action : pageItems)
            action->setEnabled(index >= 0);
    });
    file->addSeparator();
    QAction* remember = file->addAction(QStringLiteral("Запоминать страницы и значения"));
    remember->setObjectName(QStringLiteral("NRemember"));
    remember->setCheckable(true);
    remember->setChecked(RememberPages());
    connect(remember, &QAction::toggled, this, [this](bool on) {
        if (!on)
            BuildWaitingPages(); // their stored values are put back before the store forgets them
        SetRememberPages(on);
    });
}

void TForm1::NCopyPageClick()
{
    if (PageControl1->ActivePageIndex() >= 0)
        QGuiApplication::clipboard()->setText(PlainPageText(ActivePageText(*this)));
}

void TForm1::NPrintPageClick()
{
    if (PageControl1->ActivePageIndex() >= 0)
        PrintPageText(this, ActivePageText(*this));
}

void TForm1::NPdfPageClick()
{
    if (PageControl1->ActivePageIndex() >= 0)
        SavePagePdfAs(this, ActivePageText(*this));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    SaveSession(*this);
    QMainWindow::closeEvent(event);
}

#include "shell/CTransDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "pages/DialogUnits.h"
#include "pages/Icons.h"
#include "pages/Messages.h"
#include "shell/CAboutDlg.h"
#include "shell/HelpWindow.h"

CTransDlg::CTransDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      icon_(ProgramIcon())
{
    setObjectName(QStringLiteral("102"));
    setProperty("templateId", 102);
    setWindowTitle(QStringLiteral("Расчет трансформаторов питания"));
    setFont(DialogFont());

    menuBar_ = new QMenuBar(this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    const DialogUnits du(DialogFont());
    client_->setFixedSize(du.Size(445, 212));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    prompt_ = new QLabel(QStringLiteral("Выберите тип трансформатора"), client_);
    prompt_->setObjectName(QString::number(CtlPrompt));
    prompt_->setGeometry(du.Rect(169, 80, 108, 8));

    BuildMenu();
    OnInitDialog();
}

CTransDlg::~CTransDlg() = default;

void CTransDlg::BuildMenu()
{
    const auto add = [this](QWidget* menu, const QString& text, int id, void (CTransDlg::*handler)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::number(id));
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        return action;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("Файл"));
    add(file, QStringLiteral("Печать расчетов"), CmdFilePrint, &CTransDlg::OnFilePrint);
    add(file, QStringLiteral("Сохранить расчет в PDF…"), CmdFileSavePdf, &CTransDlg::OnFileSavePdf);
    add(file, QStringLiteral("Выход"), CmdAppExit, &CTransDlg::OnExit);
    QMenu* types = menuBar_->addMenu(QStringLiteral("Типы трансформаторов"));
    add(types, QStringLiteral("Расчет сетевого трансформатора"), CmdMainsPage, &CTransDlg::OnMainsPage);
    add(types, QStringLiteral("Расчет импульсного трансформатора"), CmdPulsePage, &CTransDlg::OnPulsePage);
    QMenu* help = menuBar_->addMenu(QStringLiteral("Помощь"));
    // F1 asks for help from wherever the focus is, as the menu item does.
    add(help, QStringLiteral("Теория расчетов"), CmdHelp, &CTransDlg::OnHelp)->setShortcut(Qt::Key_F1);
    add(menuBar_, QStringLiteral("О программе"), CmdAppAbout, &CTransDlg::OnAbout);
}

QAction* CTransDlg::Command(int id) const { return findChild<QAction*>(QString::number(id)); }

void CTransDlg::OnInitDialog()
{
    // The window manager owns the system menu here; the about box is in the
    // menu bar instead.
    setWindowIcon(icon_);
    // Both pages are created once, hidden, over the client area; each fills
    // in its initial values and calculates once while being created.
    mains_ = new CTransMains(client_);
    mains_->move(0, 0);
    pulse_ = new CTransPulse(client_);
    pulse_->move(0, 0);
}

void CTransDlg::OnMainsPage()
{
    setWindowTitle(QStringLiteral("Расчет сетевого трансформатора (~50 Гц однофазного)"));
    mains_->show();
    pulse_->hide();
    mains_->Field(CtlVoltage)->setFocus(); // the mains voltage, first in the page's keyboard order
}

void CTransDlg::OnPulsePage()
{
    setWindowTitle(QStringLiteral("Расчет импульсного трансформатора"));
    pulse_->show();
    mains_->hide();
    pulse_->Field(CtlVoltage)->setFocus(); // the supply voltage, first in the page's keyboard order
}

void CTransDlg::OnExit() { done(QDialog::Rejected); }

void CTransDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CTransDlg::OnHelp()
{
    if (!help_)
        help_ = new HelpWindow(this);
    help_->ShowTopic(HelpWindow::TopicFor(QApplication::focusWidget(), 102));
}

void CTransDlg::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Escape closes the program: there is no default
    // button, and an Escape typed into a page must not end the run.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

#include "shell/CTransDlg.h"

#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "pages/DialogUnits.h"
#include "pages/Icons.h"
#include "pages/Messages.h"
#include "shell/CAboutDlg.h"
#include "shell/HelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace mordak {

CTransDlg::CTransDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_icon(ProgramIcon())
{
    setObjectName(QStringLiteral("102"));
    setProperty("templateId", 102);
    setWindowTitle(QStringLiteral("Расчет трансформаторов питания"));
    setFont(DialogFont());

    m_menuBar = new QMenuBar(this);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    const DialogUnits du(DialogFont());
    m_client->setFixedSize(du.size(445, 212));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_prompt = new QLabel(QStringLiteral("Выберите тип трансформатора"), m_client);
    m_prompt->setObjectName(QStringLiteral("1068"));
    m_prompt->setGeometry(du.rect(169, 80, 108, 8));

    buildMenu();
    OnInitDialog();
}

CTransDlg::~CTransDlg() = default;

void CTransDlg::buildMenu()
{
    const auto add = [this](QWidget* menu, const QString& text, int id, void (CTransDlg::*handler)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::number(id));
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        return action;
    };
    QMenu* file = m_menuBar->addMenu(QStringLiteral("Файл"));
    add(file, QStringLiteral("Печать расчетов"), ID_FILE_PRINT, &CTransDlg::OnFilePrint);
    add(file, QStringLiteral("Сохранить расчет в PDF…"), ID_FILE_SAVE_PDF, &CTransDlg::OnFileSavePdf);
    add(file, QStringLiteral("Выход"), ID_APP_EXIT, &CTransDlg::OnExit);
    QMenu* types = m_menuBar->addMenu(QStringLiteral("Типы трансформаторов"));
    add(types, QStringLiteral("Расчет сетевого трансформатора"), ID_MAINS_PAGE, &CTransDlg::OnMainsPage);
    add(types, QStringLiteral("Расчет импульсного трансформатора"), ID_PULSE_PAGE, &CTransDlg::OnPulsePage);
    QMenu* help = m_menuBar->addMenu(QStringLiteral("Помощь"));
    // F1 asks for help from wherever the focus is, as the menu item does.
    add(help, QStringLiteral("Теория расчетов"), ID_HELP, &CTransDlg::OnHelp)->setShortcut(Qt::Key_F1);
    add(m_menuBar, QStringLiteral("О программе"), ID_APP_ABOUT, &CTransDlg::OnAbout);
}

QAction* CTransDlg::command(int id) const { return findChild<QAction*>(QString::number(id)); }

void CTransDlg::OnInitDialog()
{
    // The window manager owns the system menu here; the about box is in the
    // menu bar instead.
    setWindowIcon(m_icon);
    // Both pages are created once, hidden, over the client area; each fills
    // in its initial values and calculates once while being created.
    m_mains = new CTransMains(m_client);
    m_mains->move(0, 0);
    m_pulse = new CTransPulse(m_client);
    m_pulse->move(0, 0);
}

void CTransDlg::OnMainsPage()
{
    setWindowTitle(QStringLiteral("Расчет сетевого трансформатора (~50 Гц однофазного)"));
    m_mains->show();
    m_pulse->hide();
    m_mains->field(1002)->setFocus(); // the mains voltage, first in the page's keyboard order
}

void CTransDlg::OnPulsePage()
{
    setWindowTitle(QStringLiteral("Расчет импульсного трансформатора"));
    m_pulse->show();
    m_mains->hide();
    m_pulse->field(1002)->setFocus(); // the supply voltage, first in the page's keyboard order
}

void CTransDlg::OnExit() { done(QDialog::Rejected); }

void CTransDlg::OnAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CTransDlg::OnHelp()
{
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showTopic(HelpWindow::TopicFor(QApplication::focusWidget(), 102));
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

} // namespace mordak

// The main dialog (template 102, menu 129): holds the mains and the pulse
// page over its client area, shows one of them at a time, and carries the
// print, help, about and exit commands.
#pragma once

#include "shell/Report.h"

#include <QDialog>
#include <QIcon>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenuBar;

namespace mordak {

class CTransMains;
class CTransPulse;
class HelpWindow;

// Command ids of menu 129; each QAction's objectName is its id.
enum Command : int {
    ID_FILE_PRINT = 57607,
    ID_FILE_SAVE_PDF = 32780,
    ID_APP_EXIT = 32774,
    ID_MAINS_PAGE = 32775,
    ID_PULSE_PAGE = 32776,
    ID_HELP = 57670,
    ID_APP_ABOUT = 32779,
};

class CTransDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTransDlg(QWidget* parent = nullptr);
    ~CTransDlg() override;

    CTransMains* mainsPage() const { return m_mains; }
    CTransPulse* pulsePage() const { return m_pulse; }
    QLabel* prompt() const { return m_prompt; }
    QMenuBar* menu() const { return m_menuBar; }
    QAction* command(int id) const;
    HelpWindow* helpWindow() const { return m_help; }
    const PrintCursor& printCursor() const { return m_printCursor; }

    void OnMainsPage();
    void OnPulsePage();
    void OnFilePrint();
    void OnFileSavePdf();
    void OnExit();
    void OnAbout();
    void OnHelp();

    // Draw the report of the shown page (they read the page controls by id).
    void PrintMainsReport(ReportCanvas& canvas);
    void PrintPulseReport(ReportCanvas& canvas);

    // Writes the shown page's report as a one-page A4 PDF. Says "Нет данных!"
    // with no page shown, and names the file and the reason when it cannot be
    // written. Returns true when the file was written.
    bool SaveReportPdf(const QString& fileName);

    // Asks the user for the PDF's file name (empty: cancelled). Tests replace it.
    using FileNameAsker = std::function<QString(QWidget* parent)>;
    void setFileNameAsker(FileNameAsker asker) { m_askFileName = std::move(asker); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void buildMenu();

    QIcon m_icon;
    CTransMains* m_mains = nullptr;
    CTransPulse* m_pulse = nullptr;
    QLabel* m_prompt = nullptr;
    PrintCursor m_printCursor;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    HelpWindow* m_help = nullptr;
    FileNameAsker m_askFileName;

    bool DrawShownReport(ReportCanvas& canvas);
    void WindingBlocks(ReportLines& lines, const QWidget* page);
    ReportFont BeginReport(ReportLines& lines);
};

} // namespace mordak

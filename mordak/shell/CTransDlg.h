// The main dialog (template 102, menu 129): holds the mains and the pulse
// page over its client area, shows one of them at a time, and carries the
// print, help, about and exit commands.
#pragma once

#include <QDialog>
#include <QIcon>

#include <array>
#include <functional>

#include "pages/ResourceIds.h"
#include "shell/Report.h"

class QAction;
class QLabel;
class QMenuBar;

class CTransMains;
class CTransPulse;
class HelpWindow;

class CTransDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTransDlg(QWidget* parent = nullptr);
    ~CTransDlg() override;

    CTransMains* MainsPage() const { return mains_; }
    CTransPulse* PulsePage() const { return pulse_; }
    QLabel* Prompt() const { return prompt_; }
    QMenuBar* Menu() const { return menuBar_; }
    QAction* Command(int id) const;
    HelpWindow* Help() const { return help_; }
    const PrintCursor& ReportCursor() const { return printCursor_; }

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

    // The PDF file offered for the shown page: its name and the date, in the
    // documents folder (the home folder where there is none).
    QString SuggestedPdfPath() const;

    // Asks the user for the PDF's file name, offering the suggested path
    // (empty: cancelled). Tests replace it.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
    void SetFileNameAsker(FileNameAsker asker) { askFileName_ = std::move(asker); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void BuildMenu();

    QIcon icon_;
    CTransMains* mains_ = nullptr;
    CTransPulse* pulse_ = nullptr;
    QLabel* prompt_ = nullptr;
    PrintCursor printCursor_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    HelpWindow* help_ = nullptr;
    FileNameAsker askFileName_;

    bool DrawShownReport(ReportCanvas& canvas);
    void WindingBlocks(ReportLines& lines, const QWidget* page);
    ReportFont BeginReport(ReportLines& lines);
};

#pragma once
// Transistor and integrated-circuit equivalents: a two-column table of foreign types and their
// domestic equivalents, searched in both columns at once.
#include <memory>

#include "shell/TCalcPage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class TDivisionList;

class TAnalogPage : public TCalcPage {
    Q_OBJECT
public:
    // The page's name ("TS28"), its control prefix ("AnalogTr") and its table file.
    TAnalogPage(const QString& pageName, const QString& prefix, const QString& fileName, QWidget* parent);
    ~TAnalogPage() override;

    void PageOpened() override { Open(); }
    void PageClosed() override { Close(); }
    std::vector<PageLine> ResultLines() const override;

    void Open();
    void Close();
    void Search();
    void FitLookupColumns();

    const TDivisionList* Table() const { return table_.get(); }
    QString FileName() const { return fileName_; }

    QTableView* Grid;
    QGroupBox* SearchGroup;
    QLineEdit* Edit;
    QGroupBox* CountGroup;
    QLabel* Counter;

private:
    QString fileName_;
    std::shared_ptr<TDivisionList> table_; // shared with the grid while it shows its lines
};

// "Транзисторы": AnalogTrStringGrid, AnalogTrEdit, AnalogTrLabel1, table "Baase\Tranzistor.db".
class TAnalogTrPage final : public TAnalogPage {
    Q_OBJECT
public:
    explicit TAnalogTrPage(QWidget* parent = nullptr);
    QTableView* const AnalogTrStringGrid = Grid;
    QLineEdit* const AnalogTrEdit = Edit;
    QLabel* const AnalogTrLabel1 = Counter;
    void OpenAnalogTr() { Open(); }
    void CloseAnalogTr() { Close(); }
    void SearchAnalogTr() { Search(); }
};

// "Микросхемы": AnalogMkStringGrid, AnalogMkEdit, AnalogMkLabel1, table "Baase\Mikrosxem.db".
class TAnalogMkPage final : public TAnalogPage {
    Q_OBJECT
public:
    explicit TAnalogMkPage(QWidget* parent = nullptr);
    QTableView* const AnalogMkStringGrid = Grid;
    QLineEdit* const AnalogMkEdit = Edit;
    QLabel* const AnalogMkLabel1 = Counter;
    void OpenAnalogMk() { Open(); }
    void CloseAnalogMk() { Close(); }
    void SearchAnalogMk() { Search(); }
};

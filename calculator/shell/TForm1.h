#pragma once
// The main form: menu bar, the close picture and the page control with its pages. It starts
// collapsed to its menu bar and expands while a page is open.
#include <QMainWindow>

class QAction;
class QMenu;
class TCalcPage;
class TClickLabel;
class TPageControl;

class TForm1 final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kFormWidth = 728;
    static constexpr int kCollapsedHeight = 85;
    static constexpr int kExpandedHeight = 600;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void PageActiv(QAction* sender);
    void CloseButtonClick();
    void N23Click();
    void N6Click();
    // "Ввод с приставками": values typed with multiplier letters in every number field; remembered.
    void NPrefixInputClick(bool checked);

    // The page at an index of the page table, built on first use.
    TCalcPage* Page(int index);

    TPageControl* PageControl1;
    TClickLabel* Image1;
    QAction* NPrefixInput = nullptr;

    // "Файл": copy, print and save the active page; remember pages and values between runs.
    void NCopyPageClick();
    void NPrintPageClick();
    void NPdfPageClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddPageItems(QMenu* file);
    void FormCreate();
    void FormDestroy();
    void BuildMenu();
    void SetHeight(int height);
    // Remembered tabs come back at start without their pages; each is built when first shown.
    bool IsWaitingPage(int index) const;
    void BuildWaitingPage(int index);
    void BuildWaitingPages();
};

#pragma once
// A page control whose tabs wrap into several rows when they do not fit in one (Qt's own tab
// bar only scrolls). Tabs can be shown and hidden; shown tabs always stand in page order. As on
// a multi-row tab control, the row holding the active tab is moved next to the page.
//
// The tabs are checkable buttons whose text is the caption, whose "tabPage" property holds the
// page's objectName and "tabIndex" its index; a shown tab is a visible button, the active tab the
// checked one. Each page stands in a scroll area: when the tab rows leave too little room, the
// page keeps its controls at their size and scrolls.
//
// Keyboard: the strip is one stop of the Tab chain (the active tab), the arrow keys move between
// tabs there; Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp switch to the next and previous
// page, wrapping at the ends. Tab and Shift+Tab walk the active page's controls in the order of
// its layout (TabChain), then come back to the strip.
#include <QAbstractButton>
#include <QWidget>

#include <vector>

class QScrollArea;
class QStackedWidget;

class TTabButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TTabButton(const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

signals:
    void StepRequested(int step); // an arrow key: -1 the tab before, +1 the tab after

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption's measure, taken once: every change of the strip lays out all tabs again.
    mutable QSize hint_;
};

class TPageControl final : public QWidget {
    Q_OBJECT
public:
    explicit TPageControl(const QString& name, QWidget* parent = nullptr);

    int AddPage(const QString& caption, const QString& pageName); // tab hidden, page not built
    // A tab may be shown before its page is built; PageWanted asks for the page when it is needed.
    void SetPage(int index, QWidget* page);
    QWidget* Page(int index) const;
    int Count() const { return static_cast<int>(tabs_.size()); }

    void SetTabVisible(int index, bool visible);
    bool TabVisible(int index) const;
    QAbstractButton* TabButton(int index) const;

    int ActivePageIndex() const { return active_; }
    void SetActivePage(int index);

    int TabRows() const { return rowCount_; }
    QRect PageArea() const; // where the pages stand, in this widget's coordinates
    // The scroll area around a page (nullptr before the page is set).
    QScrollArea* PageScroller(int index) const { return tabs_.at(index).scroller; }

    // Makes the shown tab `step` places after (before, when negative) the active one active,
    // wrapping at the ends.
    void StepPage(int step);

signals:
    void ActivePageChanged(int index);
    // A shown tab whose page is not built yet is becoming active: build it now (SetPage).
    void PageWanted(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Tab {
        TTabButton* button;
        QWidget* page;
        QScrollArea* scroller;
        bool visible;
    };
    void Relayout();
    void StepPageWithin(int step);
    void FocusActiveTab();

    std::vector<Tab> tabs_;
    QStackedWidget* stack_;
    QWidget* blank_;
    int active_ = -1;
    int rowCount_ = 0;
};

#pragma once
// A page control whose tabs wrap into several rows when they do not fit in one (Qt's own tab
// bar only scrolls). Tabs can be shown and hidden; shown tabs always stand in page order. As on
// a multi-row tab control, the row holding the active tab is moved next to the page.
//
// The tabs are checkable buttons whose text is the caption and whose "tabPage" property holds
// the page's objectName; a shown tab is a visible button, the active tab the checked one.
#include <QAbstractButton>
#include <QWidget>

#include <vector>

class QStackedWidget;

class TTabButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TTabButton(const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TPageControl final : public QWidget {
    Q_OBJECT
public:
    explicit TPageControl(const QString& name, QWidget* parent = nullptr);

    int AddPage(const QString& caption, const QString& pageName); // tab hidden, page not built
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

signals:
    void ActivePageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Tab {
        TTabButton* button;
        QWidget* page;
        bool visible;
    };
    void Relayout();

    std::vector<Tab> tabs_;
    QStackedWidget* stack_;
    QWidget* blank_;
    int active_ = -1;
    int rowCount_ = 0;
};

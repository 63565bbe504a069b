#include "TPageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>

#include "TabChain.h"

namespace {
constexpr int kTabPadding = 9; // left and right of a caption
constexpr int kRaise = 2;      // the active tab stands this much taller
} // namespace

TTabButton::TTabButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus); // the strip gives Tab focus to its active tab only
}

void TTabButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: emit StepRequested(-1); break;
    case Qt::Key_Right:
    case Qt::Key_Down: emit StepRequested(1); break;
    default: QAbstractButton::keyPressEvent(event); return;
    }
    event->accept();
}

QSize TTabButton::sizeHint() const
{
    if (!hint_.isValid()) {
        const QFontMetrics fm(font());
        hint_ = {fm.horizontalAdvance(text()) + 2 * kTabPadding, fm.height() + 8};
    }
    return hint_;
}

void TTabButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        hint_ = QSize(); // measured again in the new font
    QAbstractButton::changeEvent(event);
}

void TTabButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 0.5);
    if (!isChecked())
        r.adjust(1, kRaise, -1, 0);
    QPainterPath path;
    const qreal radius = 3;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    const QColor face = isChecked()    ? pal.color(QPalette::Window).lighter(104)
                        : underMouse() ? pal.color(QPalette::Window).lighter(102)
                                       : pal.color(QPalette::Window).darker(106);
    p.fillPath(path, face);
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    p.drawPath(path);
    if (isChecked()) {
        // The active tab opens into its page: no line under it.
        p.setPen(QPen(face, 2));
        p.drawLine(QPointF(r.left() + 1, r.bottom()), QPointF(r.right() - 1, r.bottom()));
    }
    p.setPen(pal.color(QPalette::ButtonText));
    QRectF textRect = r.adjusted(2, 0, -2, 0);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = textRect.toRect().adjusted(2, 3, -2, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

TPageControl::TPageControl(const QString& name, QWidget* parent)
    : QWidget(parent), stack_(new QStackedWidget(this)), blank_(new QWidget(stack_))
{
    setObjectName(name);
    stack_->addWidget(blank_);
    // The usual keys of a tabbed window; they act while the strip is shown in the active window.
    const auto bind = [this](QKeySequence keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepPage(step); });
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

int TPageControl::AddPage(const QString& caption, const QString& pageName)
{
    const int index = Count();
    auto* button = new TTabButton(caption, this);
    button->setProperty("tabPage", pageName);
    button->setObjectName(pageName + QStringLiteral("Tab"));
    button->setProperty("tabIndex", index);
    button->hide();
    connect(button, &QAbstractButton::clicked, this, [this, index] { SetActivePage(index); });
    connect(button, &TTabButton::StepRequested, this, [this](int step) {
        const int before = active_;
        StepPageWithin(step);
        if (active_ != before)
            FocusActiveTab();
    });
    tabs_.push_back({button, nullptr, nullptr, false});
    return index;
}

void TPageControl::SetPage(int index, QWidget* page)
{
    Tab& tab = tabs_.at(index);
    tab.page = page;
    if (!tab.scroller) {
        tab.scroller = new QScrollArea(stack_);
        tab.scroller->setObjectName(page->objectName() + QStringLiteral("Scroller"));
        tab.scroller->setFrameShape(QFrame::NoFrame);
        tab.scroller->setWidgetResizable(true);
        tab.scroller->setFocusPolicy(Qt::NoFocus);
        // The page area's own tint shows through.
        tab.scroller->setAutoFillBackground(false);
        tab.scroller->viewport()->setAutoFillBackground(false);
        stack_->addWidget(tab.scroller);
    }
    page->setAutoFillBackground(false);
    tab.scroller->setWidget(page);
    if (active_ == index)
        stack_->setCurrentWidget(tab.scroller);
}

QWidget* TPageControl::Page(int index) const { return tabs_.at(index).page; }

QAbstractButton* TPageControl::TabButton(int index) const { return tabs_.at(index).button; }

bool TPageControl::TabVisible(int index) const { return tabs_.at(index).visible; }

void TPageControl::SetTabVisible(int index, bool visible)
{
    Tab& tab = tabs_.at(index);
    if (tab.visible == visible)
        return;
    int position = 0; // place of this tab among the shown ones
    for (int i = 0; i < index; ++i)
        position += tabs_[i].visible ? 1 : 0;
    tab.visible = visible;
    if (!visible && index == active_) {
        std::vector<int> shown;
        for (int i = 0; i < Count(); ++i)
            if (tabs_[i].visible)
                shown.push_back(i);
        active_ = -1; // so SetActivePage reports the change
        const int next = shown.empty()                               ? -1
                         : position < static_cast<int>(shown.size()) ? shown[position]
                                                                     : shown.back();
        SetActivePage(next);
        if (next < 0)
            emit ActivePageChanged(-1); // the last shown tab went: no page is active any more
        return;
    }
    Relayout();
}

void TPageControl::SetActivePage(int index)
{
    if (index >= 0 && !tabs_.at(index).visible)
        return;
    const bool changed = index != active_;
    if (index >= 0 && !tabs_[index].page)
        emit PageWanted(index);
    active_ = index;
    for (int i = 0; i < Count(); ++i) {
        tabs_[i].button->setChecked(i == index);
        tabs_[i].button->setFocusPolicy(i == index ? Qt::TabFocus : Qt::NoFocus);
    }
    QWidget* scroller = index >= 0 ? tabs_[index].scroller : nullptr;
    stack_->setCurrentWidget(scroller ? scroller : blank_);
    Relayout();
    if (changed)
        emit ActivePageChanged(index);
}

void TPageControl::StepPage(int step)
{
    std::vector<int> shown;
    for (int i = 0; i < Count(); ++i)
        if (tabs_[i].visible)
            shown.push_back(i);
    if (shown.empty())
        return;
    const auto at = std::find(shown.begin(), shown.end(), active_);
    const int n = static_cast<int>(shown.size());
    const int position = at == shown.end() ? 0 : static_cast<int>(at - shown.begin());
    const int next = ((position + step) % n + n) % n;
    const bool stripHadFocus = active_ >= 0 && tabs_[active_].button->hasFocus();
    SetActivePage(shown[next]);
    // The keyboard stays where it was: on the strip, or in the page that is now shown.
    QWidget* page = tabs_[active_].page;
    const QList<QWidget*> chain = page && !stripHadFocus ? TabChain(page) : QList<QWidget*>{};
    if (chain.isEmpty())
        FocusActiveTab();
    else
        chain.first()->setFocus(Qt::TabFocusReason);
}

void TPageControl::StepPageWithin(int step)
{
    // The arrow keys stop at the ends of the strip, as a tab bar's do.
    int i = active_ + step;
    while (i >= 0 && i < Count() && !tabs_[i].visible)
        i += step;
    if (i >= 0 && i < Count())
        SetActivePage(i);
}

void TPageControl::FocusActiveTab()
{
    if (active_ >= 0)
        tabs_[active_].button->setFocus(Qt::TabFocusReason);
}

bool TPageControl::focusNextPrevChild(bool next)
{
    // The strip's active tab, then the active page's controls in the order of its layout.
    QWidget* page = active_ >= 0 ? tabs_[active_].page : nullptr;
    QWidget* focused = QApplication::focusWidget();
    if (!page || !focused || !isAncestorOf(focused))
        return QWidget::focusNextPrevChild(next);
    QList<QWidget*> chain = TabChain(page);
    chain.prepend(tabs_[active_].button);
    qsizetype at = chain.indexOf(focused);
    if (at < 0) {
        // A control that is not a stop of its own (an inner editor) goes on from its stop.
        for (qsizetype k = 0; k < chain.size() && at < 0; ++k)
            if (chain[k]->isAncestorOf(focused))
                at = k;
    }
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype n = chain.size();
    QWidget* target = chain[((at + (next ? 1 : -1)) % n + n) % n];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (tabs_[active_].scroller && tabs_[active_].scroller->isAncestorOf(target))
        tabs_[active_].scroller->ensureWidgetVisible(target, 8, 8);
    return true;
}

QRect TPageControl::PageArea() const { return stack_->geometry(); }

void TPageControl::resizeEvent(QResizeEvent*) { Relayout(); }

void TPageControl::Relayout()
{
    const int w = width();
    const int margin = 2;
    std::vector<std::vector<int>> rows(1);
    int x = margin;
    int tabHeight = 0;
    for (int i = 0; i < Count(); ++i) {
        if (!tabs_[i].visible)
            continue;
        const QSize hint = tabs_[i].button->sizeHint();
        tabHeight = std::max(tabHeight, hint.height());
        if (!rows.back().empty() && x + hint.width() > w - margin) {
            rows.emplace_back();
            x = margin;
        }
        rows.back().push_back(i);
        x += hint.width();
    }
    if (rows.back().empty())
        rows.pop_back();
    rowCount_ = static_cast<int>(rows.size());

    // The row with the active tab goes next to the page, the others keep their cyclic order.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (std::find(rows[r].begin(), rows[r].end(), active_) != rows[r].end()) {
            std::rotate(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(r + 1), rows.end());
            break;
        }
    }

    for (int i = 0; i < Count(); ++i)
        tabs_[i].button->setVisible(tabs_[i].visible);
    const int rowHeight = tabHeight > 0 ? tabHeight - kRaise : 0;
    const int top = kRaise;
    for (int r = 0; r < rowCount_; ++r) {
        const auto& row = rows[r];
        int natural = 0;
        for (int i : row)
            natural += tabs_[i].button->sizeHint().width();
        // Several rows fill the width.
        const int spare = rowCount_ > 1 ? std::max(0, w - 2 * margin - natural) : 0;
        int left = margin;
        for (std::size_t k = 0; k < row.size(); ++k) {
            const int extra = spare / static_cast<int>(row.size())
                              + (static_cast<int>(k) < spare % static_cast<int>(row.size()) ? 1 : 0);
            const int width = tabs_[row[k]].button->sizeHint().width() + extra;
            tabs_[row[k]].button->setGeometry(left, top + r * rowHeight - kRaise, width, tabHeight);
            left += width;
        }
    }
    const int stripHeight = rowCount_ > 0 ? top + rowCount_ * rowHeight : 0;
    stack_->setGeometry(1, stripHeight + 1, w - 2, std::max(0, height() - stripHeight - 2));
    for (int r = 0; r < rowCount_; ++r)
        for (int i : rows[r])
            if (i == active_)
                tabs_[i].button->raise();
    update();
}

void TPageControl::paintEvent(QPaintEvent*)
{
    if (rowCount_ == 0)
        return;
    QPainter p(this);
    const QRect area = stack_->geometry().adjusted(-1, -1, 0, 0);
    p.fillRect(area, palette().color(QPalette::Window).lighter(104));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(area);
}

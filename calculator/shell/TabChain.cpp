#include "TabChain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Reading order of two siblings: on one row (each one's middle within the other's height) the
// left one first, else the upper one.
bool ReadsBefore(const QRect& a, const QRect& b)
{
    const bool oneRow = (a.center().y() >= b.top() && a.center().y() <= b.bottom())
                        || (b.center().y() >= a.top() && b.center().y() <= a.bottom());
    if (oneRow && a.left() != b.left())
        return a.left() < b.left();
    return a.top() < b.top();
}

void LayoutOrder(QLayout* layout, QList<QWidget*>& out)
{
    std::vector<int> items(static_cast<std::size_t>(layout->count()));
    for (int i = 0; i < layout->count(); ++i)
        items[static_cast<std::size_t>(i)] = i;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const auto cell = [grid](int i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return std::pair{row, column};
        };
        std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return cell(a) < cell(b); });
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        const auto direction = box->direction();
        if (direction == QBoxLayout::RightToLeft || direction == QBoxLayout::BottomToTop)
            std::reverse(items.begin(), items.end());
    }
    for (int i : items) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            out << w;
        else if (QLayout* inner = item->layout())
            LayoutOrder(inner, out);
    }
}

// Widgets placed by hand, in reading order.
void InsertByPlace(QList<QWidget*>& ordered, QWidget* child)
{
    const auto before = std::find_if(ordered.begin(), ordered.end(),
                                     [child](QWidget* w) { return ReadsBefore(child->geometry(), w->geometry()); });
    ordered.insert(before, child);
}

// The child widgets of a container in reading order. Widgets placed by hand in a column beside
// the layout's area (left or right of it) come before or after the whole layout; the others fall
// in among its widgets by their place.
QList<QWidget*> Children(QWidget* container)
{
    QList<QWidget*> laidOut, left, right;
    QRect area = container->rect();
    if (QLayout* layout = container->layout()) {
        LayoutOrder(layout, laidOut);
        area = layout->contentsRect();
    }
    laidOut.removeIf([container](QWidget* w) { return w->parentWidget() != container; });
    QList<QWidget*> ordered = laidOut;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || laidOut.contains(child))
            continue;
        if (!laidOut.isEmpty() && child->geometry().right() < area.left())
            InsertByPlace(left, child);
        else if (!laidOut.isEmpty() && child->geometry().left() > area.right())
            InsertByPlace(right, child);
        else
            InsertByPlace(ordered, child);
    }
    return left + ordered + right;
}

// The buttons of an exclusive group (a radio group) are one stop, as the arrow keys move between
// them: the checked one, or the first when none is. Other buttons are stops when they take Tab.
bool IsButtonStop(QAbstractButton* button)
{
    QList<QAbstractButton*> group;
    if (QButtonGroup* buttons = button->group(); buttons && buttons->exclusive() && button->isCheckable()) {
        group = buttons->buttons();
    } else if (button->autoExclusive() && button->isCheckable() && button->parentWidget()) {
        for (auto* sibling : button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive() && sibling->isCheckable())
                group << sibling;
    } else {
        return button->focusPolicy() & Qt::TabFocus;
    }
    group.removeIf(
        [](QAbstractButton* b) { return b->isHidden() || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus; });
    for (QAbstractButton* b : group)
        if (b->isChecked())
            return b == button;
    return !group.isEmpty() && group.first() == button;
}

void Collect(QWidget* container, QList<QWidget*>& out)
{
    for (QWidget* w : Children(container)) {
        if (w->isHidden() || !w->isEnabled())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->focusPolicy() != Qt::NoFocus) {
            if (IsButtonStop(button))
                out << w;
            continue;
        }
        // A widget that hands its focus on to one of its parts (a tab widget to its tab bar) is
        // entered like a container, so its parts stand where they are.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            out << w;
        else
            Collect(w, out);
    }
}

} // namespace

QList<QWidget*> TabChain(QWidget* root)
{
    QList<QWidget*> chain;
    if (root)
        Collect(root, chain);
    return chain;
}

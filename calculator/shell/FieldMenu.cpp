#include "FieldMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <limits>
#include <memory>

#include "ProFun/Errors.h"
#include "ProFun/NumText.h"
#include "pages/parts/TPartsPage.h"
#include "Routing.h"

namespace {

class FieldMenuFilter final : public QObject {
public:
    FieldMenuFilter(QLineEdit* field, FieldQuantityOf quantity) : QObject(field), quantity_(std::move(quantity)) {}
    FieldQuantity Quantity() const { return quantity_ ? quantity_() : FieldQuantity{}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return QObject::eventFilter(watched, event);
        auto* field = static_cast<QLineEdit*>(parent());
        const std::unique_ptr<QMenu> menu(MakeFieldMenu(field));
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    FieldQuantityOf quantity_;
};

// The field's menu filter, if it has one (a class of its own without meta-object: found by type).
FieldMenuFilter* FilterOf(const QLineEdit* field)
{
    for (QObject* child : field->children())
        if (auto* filter = dynamic_cast<FieldMenuFilter*>(child))
            return filter;
    return nullptr;
}

// The field's value in base units; 0 when it holds no number.
double FieldValue(const QLineEdit* field, double factor)
{
    try {
        const long double value = TextToFloat(field->text()) * static_cast<long double>(factor);
        return value > 0 && value <= std::numeric_limits<double>::max() ? static_cast<double>(value) : 0;
    } catch (const ECalcError&) {
        return 0;
    }
}

// Opens the standard values page of the field's window with the quantity and value.
void OpenParts(QLineEdit* field, char letter, double value)
{
    QWidget* window = field->window();
    auto* open = window->findChild<QAction*>(QStringLiteral("NParts"));
    if (!open)
        return;
    open->trigger();
    if (auto* page = window->findChild<TPartsPage*>(QStringLiteral("TSParts")))
        page->Take(letter, value);
}

} // namespace

void AddFieldMenu(QLineEdit* field, FieldQuantityOf quantity)
{
    if (FieldMenuFilter* old = FilterOf(field)) {
        field->removeEventFilter(old);
        delete old;
    }
    field->installEventFilter(new FieldMenuFilter(field, std::move(quantity)));
}

QMenu* MakeFieldMenu(QLineEdit* field)
{
    QMenu* menu = field->createStandardContextMenu();
    const FieldMenuFilter* filter = FilterOf(field);
    const FieldQuantity quantity = filter ? filter->Quantity() : FieldQuantity{};
    // Inductance tables from nanohenries (the coil pages' 'H') are inductances all the same.
    const char letter = quantity.letter == 'H' ? 'L' : quantity.letter;
    if (letter == 'R' || letter == 'C' || letter == 'L') {
        menu->addSeparator();
        QAction* pick = menu->addAction(QStringLiteral("Подобрать номинал…"));
        pick->setObjectName(QStringLiteral("FieldParts"));
        const QPointer<QLineEdit> target(field);
        QObject::connect(pick, &QAction::triggered, field, [target, quantity, letter] {
            if (target)
                RunGuarded([&] { OpenParts(target, letter, FieldValue(target, quantity.factor)); });
        });
    }
    return menu;
}

#pragma once
// The context menu of number fields: the edit's own items, and for a resistance, capacitance or
// inductance "Подобрать номинал…", which opens the standard values page with the field's value.
#include <functional>

class QLineEdit;
class QMenu;

// What a field holds at the moment its menu opens: the quantity letter of the unit tables
// ('R', 'C', 'L', ...) and the factor of its unit to base units. Asked each time, since a page
// may switch a field's quantity or unit while it runs.
struct FieldQuantity {
    char letter = 0;
    double factor = 1;
};
using FieldQuantityOf = std::function<FieldQuantity()>;

// Gives a field the menu below; the last call for a field wins.
void AddFieldMenu(QLineEdit* field, FieldQuantityOf quantity);

// The menu the field shows at a right click: its standard items, then "Подобрать номинал…"
// (objectName "FieldParts") while its quantity is R, C or L. The caller owns the menu.
QMenu* MakeFieldMenu(QLineEdit* field);

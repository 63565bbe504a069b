#pragma once
// The order in which Tab visits the controls of a page: the order of its layout. Inside every
// container the widgets stand in the order of the container's layout (a box layout's items in
// turn, a grid row by row and left to right in a row, nested layouts and group boxes as a whole
// where they stand); widgets placed by hand fall in by their position, top to bottom and left to
// right. A control that takes the keyboard is one stop (its inner parts are not visited); group
// boxes and other containers are entered. Hidden and disabled controls are left out, as Tab
// leaves them out; a radio group is one stop (its checked button), the arrow keys move inside it.
#include <QList>

class QWidget;

QList<QWidget*> TabChain(QWidget* root);

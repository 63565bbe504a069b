#include "ResultLabel.h"

#include <QLabel>

void MakeResultLabel(QLabel* label)
{
    // 15 digits, sign, separator and a two-digit exponent: what a number of any sensible size takes.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-8,88888888888888E-88")) + 4);
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

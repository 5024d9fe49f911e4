/*
 * Stacks a fixed space, the widget at the left, and a stretch that takes the height left over.
 */
#include "app/widgets/down_by.h"

#include <QVBoxLayout>
#include <QWidget>

QVBoxLayout *downBy(int top, QWidget *widget)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(top);
    column->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
    column->addStretch(1);
    return column;
}

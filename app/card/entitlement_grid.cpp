#include "app/card/entitlement_grid.h"

#include <QMouseEvent>

EntitlementGrid::EntitlementGrid(QWidget *parent) : QTableView(parent) {}

void EntitlementGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void EntitlementGrid::closeOpenEditor()
{
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row)
        for (int column = 0; column < model()->columnCount(); ++column)
            if (QWidget *editor = indexWidget(model()->index(row, column)))
                closeEditor(editor, QAbstractItemDelegate::NoHint);
}

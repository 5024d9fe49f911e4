#include "entitlement_grid.h"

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

#include "app/card/card_calendar_grid.h"

#include <QMouseEvent>

CardCalendarGrid::CardCalendarGrid(QWidget *parent) : QTableView(parent) {}

void CardCalendarGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QModelIndex target = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (target.isValid() && (target.flags() & Qt::ItemIsEnabled) && currentIndex() == target)
        emit cellChosen(target.column(), target.row());
}

void CardCalendarGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging over the days must not start a period on every day the mouse crosses.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void CardCalendarGrid::keyPressEvent(QKeyEvent *event)
{
    const bool choose =
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (choose) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsEnabled))
            emit cellChosen(current.column(), current.row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

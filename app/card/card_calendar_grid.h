// The card's year calendar as a view. A day becomes the current period's new start only when the
// user asks for it: a left click on the day (also on the cell that already is current), or Enter or
// Space on the current cell. The arrow keys, Home, End and the page keys only move the current
// cell's frame, and typing does not search the grid: a key must never move a period by itself.
// Programmatic moves of the current cell choose nothing; a right click leaves the current cell alone.
#pragma once

#include <QTableView>

class CardCalendarGrid : public QTableView {
    Q_OBJECT
public:
    explicit CardCalendarGrid(QWidget *parent = nullptr);

    // Type-to-search would move the current cell to some day whose text starts with the digits.
    void keyboardSearch(const QString &) override {}

signals:
    void cellChosen(int column, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

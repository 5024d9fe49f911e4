// The card's year calendar as a view. A day becomes the current period's new start when the user
// makes it the current cell: by a left click (also on the cell that already is current) or by
// moving there with the keyboard. Programmatic moves of the current cell, such as the one Qt makes
// when the grid gets the focus, choose nothing; a right click leaves the current cell alone.
#pragma once

#include <QTableView>

class CardCalendarGrid : public QTableView {
    Q_OBJECT
public:
    explicit CardCalendarGrid(QWidget *parent = nullptr);

signals:
    void cellChosen(int column, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The card's entitlement grid as a view: no border, no grid lines, no scroll bars, rows 18 px high.
// A right click opens the kinds menu without moving the current cell, so the menu acts on the row
// the user had chosen.
#pragma once

#include <QTableView>

class EntitlementGrid : public QTableView {
    Q_OBJECT
public:
    explicit EntitlementGrid(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The card's entitlement grid as a view: no border, no grid lines, no scroll bars, rows 18 px high.
// A right click opens the kinds menu without moving the current cell, so the menu acts on the row
// the user had chosen.
#pragma once

#include <QTableView>

class EntitlementGrid : public QTableView {
    Q_OBJECT
public:
    explicit EntitlementGrid(QWidget *parent = nullptr);

    // Closes the in-place editor, if one is open: before its row changes under it (a deletion)
    // or the card is filled anew, so that it never shows a text over a row it no longer edits.
    void closeOpenEditor();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

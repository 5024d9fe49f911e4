// A label that reacts to a left click, for the window's link labels; reached with Tab, it is
// pressed with Space or Enter like a button, and shows a dotted frame while it has the focus.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// An underlined label drawn straight on the picture that reacts to a click, like a link. Its text
// sits 2 px in from the left and 1 px down, room for the focus frame: a layout places the label so
// much up and to the left of where the text is to stand.
ClickLabel *linkLabel(QWidget *parent, const QString &text, QFont font, const QString &colour);

// A label that reacts to a left click, for the window's link labels.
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
};

// An underlined label drawn straight on the picture that reacts to a click, like a link.
ClickLabel *linkLabel(QWidget *parent, const QString &text, QFont font, const QString &colour, QPoint place);

#include "app/window/click_label.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so a press on a link does not start dragging the window beneath it.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

ClickLabel *linkLabel(QWidget *parent, const QString &text, QFont font, const QString &colour, QPoint place)
{
    auto *label = new ClickLabel(text, parent);
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    label->setCursor(Qt::PointingHandCursor);
    label->move(place);
    label->adjustSize();
    return label;
}

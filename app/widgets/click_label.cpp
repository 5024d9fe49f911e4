#include "app/widgets/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ClickLabel *linkLabel(QWidget *parent, const QString &text, QFont font, const QString &colour)
{
    auto *label = new ClickLabel(text, parent);
    font.setUnderline(true);
    label->setFont(font);
    // The rule names its class: a bare one would style the label's tooltip too (navy on black).
    label->setStyleSheet(QStringLiteral("ClickLabel { color: %1; background: transparent; }").arg(colour));
    label->setCursor(Qt::PointingHandCursor);
    // A little room round the text for the focus frame.
    label->setContentsMargins(2, 1, 2, 1);
    label->adjustSize();
    return label;
}

/*
 * Paints an SVG picture with optional trim, and serves as a handle for dragging the top-level
 * window. A press stores the cursor's offset from the window's corner, each move places the window
 * by that offset, and a release ends the drag. Places are worked out from the cursor and not from
 * the last place, so a snapped window comes free once the cursor has gone far enough. Where the
 * window has a mask, its bounding rectangle counts as the visible part.
 */
#include "app/widgets/background_picture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

BackgroundPicture::BackgroundPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BackgroundPicture::setPicture(const QString &resource)
{
    m_picture = resource;
    // The renderer is a child of this widget, so without the delete each replaced one would live
    // on until the widget goes.
    delete m_renderer;
    m_renderer = resource.isEmpty() ? nullptr : new QSvgRenderer(resource, this);
    update();
}

void BackgroundPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The window's colour goes down first, to show through transparent parts or when there is no
    // valid picture.
    painter.fillRect(rect(), palette().window());
    if (m_renderer && m_renderer->isValid())
        m_renderer->render(&painter, QRectF(rect()));
    switch (m_trim) {
    case Trim::None:
        break;
    case Trim::WindowBands: {
        const QWidget *top = window();
        // The foot band hangs from the visible height: with a mask 560 high it starts at 560 - 24
        // = 536, even if the widget is taller.
        const int visibleHeight = top->mask().isEmpty() ? height() : top->mask().boundingRect().height();
        QLinearGradient title(0, 0, 0, TitleBandHeight);
        title.setColorAt(0, QColor(38, 78, 150, 150));
        title.setColorAt(1, QColor(38, 78, 150, 95));
        painter.fillRect(QRect(0, 0, width(), TitleBandHeight), title);
        painter.fillRect(QRect(0, TitleBandHeight, width(), 1), QColor(255, 255, 255, 90));
        painter.fillRect(QRect(0, visibleHeight - FootBandHeight, width(), FootBandHeight), QColor(38, 78, 150, 120));
        break;
    }
    case Trim::PageEdge:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255, 140), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the 1 px pen on whole pixels, which keeps the line sharp
        // and inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        break;
    }
}

// The axes snap separately, and left and top win when both edges are near. QRect::right() is left
// + width - 1, hence the + 1: a window 800 wide on a screen spanning 0 to 1919 goes to 1919 - 800
// + 1 = 1120.
QPoint BackgroundPicture::snapped(const QRect &visible, const QRect &screen)
{
    QPoint place = visible.topLeft();
    if (std::abs(visible.left() - screen.left()) <= SnapDistance)
        place.setX(screen.left());
    else if (std::abs(visible.right() - screen.right()) <= SnapDistance)
        place.setX(screen.right() - visible.width() + 1);
    if (std::abs(visible.top() - screen.top()) <= SnapDistance)
        place.setY(screen.top());
    else if (std::abs(visible.bottom() - screen.bottom()) <= SnapDistance)
        place.setY(screen.bottom() - visible.height() + 1);
    return place;
}

void BackgroundPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget *top = window();
    // Wayland lets no client place its own window: the compositor moves it (and snaps it).
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && top->windowHandle()) {
        top->windowHandle()->startSystemMove();
        return;
    }
    m_grabOffset = event->globalPosition().toPoint() - top->pos();
    m_dragging = true;
}

void BackgroundPicture::mouseMoveEvent(QMouseEvent *event)
{
    // The button state is checked as well, so a drag whose release never arrived here does not go
    // on.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QWidget *top = window();
    const QPoint cursor = event->globalPosition().toPoint();
    // The window's rounded shape can be smaller than the window: the visible part meets the edge.
    const QRect shape = top->mask().isEmpty() ? top->rect() : top->mask().boundingRect();
    QRect visible = shape.translated(cursor - m_grabOffset);
    // The screen under the cursor sets the edges, so a window can be dragged to another one; where
    // the cursor is on none, the window's own screen is used.
    const QScreen *screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = top->screen();
    if (screen)
        visible.moveTopLeft(snapped(visible, screen->availableGeometry()));
    // move() places the window's corner, not its visible part: with a shape starting at (8, 8)
    // snapped to (0, 0), the window goes to (-8, -8).
    top->move(visible.topLeft() - shape.topLeft());
}

void BackgroundPicture::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

// A background picture that fills its area, stretched, over the window's colour. Pressing on it
// and moving the mouse drags the whole window, which snaps to the screen edges when it comes near.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QSvgRenderer;

class BackgroundPicture : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundPicture(QWidget *parent = nullptr);

    void setPicture(const QString &resource);
    QString picture() const { return m_picture; }

    // What is drawn over the picture: nothing, the window's title and foot bands (whose height is
    // that of the window's visible shape), or the thin rounded edge of a page.
    enum class Trim { None, WindowBands, PageEdge };
    void setTrim(Trim trim)
    {
        m_trim = trim;
        update();
    }

    // Distance in pixels within which a window edge snaps to the screen's edge.
    static constexpr int SnapDistance = 12;
    static constexpr int TitleBandHeight = 44;
    static constexpr int FootBandHeight = 24;
    // Where a window whose visible part is `visible` (in screen coordinates) lands when dropped
    // at that place on a screen whose free area is `screen`.
    static QPoint snapped(const QRect &visible, const QRect &screen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_picture;
    QSvgRenderer *m_renderer = nullptr;
    Trim m_trim = Trim::None;
    QPoint m_grabOffset;
    bool m_dragging = false;
};

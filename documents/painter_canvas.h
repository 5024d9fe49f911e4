// The pages painted through QPainter onto a paged device (the print preview, a printer): the
// layout's dots scaled to the device's resolution, the glyphs drawn as the layout placed them.
#pragma once

#include "documents/page_canvas.h"

class QPainter;
class QPagedPaintDevice;

class PainterCanvas : public PageCanvas {
public:
    // The painter is active on device; it is left scaled to the layout's dots.
    PainterCanvas(QPainter &painter, QPagedPaintDevice &device);

    QSizeF pageSize() const override { return m_size; }
    void text(const TextLine &line, const QPointF &origin, const QRectF &clip = {}) override;
    void line(const QPointF &from, const QPointF &to, qreal width) override;
    void rectangle(const QRectF &rect, qreal width) override;
    void newPage() override;

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    QSizeF m_size;
};

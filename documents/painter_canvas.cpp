/*
 * Draws laid out lines, rules and boxes through a QPainter onto the paged device it is active on.
 * The constructor works out the page size in layout dots and scales the painter once, so the
 * drawing methods pass layout coordinates straight on. Each of them sets the pen it needs, since
 * the painter keeps the last one set.
 */
#include "documents/painter_canvas.h"

#include "documents/text_layouter.h"

#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

PainterCanvas::PainterCanvas(QPainter &painter, QPagedPaintDevice &device) : m_painter(painter), m_device(device)
{
    const qreal scale = device.logicalDpiX() / LayoutDpi;
    m_size = QSizeF(device.width() / scale, device.height() / scale);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.scale(scale, device.logicalDpiY() / LayoutDpi);
}

void PainterCanvas::text(const TextLine &line, const QPointF &origin, const QRectF &clip)
{
    // The clip is set between save and restore, so it does not reach later drawing; IntersectClip
    // also keeps a clip already in force.
    if (!clip.isEmpty()) {
        m_painter.save();
        m_painter.setClipRect(clip, Qt::IntersectClip);
    }
    m_painter.setPen(Qt::black);
    for (const GlyphRun &run : line.runs) {
        QList<QPointF> positions;
        positions.reserve(qsizetype(run.x.size()));
        // Offsets along the baseline from the line's origin, which drawGlyphRun adds.
        for (const qreal x : run.x)
            positions.append(QPointF(x, 0));
        QGlyphRun glyphs;
        glyphs.setRawFont(run.font->raw());
        glyphs.setGlyphIndexes(QList<quint32>(run.glyphs.begin(), run.glyphs.end()));
        glyphs.setPositions(positions);
        m_painter.drawGlyphRun(origin, glyphs);
    }
    if (!clip.isEmpty())
        m_painter.restore();
}

void PainterCanvas::line(const QPointF &from, const QPointF &to, qreal width)
{
    QPen pen(Qt::black);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(from, to);
}

void PainterCanvas::rectangle(const QRectF &rect, qreal width)
{
    QPen pen(Qt::black);
    pen.setWidthF(width);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect);
}

void PainterCanvas::newPage()
{
    m_device.newPage();
}

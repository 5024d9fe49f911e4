// Where a document's laid out pages go: a QPainter for the print preview and the printer, or the
// PDF writer. Both get the same lines and glyphs in the same dots, so the three agree.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

struct TextLine;

class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // The printable area in dots of the layout resolution; (0, 0) is its top left.
    virtual QSizeF pageSize() const = 0;
    // A laid out line with its left end on the baseline at origin; shown inside clip only when
    // clip is not empty.
    virtual void text(const TextLine &line, const QPointF &origin, const QRectF &clip = {}) = 0;
    // A black line with flat ends, and a rectangle's outline with mitred corners; widths in dots.
    virtual void line(const QPointF &from, const QPointF &to, qreal width) = 0;
    virtual void rectangle(const QRectF &rect, qreal width) = 0;
    virtual void newPage() = 0;

    // Drawing that comes back unchanged on many pages (the T-7's heading on every page after the
    // first). beginRepeated returns true when it is to be drawn now, endRepeated then closing it:
    // a canvas that keeps such drawings keeps it under key. It returns false when the canvas has
    // placed what it kept under key, and nothing is to be drawn.
    virtual bool beginRepeated(int key)
    {
        (void)key;
        return true;
    }
    virtual void endRepeated() {}
};

// Drawing a document page in millimetres: the one place that turns millimetres into the layout's
// dots, chooses the fonts (DejaVu, which has Cyrillic and is embedded in a PDF) and wraps text, so
// the preview, the printer and PDF get the same page.
#pragma once

#include "documents/text_shaper.h"

#include <QRectF>
#include <QString>

#include <functional>

class PageCanvas;
class QDate;
class TextLayouter;

class DocumentPage {
public:
    DocumentPage(PageCanvas &canvas, TextLayouter &layouter);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }

    static DocumentFont font(qreal pointSize, bool bold = false, bool italic = false);

    // The height in millimetres the text needs when wrapped into the given width.
    qreal textHeight(const QString &text, const DocumentFont &font, qreal width) const;
    qreal textWidth(const QString &text, const DocumentFont &font) const;
    qreal lineHeight(const DocumentFont &font) const;

    // Text wrapped at word boundaries within the box, as QPainter::drawText with
    // Qt::TextWordWrap places it: aligned in the box, clipped to it when it does not fit.
    void text(const QRectF &box, const QString &text, const DocumentFont &font,
              int alignment = Qt::AlignLeft | Qt::AlignTop);
    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal thickness = 0.2);
    void frame(const QRectF &box, qreal thickness = 0.2);

    // A blank of the form: the value on a line of the given width (wrapped above it when longer), a
    // small caption under the line ("(личная подпись)"). Returns the height used.
    qreal blank(qreal x, qreal y, qreal width, const QString &value, const QString &caption,
                const DocumentFont &valueFont);

    void newPage();

    // What draw draws, drawn the same on every page it comes back on: a PDF then holds it once.
    void repeated(int key, const std::function<void()> &draw);

private:
    QRectF toDots(const QRectF &box) const;
    qreal toDots(qreal mm) const { return mm * m_unit; }

    PageCanvas &m_canvas;
    TextLayouter &m_layouter;
    qreal m_unit; // dots per millimetre
    qreal m_width;
    qreal m_height;
};

// «10» декабря 2012 г.; an invalid date gives the form's blank «____» ____________ 20___ г.
QString formDate(const QDate &date);

// Drawing a document page in millimetres: the one place that turns millimetres into device units,
// chooses the fonts (DejaVu, which has Cyrillic and is embedded in a PDF) and wraps text, so the
// preview, the printer and PDF get the same page.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QDate;
class QPainter;
class QPagedPaintDevice;

class DocumentPage {
public:
    // The painter is active on device; coordinates start at the top left of the printable area.
    DocumentPage(QPainter &painter, QPagedPaintDevice &device);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }

    static QFont font(qreal pointSize, bool bold = false, bool italic = false);

    // The height in millimetres the text needs when wrapped into the given width.
    qreal textHeight(const QString &text, const QFont &font, qreal width) const;
    qreal textWidth(const QString &text, const QFont &font) const;
    qreal lineHeight(const QFont &font) const;

    // Text wrapped at word boundaries (and inside a word too long for the box) within the box.
    void text(const QRectF &box, const QString &text, const QFont &font, int alignment = Qt::AlignLeft | Qt::AlignTop);
    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal thickness = 0.2);
    void frame(const QRectF &box, qreal thickness = 0.2);

    // A blank of the form: the value on a line of the given width, a small caption under the line
    // ("(личная подпись)"). Returns the height used.
    qreal blank(qreal x, qreal y, qreal width, const QString &value, const QString &caption,
                const QFont &valueFont);

    bool newPage();

private:
    QRectF device(const QRectF &box) const;
    qreal toDevice(qreal mm) const { return mm * m_unit; }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    qreal m_unit;   // device units per millimetre
    qreal m_width;
    qreal m_height;
};

// «10» декабря 2012 г.; an invalid date gives the form's blank «____» ____________ 20___ г.
QString formDate(const QDate &date);

constexpr int WrapFlags = Qt::TextWordWrap;

#include "documents/document_page.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <array>

namespace {

constexpr qreal MillimetresPerInch = 25.4;

} // namespace

DocumentPage::DocumentPage(QPainter &painter, QPagedPaintDevice &device)
    : m_painter(painter), m_device(device), m_unit(device.logicalDpiX() / MillimetresPerInch),
      m_width(device.width() / m_unit), m_height(device.height() / m_unit)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

QFont DocumentPage::font(qreal pointSize, bool bold, bool italic)
{
    // Asked for by name: the PDF then carries this one font, Cyrillic included, whatever the
    // system's default is.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    return font;
}

QRectF DocumentPage::device(const QRectF &box) const
{
    return QRectF(toDevice(box.x()), toDevice(box.y()), toDevice(box.width()), toDevice(box.height()));
}

qreal DocumentPage::textHeight(const QString &text, const QFont &font, qreal width) const
{
    const QFontMetricsF metrics(font, &m_device);
    // Most cells hold one short line: measuring its advance is much cheaper than laying it out.
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= toDevice(width))
        return metrics.height() / m_unit;
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, toDevice(width), 1e9), WrapFlags,
                                               text.isEmpty() ? QStringLiteral(" ") : text);
    return bounds.height() / m_unit;
}

qreal DocumentPage::textWidth(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_unit;
}

qreal DocumentPage::lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).height() / m_unit; }

void DocumentPage::text(const QRectF &box, const QString &text, const QFont &font, int alignment)
{
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(device(box), alignment | WrapFlags, text);
}

void DocumentPage::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal thickness)
{
    QPen pen(Qt::black);
    pen.setWidthF(toDevice(thickness));
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void DocumentPage::frame(const QRectF &box, qreal thickness)
{
    QPen pen(Qt::black);
    pen.setWidthF(toDevice(thickness));
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(device(box));
}

qreal DocumentPage::blank(qreal x, qreal y, qreal width, const QString &value, const QString &caption,
                          const QFont &valueFont)
{
    const qreal valueHeight = lineHeight(valueFont);
    text(QRectF(x, y, width, valueHeight), value, valueFont, Qt::AlignHCenter | Qt::AlignBottom);
    line(x, y + valueHeight, x + width, y + valueHeight, 0.15);
    const QFont captionFont = font(6);
    const qreal captionHeight = lineHeight(captionFont);
    text(QRectF(x, y + valueHeight + 0.3, width, captionHeight), caption, captionFont, Qt::AlignHCenter | Qt::AlignTop);
    return valueHeight + 0.3 + captionHeight;
}

bool DocumentPage::newPage() { return m_device.newPage(); }

QString formDate(const QDate &date)
{
    static const std::array<const char *, 12> months{"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                                     "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    if (!date.isValid())
        return QStringLiteral("«____» ____________ 20___ г.");
    return QStringLiteral("«%1» %2 %3 г.")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(months[size_t(date.month() - 1)]))
        .arg(date.year());
}

#include "documents/document_page.h"

#include "documents/page_canvas.h"
#include "documents/text_layouter.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

constexpr qreal MillimetresPerInch = 25.4;

// Where QTextLine::draw puts a line given a point: on the 1/64 dot below it, as its fixed-point
// positions truncate.
qreal toFixed(qreal v)
{
    return qreal(qint64(v * 64)) / 64;
}

} // namespace

DocumentPage::DocumentPage(PageCanvas &canvas, TextLayouter &layouter)
    : m_canvas(canvas), m_layouter(layouter), m_unit(LayoutDpi / MillimetresPerInch),
      m_width(canvas.pageSize().width() / m_unit), m_height(canvas.pageSize().height() / m_unit)
{}

DocumentFont DocumentPage::font(qreal pointSize, bool bold, bool italic)
{
    return {pointSize, bold, italic};
}

QRectF DocumentPage::toDots(const QRectF &box) const
{
    return QRectF(toDots(box.x()), toDots(box.y()), toDots(box.width()), toDots(box.height()));
}

qreal DocumentPage::textHeight(const QString &text, const DocumentFont &font, qreal width) const
{
    return m_layouter.height(text, font, toDots(width)) / m_unit;
}

qreal DocumentPage::textWidth(const QString &text, const DocumentFont &font) const
{
    return m_layouter.advance(text, font) / m_unit;
}

qreal DocumentPage::lineHeight(const DocumentFont &font) const
{
    return m_layouter.lineHeight(font) / m_unit;
}

void DocumentPage::text(const QRectF &box, const QString &text, const DocumentFont &font, int alignment)
{
    if (text.isEmpty())
        return;
    const QRectF r = toDots(box);
    const LaidOutText &laid = m_layouter.layout(text, font, r.width());
    // The lines drawn end with the first that reaches the box's bottom, as in qt_format_text.
    size_t count = 0;
    qreal height = 0;
    qreal width = 0;
    for (const TextLine &line : laid.lines) {
        ++count;
        height = line.y + line.height;
        width = std::max(width, line.naturalWidth);
        if (height >= r.height())
            break;
    }
    qreal y = 0;
    if (alignment & Qt::AlignBottom)
        y = r.height() - height;
    else if (alignment & Qt::AlignVCenter)
        y = (r.height() - height) / 2;
    qreal x = 0;
    if (alignment & Qt::AlignRight)
        x = r.width() - width;
    else if (alignment & Qt::AlignHCenter)
        x = (r.width() - width) / 2;
    const QRectF clip = r.contains(QRectF(r.x() + x, r.y() + y, width, height)) ? QRectF() : r;
    if (!clip.isNull() && clip.isEmpty())
        return; // clipped to nothing
    for (size_t i = 0; i < count; ++i) {
        const TextLine &line = laid.lines[i];
        if (line.runs.empty())
            continue;
        qreal offset = 0;
        if (alignment & Qt::AlignRight)
            offset = r.width() - line.advance;
        else if (alignment & Qt::AlignHCenter)
            offset = (r.width() - line.advance) / 2;
        m_canvas.text(line, QPointF(toFixed(r.x() + offset), toFixed(r.y() + y) + line.y + line.ascent), clip);
    }
}

void DocumentPage::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal thickness)
{
    m_canvas.line(QPointF(toDots(x1), toDots(y1)), QPointF(toDots(x2), toDots(y2)), toDots(thickness));
}

void DocumentPage::frame(const QRectF &box, qreal thickness)
{
    m_canvas.rectangle(toDots(box), toDots(thickness));
}

qreal DocumentPage::blank(qreal x, qreal y, qreal width, const QString &value, const QString &caption,
                          const DocumentFont &valueFont)
{
    // A value longer than its line wraps above it at its spaces, rather than be cut.
    const qreal valueHeight =
        std::max(lineHeight(valueFont), value.isEmpty() ? 0 : textHeight(value, valueFont, width));
    text(QRectF(x, y, width, valueHeight), value, valueFont, Qt::AlignHCenter | Qt::AlignBottom);
    line(x, y + valueHeight, x + width, y + valueHeight, 0.15);
    const DocumentFont captionFont = font(6);
    const qreal captionHeight = lineHeight(captionFont);
    text(QRectF(x, y + valueHeight + 0.3, width, captionHeight), caption, captionFont, Qt::AlignHCenter | Qt::AlignTop);
    return valueHeight + 0.3 + captionHeight;
}

void DocumentPage::newPage()
{
    m_canvas.newPage();
}

void DocumentPage::repeated(int key, const std::function<void()> &draw)
{
    if (m_canvas.beginRepeated(key)) {
        draw();
        m_canvas.endRepeated();
    }
}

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

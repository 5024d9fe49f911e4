/*
 * Turns laid out lines, rules and boxes into PDF content streams and ties the pages into a
 * document. Drawing gathers in two buffers, one for lines and rectangles and one for texts, which
 * writePage joins under a matrix from layout dots to points; so a page's texts lie over its rules
 * whatever the order of calls. newPage closes the page in hand; finish closes the last one and
 * then writes what the pages share, so it comes once, after all drawing. beginRepeated and
 * endRepeated set the buffers aside to record a form that later pages place by name.
 */
#include "documents/pdf_canvas.h"

#include "documents/pdf_file.h"
#include "documents/text_layouter.h"

#include <QDateTime>
#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace {

// The pages of a leaf of the page tree: a viewer finds a page without reading a list of all.
constexpr size_t PagesPerLeaf = 128;

// References as a Kids array holds them: 3 and 7 give "3 0 R 7 0 R", the last space chopped.
QByteArray objectList(const std::vector<int> &numbers)
{
    QByteArray list;
    for (const int n : numbers) {
        list.append(QByteArray::number(n));
        list.append(" 0 R ");
    }
    list.chop(1);
    return list;
}

void append(std::string &out, const QByteArray &bytes)
{
    out.append(bytes.constData(), size_t(bytes.size()));
}

// The glyph number as two bytes of a PDF literal string, high byte first. Brackets and backslashes
// are escaped, as they would end or alter the string: 0x0128 becomes 01, a backslash and 28. A
// bare carriage return would be read back as a line feed, another glyph, so it is spelled out.
void appendGlyph(std::string &out, quint32 glyph)
{
    for (const char byte : {char((glyph >> 8) & 0xFF), char(glyph & 0xFF)}) {
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        if (byte == '\r')
            out += "\\r";
        else
            out += byte;
    }
}

} // namespace

// The numbers of the page tree's root and of the resources are reserved here, because leaves and
// forms refer to them before finish writes the objects.
PdfCanvas::PdfCanvas(PdfFile &file, const QPageLayout &layout)
    : m_file(file), m_fonts(file), m_root(file.reserve()), m_resources(file.reserve())
{
    // As Qt's PDF engine places a page: the printable area in whole dots from the page's corner,
    // the page in whole points.
    const QRect paint = layout.paintRectPixels(int(LayoutDpi));
    const QRect full = layout.fullRectPoints();
    m_size = QSizeF(paint.size());
    const qreal scale = 72 / LayoutDpi;
    m_pageStart = "q ";
    // The matrix shrinks dots to points and turns the y axis over, as a PDF page counts upwards
    // from its bottom: a dot at y lands at the page height less scale * (top + y). The q opened
    // before it is closed by writePage.
    for (const qreal v : {scale, 0.0, 0.0, -scale, scale * paint.left(), full.height() - scale * paint.top()}) {
        appendCutPdfNumber(m_pageStart, v);
        m_pageStart += ' ';
    }
    m_pageStart.append("cm\n");
    m_mediaBox = "[0 0 " + QByteArray::number(full.width()) + ' ' + QByteArray::number(full.height()) + ']';
}

void PdfCanvas::appendCoordinate(std::string &out, qreal value, bool cut)
{
    quint64 bits = 0;
    memcpy(&bits, &value, sizeof bits);
    // A small cache of formatted numbers, since the same coordinates recur. The value's bits and
    // the format pick one slot, and a different number falling on that slot simply replaces it.
    // Both value and format are compared, because the two formats may spell one value differently.
    WrittenNumber &written = m_numbers[size_t((bits ^ (bits >> 29) ^ (bits >> 47) ^ quint64(cut)) & 0xFF)];
    if (written.value != value || written.cut != cut || written.length == 0) {
        written.value = value;
        written.cut = cut;
        written.length =
            char(cut ? formatCutPdfNumber(written.digits, value) : formatPdfNumber(written.digits, value, 2));
    }
    out.append(written.digits, size_t(written.length));
}

void PdfCanvas::point(qreal x, qreal y)
{
    appendCoordinate(m_graphics, x, false);
    m_graphics += ' ';
    appendCoordinate(m_graphics, y, false);
    m_graphics += ' ';
}

void PdfCanvas::setLineWidth(qreal width)
{
    // The width stays in force within a content stream, so it is written only on a change.
    // Wherever a new stream starts, m_lineWidth is put to -1, which no real width equals.
    if (width == m_lineWidth)
        return;
    appendPdfNumber(m_graphics, width, 3);
    m_graphics += " w\n";
    m_lineWidth = width;
}

void PdfCanvas::line(const QPointF &from, const QPointF &to, qreal width)
{
    setLineWidth(width);
    point(from.x(), from.y());
    m_graphics += "m ";
    point(to.x(), to.y());
    m_graphics += "l S\n";
}

// No join or cap is written here or in line: a PDF page starts with mitred joins, flat caps and
// black, as PageCanvas asks.
void PdfCanvas::rectangle(const QRectF &rect, qreal width)
{
    setLineWidth(width);
    point(rect.x(), rect.y());
    point(rect.width(), rect.height());
    m_graphics += "re S\n";
}

// The operator that shows the run, without its position, built at the first drawing and kept in
// the run. A run drawn again reuses it, so its glyphs, offsets and texts must not change after
// that.
const std::string &PdfCanvas::encoded(const GlyphRun &run)
{
    if (!run.encoded.empty())
        return run.encoded;
    // Each glyph where the layout put it: the PDF's widths are whole thousandths of an em, so a
    // glyph is moved by what its advance at this size (kerning included) differs from its width.
    const ShapedFont &font = *run.font;
    std::string body("(");
    body.reserve(run.glyphs.size() * 12 + 8);
    bool moved = false;
    bool told = false; // some glyph carries its own text: shown by Tj operators of their own
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        if (i > 0) {
            const quint32 previous = run.glyphs[i - 1];
            const qreal advance = run.x[i] - run.x[i - 1];
            const std::string &usual = usualShift(font, previous);
            // An exact comparison is enough: an advance off by mere rounding takes the other
            // branch, which works out its shift from the real advance.
            if (advance == font.advance(previous)) {
                body += usual;
                moved = moved || !usual.empty();
            } else {
                // Kerning: the shift of this pair only.
                body += ')';
                // A number in a TJ array is taken off the position, in thousandths of the font
                // size. With a width of 500 and an advance of 6 at size 10, it is 500 - 600 =
                // -100, which moves the next glyph 100 further right.
                appendPdfNumber(body, m_fonts.width(font, previous) - advance * 1000 / font.pixelSize(), 6);
                body += '(';
                moved = true;
            }
        }
        if (!run.texts.empty() && !run.texts[i].isEmpty()) {
            // Its text beside the glyph: a marked span of its own, which a TJ array cannot hold.
            body += ")]TJ /Span<</ActualText";
            append(body, pdfTextString(run.texts[i]));
            body += ">>BDC [(";
            appendGlyph(body, run.glyphs[i]);
            body += ")]TJ EMC [(";
            told = true;
            continue;
        }
        appendGlyph(body, run.glyphs[i]);
    }
    body += ')';
    // A plain string suffices when nothing was moved; a run with shifts or spans needs the array
    // brackets, which the pieces in body already count on.
    run.encoded = moved || told ? "[" + body + "]TJ" : body + "Tj";
    return run.encoded;
}

// The shift after a glyph without kerning, ready to be put inside an open string: it closes the
// string, gives the number and opens the next. Kept per face at a size and per glyph.
const std::string &PdfCanvas::usualShift(const ShapedFont &font, quint32 glyph)
{
    const size_t index = size_t(font.index());
    if (m_shifts.size() <= index)
        m_shifts.resize(index + 1);
    std::vector<std::optional<std::string>> &shifts = m_shifts[index];
    if (shifts.empty())
        shifts.resize(size_t(font.glyphCount()) + 1);
    // A glyph number beyond the face's count falls on the extra last slot instead of outside the
    // vector.
    std::optional<std::string> &shift = shifts[std::min<size_t>(glyph, shifts.size() - 1)];
    // No value means not worked out yet; an empty string means that no shift is needed.
    if (!shift) {
        shift.emplace();
        const qreal units = m_fonts.width(font, glyph) - font.advance(glyph) * 1000 / font.pixelSize();
        // A smaller difference would round to zero at six decimals.
        if (std::abs(units) >= 0.0000005) {
            *shift += ')';
            appendPdfNumber(*shift, units, 6);
            *shift += '(';
        }
    }
    return *shift;
}

// Must be called inside a text object, with state telling the font last set in that stream. The -1
// in the text matrix turns the glyphs upright again after the page's matrix has turned the y axis
// over. The matrix replaces the previous one, so positions do not add up from run to run.
void PdfCanvas::writeGlyphs(std::string &out, TextState &state, const GlyphRun &run, const QPointF &origin)
{
    // An empty run has no first offset to read below.
    if (run.glyphs.empty())
        return;
    // A face's sizes share its resource: the state is the face at a size.
    if (state.font != run.font->index()) {
        out += "/F";
        out += std::to_string(m_fonts.resource(*run.font));
        out += ' ';
        appendPdfNumber(out, run.font->pixelSize(), 4);
        out += " Tf\n";
        state.font = run.font->index();
    }
    // Each text placed on its own, its position cut to nine digits as Qt's engine wrote it.
    out += "1 0 0 -1 ";
    appendCoordinate(out, origin.x() + run.x.front(), true);
    out += ' ';
    appendCoordinate(out, origin.y(), true);
    out += " Tm\n";
    out += encoded(run);
    out += '\n';
}

// A face the PDF cannot embed is drawn as its glyphs' outlines; the line's text goes beside them.
void PdfCanvas::writeOutlines(std::string &out, const GlyphRun &run, const QPointF &origin)
{
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
        const QPainterPath path = run.font->raw().pathForGlyph(run.glyphs[i]);
        const QPointF at(origin.x() + run.x[i], origin.y());
        const auto put = [&out, &at](const QPainterPath::Element &element) {
            appendPdfNumber(out, element.x + at.x());
            out += ' ';
            appendPdfNumber(out, element.y + at.y());
            out += ' ';
        };
        for (int e = 0; e < path.elementCount(); ++e) {
            const QPainterPath::Element element = path.elementAt(e);
            // Qt keeps a cubic curve as three elements, two control points and the end point,
            // which PDF wants together before one c; the loop then skips the two already taken.
            if (element.type == QPainterPath::CurveToElement && e + 2 < path.elementCount()) {
                put(element);
                put(path.elementAt(e + 1));
                put(path.elementAt(e + 2));
                out += "c\n";
                e += 2;
            } else {
                put(element);
                out += element.type == QPainterPath::MoveToElement ? "m\n" : "l\n";
            }
        }
        // A glyph without an outline, such as a space, has nothing to fill. Filling closes open
        // contours by itself, so no closing operator is written.
        if (!path.isEmpty())
            out += "f\n";
    }
}

void PdfCanvas::openText()
{
    if (m_inText)
        return;
    m_texts += "BT\n";
    m_inText = true;
}

void PdfCanvas::closeText()
{
    if (!m_inText)
        return;
    m_texts += "ET\n";
    m_inText = false;
}

// Plain lines share one open text object and its font state. A line with a clip or with a face
// drawn as outlines leaves it, because PDF allows neither q nor path operators between BT and ET.
void PdfCanvas::text(const TextLine &line, const QPointF &origin, const QRectF &clip)
{
    bool own = !clip.isEmpty();
    for (const GlyphRun &run : line.runs)
        own = own || !m_fonts.embeddable(*run.font);
    const bool spanned = !line.actualText.isEmpty();
    if (!own) {
        openText();
        if (spanned)
            append(m_texts, "/Span<</ActualText" + pdfTextString(line.actualText) + ">>BDC\n");
        for (const GlyphRun &run : line.runs)
            writeGlyphs(m_texts, m_textState, run, origin);
        if (spanned)
            m_texts += "EMC\n";
        return;
    }
    // Clipped, or partly outlines: text objects of the line's own, between the others.
    closeText();
    if (!clip.isEmpty()) {
        m_texts += "q ";
        for (const qreal v : {clip.x(), clip.y(), clip.width(), clip.height()}) {
            appendPdfNumber(m_texts, v);
            m_texts += ' ';
        }
        m_texts += "re W n\n";
    }
    if (spanned)
        append(m_texts, "/Span<</ActualText" + pdfTextString(line.actualText) + ">>BDC\n");
    for (const GlyphRun &run : line.runs) {
        if (m_fonts.embeddable(*run.font)) {
            // A state with no font makes writeGlyphs set the font anew in this text object.
            TextState fresh;
            m_texts += "BT\n";
            writeGlyphs(m_texts, fresh, run, origin);
            m_texts += "ET\n";
        } else {
            writeOutlines(m_texts, run, origin);
        }
    }
    if (spanned)
        m_texts += "EMC\n";
    if (!clip.isEmpty())
        m_texts += "Q\n";
    m_textState.font = -1; // whatever the line set, the next text sets its own
}

void PdfCanvas::writePage()
{
    closeText();
    m_page.clear();
    m_page.reserve(m_pageStart.size() + m_graphics.size() + m_texts.size() + 2);
    m_page += m_pageStart;
    m_page += m_graphics;
    m_page += m_texts;
    m_page += "Q\n";
    // A page names its leaf as parent, so the leaf's number is reserved with its first page, while
    // the leaf itself is written by finish once its pages are known. 300 pages give leaves of 128,
    // 128 and 44.
    if (m_leaves.empty() || m_leaves.back().pages.size() >= PagesPerLeaf)
        m_leaves.push_back({m_file.reserve(), {}});
    Leaf &leaf = m_leaves.back();
    const int content = m_file.reserve();
    m_file.stream(content, {}, std::move(m_page));
    m_page = std::string();
    const int page = m_file.reserve();
    m_file.object(page, "<</Type/Page/Parent " + QByteArray::number(leaf.number) + " 0 R/Contents "
                            + QByteArray::number(content) + " 0 R>>");
    leaf.pages.push_back(page);
    ++m_pageCount;
    // Font and line width do not carry over from one page's stream to the next, so both are
    // forgotten along with the buffers.
    m_graphics.clear();
    m_texts.clear();
    m_textState = {};
    m_lineWidth = -1;
}

void PdfCanvas::newPage()
{
    writePage();
}

void PdfCanvas::placeRepeated(size_t index)
{
    // A form cannot be placed inside a text object. Placing it restores the graphics state
    // afterwards, so the font noted in m_textState still holds.
    closeText();
    m_texts += "/R" + std::to_string(index) + " Do\n";
}

// Keys must not be negative, as a negative m_recording means that nothing is being recorded. No
// newPage may come before endRepeated: writePage would take the recorded drawing for the page's
// own.
bool PdfCanvas::beginRepeated(int key)
{
    for (size_t i = 0; i < m_repeated.size(); ++i) {
        if (m_repeated[i].key == key) {
            placeRepeated(i);
            return false;
        }
    }
    if (m_recording >= 0)
        return true; // one within another is simply drawn into the outer one
    // The form starts with no font or line width noted and so sets its own, whatever is in force
    // where it is later placed.
    m_aside = {std::move(m_graphics), std::move(m_texts), m_textState, m_inText, m_lineWidth};
    m_graphics = std::string();
    m_texts = std::string();
    m_textState = {};
    m_inText = false;
    m_lineWidth = -1;
    m_recording = key;
    return true;
}

void PdfCanvas::endRepeated()
{
    if (m_recording < 0)
        return;
    closeText();
    std::string content = std::move(m_graphics);
    content += m_texts;
    // The form's space is the page's dots; its box holds any page.
    const int number = m_file.reserve();
    m_file.stream(number,
                  "/Type/XObject/Subtype/Form/BBox[-100000 -100000 100000 100000]/Resources "
                      + QByteArray::number(m_resources) + " 0 R",
                  std::move(content));
    m_repeated.push_back({m_recording, number});
    m_recording = -1;
    // The page's own buffers come back before the form is placed, so that the placing goes into
    // the page, the first one to show it.
    m_graphics = std::move(m_aside.graphics);
    m_texts = std::move(m_aside.texts);
    m_textState = m_aside.textState;
    m_inText = m_aside.inText;
    m_lineWidth = m_aside.lineWidth;
    placeRepeated(m_repeated.size() - 1);
}

// Pages may add fonts and forms up to the end, so the shared resources are written only now. The
// last page is written even when nothing was drawn on it, so the tree has at least one leaf.
void PdfCanvas::finish(const QString &title)
{
    writePage();
    m_fonts.write();
    QByteArray forms;
    for (size_t i = 0; i < m_repeated.size(); ++i)
        forms.append("/R" + QByteArray::number(qsizetype(i)) + ' ' + QByteArray::number(m_repeated[i].number) + " 0 R");
    m_file.object(m_resources, "<</Font<<" + m_fonts.resourceEntries() + ">>/XObject<<" + forms + ">>>>");
    std::vector<int> leaves;
    for (const Leaf &leaf : m_leaves) {
        m_file.object(leaf.number, "<</Type/Pages/Parent " + QByteArray::number(m_root) + " 0 R/Count "
                                       + QByteArray::number(qsizetype(leaf.pages.size())) + "/Kids["
                                       + objectList(leaf.pages) + "]>>");
        leaves.push_back(leaf.number);
    }
    // The page size and the resources are the same for every page: the pages inherit them.
    m_file.object(m_root, "<</Type/Pages/Count " + QByteArray::number(m_pageCount) + "/MediaBox" + m_mediaBox
                              + "/Resources " + QByteArray::number(m_resources) + " 0 R/Kids[" + objectList(leaves)
                              + "]>>");
    const int catalog = m_file.reserve();
    m_file.object(catalog, "<</Type/Catalog/Pages " + QByteArray::number(m_root) + " 0 R>>");
    const int info = m_file.reserve();
    m_file.object(info, "<</Title" + pdfTextString(title) + "/Creator" + pdfTextString(QStringLiteral("otpusk"))
                            + "/Producer" + pdfTextString(QStringLiteral("otpusk")) + "/CreationDate(D:"
                            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                            + "Z)>>");
    m_file.finish(catalog, info);
}

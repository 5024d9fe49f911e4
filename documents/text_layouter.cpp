#include "documents/text_layouter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The newer half of the cache holds this many bytes of laid out text: a T-7 page's texts many
// times over, a few hundred notices' bodies.
constexpr qsizetype RecentBytes = 4 * 1024 * 1024;

// What a laid out text takes, roughly: its glyphs with their positions and the PDF's form of them.
qsizetype footprint(const LaidOutText &text)
{
    qsizetype bytes = 128;
    for (const TextLine &line : text.lines) {
        bytes += 128 + line.actualText.size() * 2;
        for (const GlyphRun &run : line.runs)
            bytes += 64 + qsizetype(run.glyphs.size()) * (sizeof(quint32) + sizeof(qreal) + 12);
    }
    return bytes;
}

bool isPlainSpace(QChar c)
{
    return c.unicode() == 0x20 || c.unicode() == 0x2003;
}

// Lines below one another as qt_format_text places them: on a whole dot, the font's leading
// between them.
void placeLines(LaidOutText &out, qreal leading)
{
    qreal height = -leading;
    for (TextLine &line : out.lines) {
        height += leading;
        height = qCeil(height);
        line.y = height;
        height += line.height;
    }
    out.height = out.lines.empty() ? 0 : height;
}

// Matches the glyphs of a line Qt laid out to its characters, so that the PDF's text layer tells
// the text: a glyph that is the font's for its character stands for it (plain characters claim
// their glyphs; a glyph is only ever one character's), any other (a ligature, a character
// whose glyph another has) gets the characters up to the next glyph that is its character's.
// False when the glyphs and the characters do not line up so (another face, a reordering).
bool alignTexts(TextLine &line, const QString &text, TextShaper &shaper)
{
    if (line.runs.empty())
        return text.trimmed().isEmpty();
    for (const GlyphRun &run : line.runs) {
        if (run.font != line.runs.front().font)
            return false;
    }
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
    }
    ShapedFont &font = shaper.fontOf(line.runs.front().font->raw());
    const QList<quint32> mapped = font.raw().glyphIndexesForString(text);
    if (mapped.size() != text.size())
        return false;
    std::vector<std::pair<GlyphRun *, size_t>> glyphs;
    for (GlyphRun &run : line.runs) {
        for (size_t g = 0; g < run.glyphs.size(); ++g)
            glyphs.emplace_back(&run, g);
    }
    qsizetype at = 0;
    for (size_t g = 0; g < glyphs.size(); ++g) {
        GlyphRun &run = *glyphs[g].first;
        const quint32 glyph = run.glyphs[glyphs[g].second];
        if (at < text.size() && mapped.at(at) == glyph && isPlainCharacter(text.at(at).unicode())
            && font.claimText(glyph, text.at(at).unicode())) {
            ++at;
            continue;
        }
        // The characters this glyph stands for end where the next glyph's character begins.
        qsizetype end = at + 1;
        if (g + 1 < glyphs.size()) {
            const quint32 nextGlyph = glyphs[g + 1].first->glyphs[glyphs[g + 1].second];
            while (end < text.size() && mapped.at(end) != nextGlyph)
                ++end;
        } else {
            end = text.size();
        }
        if (at >= text.size() || end > text.size())
            return false;
        if (run.texts.empty())
            run.texts.resize(run.glyphs.size());
        run.texts[glyphs[g].second] = text.mid(at, end - at);
        at = end;
    }
    while (at < text.size() && text.at(at).isSpace())
        ++at; // trailing spaces Qt does not draw
    return at == text.size();
}

} // namespace

TextLayouter::Key TextLayouter::keyOf(const QString &text, const DocumentFont &font, qreal width)
{
    return Key{text, qint64(std::llround(width * 64)), qint32(std::lround(font.pointSize * 100)),
               quint8((font.bold ? 1 : 0) | (font.italic ? 2 : 0))};
}

const LaidOutText *TextLayouter::kept(const Key &key)
{
    const auto found = m_recent.constFind(key);
    if (found != m_recent.constEnd())
        return &found.value();
    auto older = m_older.find(key);
    if (older == m_older.end())
        return nullptr;
    LaidOutText moved = std::move(older.value());
    m_older.erase(older);
    return &keep(key, std::move(moved));
}

const LaidOutText &TextLayouter::keep(const Key &key, LaidOutText &&text)
{
    if (m_recentBytes >= RecentBytes) {
        m_older = std::move(m_recent);
        m_recent = {};
        m_recentBytes = 0;
    }
    m_recentBytes += footprint(text);
    return m_recent.emplace(key, std::move(text)).value();
}

const LaidOutText &TextLayouter::layout(const QString &text, const DocumentFont &font, qreal width)
{
    width = std::max<qreal>(0, width);
    const Key key = keyOf(text, font, width);
    if (const LaidOutText *known = kept(key))
        return *known;
    LaidOutText out;
    if (!text.contains(QLatin1Char('\n')) && m_shaper.shapeSimple(text, font, m_shaping))
        layoutPlain(text, width, out);
    else
        layoutWithQt(text, font, width, out);
    return keep(key, std::move(out));
}

qreal TextLayouter::height(const QString &text, const DocumentFont &font, qreal width)
{
    width = std::max<qreal>(0, width);
    const Key key = keyOf(text, font, width);
    if (const LaidOutText *known = kept(key))
        return known->height;
    if (text.contains(QLatin1Char('\n')) || !m_shaper.shapeSimple(text, font, m_shaping))
        return layout(text, font, width).height;
    // Fits when every word would fit where it ends, as layoutPlain decides; a text that fits on a
    // line is quickly shaped again when drawn, one that wraps is kept laid out for its drawing.
    qreal prefix = 0;
    qreal widest = 0;
    for (size_t i = 0; i < m_shaping.advances.size(); ++i) {
        prefix += m_shaping.advances[i];
        if (!isPlainSpace(text.at(qsizetype(i))))
            widest = std::max(widest, prefix + m_shaping.overhangs[i]);
    }
    if (widest <= width)
        return m_shaping.font->ascent() + m_shaping.font->descent();
    LaidOutText out;
    layoutPlain(text, width, out);
    return keep(key, std::move(out)).height;
}

qreal TextLayouter::advance(const QString &text, const DocumentFont &font)
{
    if (!text.contains(QLatin1Char('\n')) && m_shaper.shapeSimple(text, font, m_shaping)) {
        qreal sum = 0;
        for (const qreal a : m_shaping.advances)
            sum += a;
        return sum;
    }
    return QFontMetricsF(m_shaper.qtFont(font), m_shaper.layoutDevice()).horizontalAdvance(text);
}

qreal TextLayouter::lineHeight(const DocumentFont &font)
{
    const ShapedFont &shaped = m_shaper.font(font);
    return shaped.ascent() + shaped.descent();
}

void TextLayouter::addLine(LaidOutText &out, qsizetype from, qsizetype end, qreal advance, qreal overhang)
{
    TextLine line;
    line.ascent = m_shaping.font->ascent();
    line.height = m_shaping.font->ascent() + m_shaping.font->descent();
    line.advance = advance;
    line.naturalWidth = advance + overhang;
    if (end > from) {
        GlyphRun run;
        run.font = m_shaping.font;
        run.glyphs.assign(m_shaping.glyphs.begin() + from, m_shaping.glyphs.begin() + end);
        run.x.resize(size_t(end - from));
        qreal x = 0;
        for (qsizetype i = from; i < end; ++i) {
            run.x[size_t(i - from)] = x;
            x += m_shaping.advances[size_t(i)];
        }
        line.runs.push_back(std::move(run));
    }
    out.lines.push_back(std::move(line));
}

// Qt's line breaking (QTextLine's layout with QTextOption::WordWrap) for a plain text, but at
// spaces only: a word is what lies between spaces, so that «2-й», «5-ти», «Слесарь-ремонтник» or
// «вход/выход» are never cut where Qt would break after their hyphen or slash (for a text without
// such a break inside a word the lines are Qt's). A word goes on the line when the line, the
// spaces before the word, the word and its last glyph's overhang fit, and always when it is the
// line's first. A line keeps its trailing spaces, as Qt draws them; the next starts at a word.
void TextLayouter::layoutPlain(const QString &text, qreal width, LaidOutText &out)
{
    const qsizetype n = text.size();
    const std::vector<qreal> &advances = m_shaping.advances;
    const std::vector<qreal> &overhangs = m_shaping.overhangs;
    qsizetype lastInk = n;
    while (lastInk > 0 && isPlainSpace(text.at(lastInk - 1)))
        --lastInk;
    // When every word would fit where it ends, the whole text is one line; its trailing spaces
    // are part of it when they fit too, as Qt counts them.
    qreal prefix = 0;
    qreal widest = 0;
    for (qsizetype i = 0; i < lastInk; ++i) {
        prefix += advances[size_t(i)];
        widest = std::max(widest, prefix + overhangs[size_t(i)]);
    }
    if (widest <= width) {
        qreal total = prefix;
        for (qsizetype i = lastInk; i < n; ++i)
            total += advances[size_t(i)];
        const bool spacesFit = total <= width;
        addLine(out, 0, spacesFit ? n : lastInk, spacesFit ? total : prefix,
                lastInk > 0 ? overhangs[size_t(lastInk - 1)] : 0);
        placeLines(out, m_shaping.font->leading());
        return;
    }

    for (qsizetype lineStart = 0;;) {
        qreal committed = 0;
        qsizetype committedEnd = lineStart;
        qreal spaces = 0;
        qsizetype pos = lineStart;
        qsizetype next = -1; // where the next line starts; -1 when the text ends on this one
        while (pos < n) {
            if (isPlainSpace(text.at(pos))) {
                while (pos < n && isPlainSpace(text.at(pos)))
                    spaces += advances[size_t(pos++)];
                // Spaces wider than the line end it; Qt drops what falls out of it.
                if (spaces > width && pos < n) {
                    next = pos;
                    break;
                }
                continue;
            }
            const qsizetype wordStart = pos;
            qreal word = 0;
            do {
                word += advances[size_t(pos++)];
            } while (pos < n && !isPlainSpace(text.at(pos)));
            if (committedEnd > lineStart && committed + spaces + word + overhangs[size_t(pos - 1)] > width) {
                next = wordStart;
                break;
            }
            committed += spaces + word;
            committedEnd = pos;
            spaces = 0;
        }
        // A line broken within the text leaves its trailing spaces out; at the text's end they
        // are the line's when they fit.
        const qsizetype inkEnd = committedEnd;
        if (next < 0 && (committedEnd == lineStart || committed + spaces <= width)) {
            committed += spaces;
            committedEnd = n;
        }
        addLine(out, lineStart, committedEnd, committed, inkEnd > lineStart ? overhangs[size_t(inkEnd - 1)] : 0);
        if (next < 0)
            break;
        lineStart = next;
    }
    placeLines(out, m_shaping.font->leading());
}

namespace {

constexpr char16_t NoBreakHyphen = 0x2011;

// Lays out text as qt_format_text does for drawText, lines placed on whole dots.
void layOutLines(QTextLayout &layout, qreal width, qreal leading)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        height = qCeil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
}

bool isHyphen(QChar c)
{
    return c.unicode() == u'-' || c.unicode() == 0x2010;
}

// True when a line ends after a hyphen inside a word (at «2-» of «2-й»).
bool breaksAfterHyphen(const QTextLayout &layout, const QString &text)
{
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qsizetype end = line.textStart() + line.textLength();
        if (end >= 2 && end < text.size() && isHyphen(text.at(end - 1)) && !text.at(end - 2).isSpace()
            && !text.at(end).isSpace())
            return true;
    }
    return false;
}

} // namespace

// What is not plain goes through QTextLayout, set up as qt_format_text sets it up for drawText.
// Where Qt breaks a line after a hyphen inside a word, the text is laid out again with the
// no-break hyphen in its place, whose glyph has the hyphen's advance; the hyphen's own glyph is
// drawn, so the text layer reads the hyphen written.
void TextLayouter::layoutWithQt(const QString &text, const DocumentFont &font, qreal width, LaidOutText &out)
{
    QString written = text;
    written.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont &qt = m_shaper.qtFont(font);
    const qreal leading = QFontMetricsF(qt, m_shaper.layoutDevice()).leading();
    auto owned = std::make_unique<QTextLayout>(written, qt, m_shaper.layoutDevice());
    layOutLines(*owned, width, leading);
    bool hyphensKept = false;
    if (breaksAfterHyphen(*owned, written)) {
        QString laid = written;
        for (qsizetype i = 1; i + 1 < laid.size(); ++i) {
            if (isHyphen(laid.at(i)) && !laid.at(i - 1).isSpace() && !laid.at(i + 1).isSpace())
                laid[i] = QChar(NoBreakHyphen);
        }
        owned = std::make_unique<QTextLayout>(laid, qt, m_shaper.layoutDevice());
        layOutLines(*owned, width, leading);
        hyphensKept = true;
    }
    const QTextLayout &layout = *owned;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        TextLine laidLine;
        laidLine.y = line.y();
        laidLine.ascent = line.ascent();
        laidLine.height = line.ascent() + line.descent();
        laidLine.advance = line.horizontalAdvance();
        laidLine.naturalWidth = line.naturalTextWidth();
        for (const QGlyphRun &qtRun : line.glyphRuns()) {
            GlyphRun run;
            ShapedFont &face = m_shaper.fontOf(qtRun.rawFont());
            run.font = &face;
            const QList<quint32> glyphs = qtRun.glyphIndexes();
            const QList<QPointF> positions = qtRun.positions();
            run.glyphs.assign(glyphs.begin(), glyphs.end());
            if (hyphensKept) {
                const QList<quint32> hyphens = face.raw().glyphIndexesForString(QStringLiteral("-\u2011"));
                if (hyphens.size() == 2 && hyphens.at(0) != 0 && hyphens.at(1) != 0)
                    std::replace(run.glyphs.begin(), run.glyphs.end(), hyphens.at(1), hyphens.at(0));
            }
            run.x.reserve(size_t(positions.size()));
            for (const QPointF &p : positions)
                run.x.push_back(p.x() - line.x());
            for (const quint32 glyph : run.glyphs)
                face.noteUsed(glyph);
            laidLine.runs.push_back(std::move(run));
        }
        QString lineText = written.mid(line.textStart(), line.textLength());
        lineText.remove(QChar::LineSeparator);
        if (!alignTexts(laidLine, lineText, m_shaper)) {
            for (GlyphRun &run : laidLine.runs)
                run.texts.clear();
            laidLine.actualText = lineText;
        }
        out.lines.push_back(std::move(laidLine));
    }
    if (out.lines.empty()) {
        TextLine empty;
        const ShapedFont &shaped = m_shaper.font(font);
        empty.ascent = shaped.ascent();
        empty.height = shaped.ascent() + shaped.descent();
        out.lines.push_back(empty);
    }
    out.height = out.lines.back().y + out.lines.back().height;
}

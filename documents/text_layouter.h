// Texts wrapped into a width the way QPainter::drawText wraps them with Qt::TextWordWrap: lines
// broken where Qt breaks them, but never inside a word (after its hyphen), each placed on a whole
// dot below the one before. A plain text is
// wrapped here from the shaper's glyphs; any other one by Qt's QTextLayout itself. What was laid
// out is kept for the texts that come back (a form's captions on every page, the same position
// on many rows) within a bounded memory.
#pragma once

#include "documents/text_shaper.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <string>
#include <vector>

// Glyphs of one face on one line.
struct GlyphRun {
    const ShapedFont *font = nullptr;
    std::vector<quint32> glyphs;
    std::vector<qreal> x; // each glyph's pen position from the line's left end, in dots
    // What each glyph stands for where that is not the one character the font gives it (the
    // letters of a ligature, a no-break space on the space's glyph); empty when none is so.
    std::vector<QString> texts;
    mutable std::string encoded; // the PDF writer's form of these glyphs, made the first time
};

struct TextLine {
    qreal y = 0; // the line's top below the text's top
    qreal ascent = 0;
    qreal height = 0;       // ascent and descent
    qreal advance = 0;      // the width alignment works with: trailing spaces and overhang left out
    qreal naturalWidth = 0; // the width of the ink: the last glyph's overhang counted
    std::vector<GlyphRun> runs;
    // The line's text when its glyphs cannot be matched to its characters at all (a fallback
    // font, letters Qt reordered); the PDF then carries it beside them.
    QString actualText;
};

struct LaidOutText {
    std::vector<TextLine> lines;
    qreal height = 0; // of all lines
};

class TextLayouter {
public:
    TextLayouter() = default;
    TextLayouter(const TextLayouter &) = delete;
    TextLayouter &operator=(const TextLayouter &) = delete;

    TextShaper &shaper() { return m_shaper; }

    // text wrapped into width (dots; at least one word on each line, as Qt does). The reference
    // holds until the next call.
    const LaidOutText &layout(const QString &text, const DocumentFont &font, qreal width);
    // layout(text, font, width).height, without laying out and keeping a plain text that fits on
    // one line: a long schedule's heights are measured once, its rows then laid out as drawn.
    qreal height(const QString &text, const DocumentFont &font, qreal width);
    // The advance of text on one line, kerning included.
    qreal advance(const QString &text, const DocumentFont &font);
    qreal lineHeight(const DocumentFont &font);

private:
    struct Key {
        QString text;
        qint64 width; // in 1/64 dot, the unit of Qt's positions
        qint32 pointSize;
        quint8 style;
        bool operator==(const Key &other) const
        {
            return width == other.width && pointSize == other.pointSize && style == other.style && text == other.text;
        }
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.width, key.pointSize, key.style);
    }

    static Key keyOf(const QString &text, const DocumentFont &font, qreal width);
    // What is kept under key, moved to the newer half when found in the older; null when none.
    const LaidOutText *kept(const Key &key);
    const LaidOutText &keep(const Key &key, LaidOutText &&text);
    void layoutPlain(const QString &text, qreal width, LaidOutText &out);
    void layoutWithQt(const QString &text, const DocumentFont &font, qreal width, LaidOutText &out);
    void addLine(LaidOutText &out, qsizetype from, qsizetype end, qreal advance, qreal overhang);

    TextShaper m_shaper;
    SimpleShaping m_shaping;
    // The texts laid out lately: those used again move from the older half to the newer; when the
    // newer is full the older is dropped, so a long schedule's names do not pile up.
    QHash<Key, LaidOutText> m_recent;
    QHash<Key, LaidOutText> m_older;
    qsizetype m_recentBytes = 0;
};

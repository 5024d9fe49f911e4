// Text turned into positioned glyphs at the documents' layout resolution, placed as Qt's own text
// layout places them (its advances, its kerning), but in a microsecond for the plain texts a
// schedule is made of, so that a T-7 of tens of thousands of rows does not wait on the shaper.
#pragma once

#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

// The documents lay out in dots of 600 per inch, the resolution the PDF was always made at; the
// preview and the printer scale the same dots to their own.
constexpr qreal LayoutDpi = 600;

// True for the characters the fast shaping takes: what Qt's shaper leaves alone in DejaVu Serif
// (one glyph each, no reordering, no marks).
bool isPlainCharacter(char16_t c);

// A font of the documents: DejaVu Serif at a size, bold or italic.
struct DocumentFont {
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
};

// One face at one pixel size as the documents use it. Kept for the whole document: the PDF writer
// embeds each face once, with the glyphs the document used and the text each glyph stands for.
class ShapedFont {
public:
    ShapedFont(const QRawFont &raw, int index);

    const QRawFont &raw() const { return m_raw; }
    int index() const { return m_index; } // in the order the document first used it
    qreal pixelSize() const { return m_raw.pixelSize(); }
    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }
    qreal leading() const { return m_leading; }
    int glyphCount() const { return int(m_used.size()); }

    qreal advance(quint32 glyph) const; // Qt's advance at this size, kerning aside
    void noteUsed(quint32 glyph);
    bool isUsed(quint32 glyph) const { return glyph < m_used.size() && m_used[glyph]; }
    // The character a glyph stands for in the text layer; false when another one has it already.
    bool claimText(quint32 glyph, char32_t text);
    char32_t textOf(quint32 glyph) const { return glyph < m_text.size() ? m_text[glyph] : 0; }

private:
    QRawFont m_raw;
    int m_index;
    qreal m_ascent;
    qreal m_descent;
    qreal m_leading;
    mutable std::vector<qreal> m_advances; // NaN until asked for
    std::vector<bool> m_used;
    std::vector<char32_t> m_text;
};

// A plain text in one font: one glyph per character, the advance of each (the kerning with the
// next character included, as Qt's shaper folds it in) and how far its ink reaches past that
// advance (the negative right bearing Qt counts when it wraps a line).
struct SimpleShaping {
    ShapedFont *font = nullptr;
    std::vector<quint32> glyphs;
    std::vector<qreal> advances;
    std::vector<qreal> overhangs; // >= 0
};

class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper &) = delete;
    TextShaper &operator=(const TextShaper &) = delete;

    // The face Qt chooses for font at the layout resolution, with its metrics.
    ShapedFont &font(const DocumentFont &font);
    // The same font as Qt takes it, for what only Qt's layout does (wrapping of texts that are
    // not plain, font fallback); the paint device gives the layout resolution.
    const QFont &qtFont(const DocumentFont &font);
    QPaintDevice *layoutDevice() { return &m_device; }

    // Shapes text the fast way when it is plain: letters of one script (Latin or Cyrillic) with
    // digits, punctuation and plain spaces, every one of its glyphs in the font and no pair of
    // them that Qt's shaper would join into a ligature. Returns false, leaving out untouched,
    // for anything else, which Qt then lays out itself.
    bool shapeSimple(QStringView text, const DocumentFont &font, SimpleShaping &out);

    // Every face in use, in the order first used (fallback faces of Qt's layout included).
    const std::vector<std::unique_ptr<ShapedFont>> &fonts() const { return m_fonts; }
    // The face of a glyph run Qt laid out, registered on first sight.
    ShapedFont &fontOf(const QRawFont &raw);

private:
    struct CharInfo {
        quint32 glyph = 0;
        qreal advance = 0;
        qreal overhang = 0;
        bool simple = false;
        bool known = false;
    };
    struct FontEntry;

    FontEntry &entry(const DocumentFont &font);
    const CharInfo &charInfo(FontEntry &entry, char16_t c);
    // The kerning Qt puts between a and b in a text of the given script (0 none, 1 Latin,
    // 2 Cyrillic), or NaN when Qt shapes the pair otherwise than as their two glyphs.
    qreal pairKerning(FontEntry &entry, int script, char16_t a, char16_t b);
    // The same found out: Qt's layout of the pair after a letter of the script.
    qreal askKerning(FontEntry &entry, int script, char16_t a, char16_t b);

    QImage m_device; // a paint device of the layout resolution, for Qt's font resolution
    std::vector<std::unique_ptr<FontEntry>> m_entries;
    std::vector<std::unique_ptr<ShapedFont>> m_fonts;
};

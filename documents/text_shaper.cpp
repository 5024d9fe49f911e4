/*
 * Shapes plain texts from measurements that Qt's own layout gave once for a character or a pair of
 * characters and that are then looked up. shapeSimple first settles the script, then takes glyphs
 * and advances from charInfo and adds the kerning from pairKerning, giving up with false where one
 * glyph per character does not hold. Faces are registered through fontOf, which returns the same
 * object for the same face, so the checks compare faces by address. Lookups fill these caches
 * without a lock, const ShapedFont::advance included, so one shaper must not be used from two
 * threads at once.
 */
#include "documents/text_shaper.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace {

// NaN is unequal even to itself, so it has to be tested with std::isnan. In m_advances it means
// not asked yet; as a kerning it means that the pair cannot be shaped simply.
constexpr qreal Unknown = std::numeric_limits<qreal>::quiet_NaN();
// 600 / 0.0254 is 23622.05, rounded because QImage takes whole dots per metre.
constexpr int DotsPerMetre = 23622; // 600 dots per inch, as QImage counts its resolution

// The values index FontEntry::kerning and the contexts in askKerning, so a new script needs a
// place in both.
enum class Script { None, Latin, Cyrillic };

} // namespace

// Spaces other than the plain one and the em space, controls, soft hyphens and everything beyond
// the Latin and Cyrillic letters, digits and common punctuation are left to Qt.
bool isPlainCharacter(char16_t c)
{
    // plainIndex repeats these ranges. A character accepted here but not numbered there would get
    // NaN from pairKerning, and longer texts holding it would go to Qt.
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0x17F && c != 0xAD) || (c >= 0x400 && c <= 0x4FF)
           || (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x203A) || c == 0x2003 || c == 0x2116 || c == 0x20BD;
}

namespace {

// Where a plain character stands in the tables of pair kerning: the plain characters numbered
// densely, -1 for any other.
constexpr int PlainCount = 95 + 223 + 256 + 24 + 11 + 3;

// The ranges follow one another without gaps: U+017F gets 95 + 222 = 317 and U+0400 gets 318. A
// changed range changes the offsets after it and PlainCount, which is the length of the kerning
// rows. U+00AD has a number although isPlainCharacter refuses it, which keeps its range in one
// piece.
int plainIndex(char16_t c)
{
    if (c >= 0x20 && c <= 0x7E)
        return c - 0x20;
    if (c >= 0xA1 && c <= 0x17F)
        return 95 + (c - 0xA1);
    if (c >= 0x400 && c <= 0x4FF)
        return 95 + 223 + (c - 0x400);
    if (c >= 0x2010 && c <= 0x2027)
        return 95 + 223 + 256 + (c - 0x2010);
    if (c >= 0x2030 && c <= 0x203A)
        return 95 + 223 + 256 + 24 + (c - 0x2030);
    switch (c) {
    case 0x2003:
        return PlainCount - 3;
    case 0x2116:
        return PlainCount - 2;
    case 0x20BD:
        return PlainCount - 1;
    default:
        return -1;
    }
}

// Marks a kerning not looked up yet. It cannot be NaN, since NaN is an answer worth keeping there.
constexpr float NotAsked = std::numeric_limits<float>::max();

// The multiplication and division signs, 0xD7 and 0xF7, lie among the Latin letters but belong to
// no script, like digits and punctuation.
Script scriptOf(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7))
        return Script::Latin;
    if (c >= 0x400 && c <= 0x4FF)
        return Script::Cyrillic;
    return Script::None;
}

// The glyph count is the big-endian 16-bit number at byte 4 of 'maxp'. Without it the tables are
// made large enough for every 16-bit glyph number.
int glyphCountOf(const QRawFont &raw)
{
    const QByteArray maxp = raw.fontTable("maxp");
    if (maxp.size() < 6)
        return 65536;
    return (uchar(maxp.at(4)) << 8) | uchar(maxp.at(5));
}

} // namespace

ShapedFont::ShapedFont(const QRawFont &raw, int index)
    : m_raw(raw), m_index(index), m_ascent(raw.ascent()), m_descent(raw.descent()), m_leading(raw.leading())
{
    const int glyphs = glyphCountOf(raw);
    m_advances.assign(size_t(glyphs), Unknown);
    m_used.assign(size_t(glyphs), false);
    m_text.assign(size_t(glyphs), 0);
}

qreal ShapedFont::advance(quint32 glyph) const
{
    // A glyph number past the tables gets no advance; noteUsed and claimText leave such a glyph
    // alone too.
    if (glyph >= m_advances.size())
        return 0;
    qreal &known = m_advances[glyph];
    // A failed request is stored as 0, so it is not repeated.
    if (std::isnan(known)) {
        QPointF advance;
        known = m_raw.advancesForGlyphIndexes(&glyph, &advance, 1) ? advance.x() : 0;
    }
    return known;
}

void ShapedFont::noteUsed(quint32 glyph)
{
    if (glyph < m_used.size())
        m_used[glyph] = true;
}

// Zero means that no character has the glyph yet. The first one to claim it keeps it: if two
// characters share a glyph, the later gets false, while the first may claim it again.
bool ShapedFont::claimText(quint32 glyph, char32_t text)
{
    if (glyph >= m_text.size())
        return false;
    if (m_text[glyph] == 0)
        m_text[glyph] = text;
    return m_text[glyph] == text;
}

struct TextShaper::FontEntry {
    DocumentFont key;
    QFont qt;
    ShapedFont *primary = nullptr;
    // Indexed by the high byte, then the low one: U+0416 is slot 0x16 of page 4. A page is made
    // when a character of it is first asked for.
    std::array<std::unique_ptr<std::array<CharInfo, 256>>, 256> chars;
    // The kerning after each first character, by script: a row of every second character, made
    // when the first is first seen (NaN: Qt shapes the pair otherwise than as its two glyphs).
    std::array<std::vector<std::unique_ptr<float[]>>, 3> kerning;
};

// Nothing is painted on the single pixel; the image only carries the resolution.
TextShaper::TextShaper() : m_device(1, 1, QImage::Format_RGB32)
{
    m_device.setDotsPerMeterX(DotsPerMetre);
    m_device.setDotsPerMeterY(DotsPerMetre);
}

TextShaper::~TextShaper() = default;

TextShaper::FontEntry &TextShaper::entry(const DocumentFont &font)
{
    // Sizes are compared exactly. The entries lie behind pointers, so a reference returned earlier
    // survives the growth of m_entries.
    for (const auto &e : m_entries) {
        if (e->key.pointSize == font.pointSize && e->key.bold == font.bold && e->key.italic == font.italic)
            return *e;
    }
    auto e = std::make_unique<FontEntry>();
    e->key = font;
    // Asked for by name: the PDF then carries this one font, Cyrillic included, whatever the
    // system's default is.
    e->qt = QFont(QStringLiteral("DejaVu Serif"));
    e->qt.setStyleHint(QFont::Serif);
    e->qt.setPointSizeF(font.pointSize);
    e->qt.setBold(font.bold);
    e->qt.setItalic(font.italic);
    e->qt.setKerning(true);
    // Resolving the font against the device turns points into layout dots: 10 points become 10 *
    // 600 / 72, about 83.3.
    e->primary = &fontOf(QRawFont::fromFont(QFont(e->qt, &m_device)));
    m_entries.push_back(std::move(e));
    return *m_entries.back();
}

ShapedFont &TextShaper::font(const DocumentFont &font)
{
    return *entry(font).primary;
}

const QFont &TextShaper::qtFont(const DocumentFont &font)
{
    return entry(font).qt;
}

ShapedFont &TextShaper::fontOf(const QRawFont &raw)
{
    for (const auto &known : m_fonts) {
        const QRawFont &k = known->raw();
        // Compared by description, so a raw font that Qt hands out anew in a glyph run still finds
        // the face registered before. The index given to a new face is its place in m_fonts.
        if (k.pixelSize() == raw.pixelSize() && k.weight() == raw.weight() && k.style() == raw.style()
            && k.familyName() == raw.familyName() && k.styleName() == raw.styleName())
            return *known;
    }
    m_fonts.push_back(std::make_unique<ShapedFont>(raw, int(m_fonts.size())));
    return *m_fonts.back();
}

const TextShaper::CharInfo &TextShaper::charInfo(FontEntry &entry, char16_t c)
{
    auto &page = entry.chars[c >> 8];
    if (!page)
        page = std::make_unique<std::array<CharInfo, 256>>();
    CharInfo &info = (*page)[c & 0xFF];
    if (info.known)
        return info;
    // Set before the checks, so a refused character is remembered with simple false and not laid
    // out again.
    info.known = true;
    if (!isPlainCharacter(c))
        return info;
    const QChar character(c);
    quint32 glyph = 0;
    int count = 1;
    if (!entry.primary->raw().glyphIndexesForChars(&character, 1, &glyph, &count) || count != 1 || glyph == 0)
        return info;
    // Qt's own layout of the character alone must give this very glyph in this very face.
    QTextLayout layout(QString(character), entry.qt, &m_device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes() != QList<quint32>{glyph}
        || &fontOf(runs.first().rawFont()) != entry.primary)
        return info;
    // The text layer can tell one character per glyph only.
    if (!entry.primary->claimText(glyph, c))
        return info;
    info.glyph = glyph;
    info.advance = entry.primary->advance(glyph);
    // A right bearing of -1.5 means ink 1.5 dots past the advance; a positive bearing gives 0.
    info.overhang = std::max<qreal>(0, -QFontMetricsF(entry.qt, &m_device).rightBearing(character));
    info.simple = true;
    return info;
}

qreal TextShaper::pairKerning(FontEntry &entry, int script, char16_t a, char16_t b)
{
    const int first = plainIndex(a);
    const int second = plainIndex(b);
    if (first < 0 || second < 0)
        return Unknown;
    std::vector<std::unique_ptr<float[]>> &rows = entry.kerning[size_t(script)];
    if (rows.empty())
        rows.resize(PlainCount);
    std::unique_ptr<float[]> &row = rows[size_t(first)];
    if (!row) {
        row = std::make_unique<float[]>(PlainCount);
        std::fill(row.get(), row.get() + PlainCount, NotAsked);
    }
    // This reference stays valid during askKerning, which fills character pages but does not touch
    // the kerning rows.
    float &known = row[size_t(second)];
    // A stored NaN does not equal NotAsked, so a refused pair is asked about only once.
    if (known == NotAsked)
        known = float(askKerning(entry, script, a, b));
    return qreal(known);
}

qreal TextShaper::askKerning(FontEntry &entry, int script, char16_t a, char16_t b)
{
    // The script of the text around decides which of the font's kerning tables HarfBuzz reads, so
    // the pair is shaped after a letter of that script and a space.
    static const QString contexts[] = {QString(), QStringLiteral("A "), QStringLiteral("Ж ")};
    const QString context = contexts[script];
    QString text = context;
    text.append(QChar(a));
    text.append(QChar(b));
    QTextLayout layout(text, entry.qt, &m_device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    qreal kerning = Unknown;
    const qsizetype first = context.size(); // where the pair starts
    if (runs.size() == 1 && &fontOf(runs.first().rawFont()) == entry.primary) {
        const QList<quint32> glyphs = runs.first().glyphIndexes();
        const QList<QPointF> positions = runs.first().positions();
        // A ligature leaves fewer glyphs and a substitution gives other ones; both keep the NaN.
        // Otherwise the kerning is the distance between the two pens less the first glyph's own
        // advance: pens at 100 and 148.5 with an advance of 50 give -1.5.
        if (glyphs.size() == first + 2 && glyphs.at(first) == charInfo(entry, a).glyph
            && glyphs.at(first + 1) == charInfo(entry, b).glyph)
            kerning = positions.at(first + 1).x() - positions.at(first).x() - entry.primary->advance(glyphs.at(first));
    }
    return kerning;
}

bool TextShaper::shapeSimple(QStringView text, const DocumentFont &font, SimpleShaping &out)
{
    // The script is settled before any cache is touched, because kerning depends on it. "№ 12"
    // stays None, "Ж-12" is Cyrillic, and a text with both A and Ж is refused.
    Script script = Script::None;
    for (const QChar c : text) {
        if (!isPlainCharacter(c.unicode()))
            return false;
        const Script s = scriptOf(c.unicode());
        if (s == Script::None)
            continue;
        if (script != Script::None && s != script)
            return false;
        script = s;
    }
    FontEntry &e = entry(font);
    const size_t n = size_t(text.size());
    out.font = e.primary;
    out.glyphs.resize(n);
    out.advances.resize(n);
    out.overhangs.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const CharInfo &info = charInfo(e, text[qsizetype(i)].unicode());
        if (!info.simple)
            return false;
        out.glyphs[i] = info.glyph;
        out.advances[i] = info.advance;
        out.overhangs[i] = info.overhang;
    }
    // Kerning goes into the advance of the pair's first glyph: advances 60 and 58 with a kerning
    // of -4 become 56 and 58. Writing i + 1 < n rather than i < n - 1 keeps an empty text from
    // wrapping the unsigned n.
    for (size_t i = 0; i + 1 < n; ++i) {
        const qreal kerning =
            pairKerning(e, int(script), text[qsizetype(i)].unicode(), text[qsizetype(i + 1)].unicode());
        if (std::isnan(kerning))
            return false;
        out.advances[i] += kerning;
    }
    // Noted only once the whole text has passed, so a refused text marks no glyphs as used.
    for (const quint32 glyph : out.glyphs)
        e.primary->noteUsed(glyph);
    return true;
}

/*
 * Gathers the fonts a PDF's pages use and writes them as composite TrueType fonts. Shaped fonts
 * that differ only in size share one face, found or added the first time resource() or width() is
 * asked about a font; its object numbers are reserved then, so resourceEntries() can name fonts
 * not yet written. write() goes through the faces once the glyphs are known, merges what their
 * sizes used and emits the subset program, descriptor, text map, widths and the two font
 * dictionaries. It reads the shaped fonts through kept pointers, so they must still exist then.
 */
#include "documents/pdf_fonts.h"

#include "documents/pdf_file.h"
#include "documents/text_shaper.h"
#include "documents/true_type_subset.h"

#include <cmath>
#include <map>

namespace {

// A face as the PDF embeds it, the same at every size.
QByteArray faceKey(const QRawFont &raw)
{
    // The size is left out, so 10 and 12 point of one style give the same key. The line feeds keep
    // neighbouring parts from running together into another face's key.
    return (raw.familyName() + QLatin1Char('\n') + raw.styleName() + QLatin1Char('\n') + QString::number(raw.weight())
            + QLatin1Char('\n') + QString::number(int(raw.style())))
        .toUtf8();
}

QByteArray baseFontName(const QRawFont &raw, const TrueTypeFacts &facts)
{
    if (!facts.postScriptName.isEmpty())
        return facts.postScriptName;
    // Only ASCII letters, digits and hyphens are kept, which a PDF name takes without escapes:
    // "Noto Sans" with "Bold" gives "NotoSans-Bold".
    QByteArray name;
    for (const QChar c : raw.familyName() + QLatin1Char('-') + raw.styleName()) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-')
            name.append(char(c.unicode()));
    }
    return name.isEmpty() ? QByteArray("Font") : name;
}

// Writes the low 16 bits as four digits, high digit first; anything above 0xFFFF has to be split
// by the caller.
void appendHex4(QByteArray &out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(digits[(value >> shift) & 0xF]);
}

QByteArray toUnicodeMap(const std::map<quint32, char32_t> &texts)
{
    QByteArray map("/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                   "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n");
    auto it = texts.begin();
    while (it != texts.end()) {
        // At most a hundred entries to a block.
        std::vector<std::pair<quint32, char32_t>> block;
        // The block is gathered first because its count goes before its entries: 250 glyphs give
        // blocks of 100, 100 and 50, and no glyphs give none.
        for (; it != texts.end() && block.size() < 100; ++it)
            block.emplace_back(it->first, it->second);
        map.append(QByteArray::number(qsizetype(block.size())) + " beginbfchar\n");
        for (const auto &[glyph, text] : block) {
            map.append('<');
            appendHex4(map, glyph);
            map.append("><");
            // Text is UTF-16BE here, so a character past the first plane becomes a surrogate pair:
            // U+1F600 leaves 0xF600, giving D83D and DE00.
            if (text > 0xFFFF) {
                appendHex4(map, 0xD800 + ((text - 0x10000) >> 10));
                appendHex4(map, 0xDC00 + ((text - 0x10000) & 0x3FF));
            } else {
                appendHex4(map, text);
            }
            map.append(">\n");
        }
        map.append("endbfchar\n");
    }
    map.append("endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n");
    return map;
}

} // namespace

// The answer is kept by font index, -1 meaning not asked yet, so the tables are looked up once per
// font. A font with CFF outlines has no glyf or loca table and is refused.
bool PdfFonts::embeddable(const ShapedFont &font)
{
    const size_t index = size_t(font.index());
    if (m_embeddable.size() <= index)
        m_embeddable.resize(index + 1, -1);
    if (m_embeddable[index] < 0) {
        const QRawFont &raw = font.raw();
        m_embeddable[index] = !raw.fontTable("glyf").isEmpty() && !raw.fontTable("loca").isEmpty()
                              && !raw.fontTable("head").isEmpty() && !raw.fontTable("maxp").isEmpty()
                              && !raw.fontTable("hhea").isEmpty();
    }
    return m_embeddable[index] > 0;
}

// Finds the font's face by index, or the first time by comparing keys with the faces known, adding
// one if none matches.
PdfFonts::Face &PdfFonts::face(const ShapedFont &font)
{
    const size_t index = size_t(font.index());
    if (m_faceOf.size() <= index)
        m_faceOf.resize(index + 1, -1);
    if (m_faceOf[index] < 0) {
        const QByteArray key = faceKey(font.raw());
        for (size_t f = 0; f < m_faces.size() && m_faceOf[index] < 0; ++f) {
            if (faceKey(m_faces[f].raw) == key)
                m_faceOf[index] = int(f);
        }
        if (m_faceOf[index] < 0) {
            const TrueTypeFacts facts = trueTypeFacts(font.raw());
            Face face{font.raw(), m_file.reserve(), m_file.reserve(), {}, {}, facts.unitsPerEm};
            face.widths.reserve(facts.advances.size());
            // PDF widths are thousandths of the em: an advance of 1229 at 2048 units per em gives
            // 600.
            for (const int advance : facts.advances)
                face.widths.push_back(int(std::lround(advance * 1000.0 / facts.unitsPerEm)));
            m_faceOf[index] = int(m_faces.size());
            m_faces.push_back(std::move(face));
        }
        // Reached once per font, so each size is listed once and write() sees the glyphs of all of
        // them.
        m_faces[size_t(m_faceOf[index])].sizes.push_back(&font);
    }
    return m_faces[size_t(m_faceOf[index])];
}

int PdfFonts::resource(const ShapedFont &font)
{
    // Called for its effect: it registers the font, which fills the entry read next.
    face(font);
    return m_faceOf[size_t(font.index())];
}

int PdfFonts::width(const ShapedFont &font, quint32 glyph)
{
    const Face &f = face(font);
    // A glyph past the advance table has width 0 instead of reading out of range.
    return glyph < f.widths.size() ? f.widths[glyph] : 0;
}

QByteArray PdfFonts::resourceEntries() const
{
    QByteArray entries;
    // The number after /F is the face's position, the same one resource() returns, so faces must
    // keep their order.
    for (size_t r = 0; r < m_faces.size(); ++r)
        entries.append("/F" + QByteArray::number(qsizetype(r)) + ' ' + QByteArray::number(m_faces[r].type0) + " 0 R");
    return entries;
}

// Must come after the last text is drawn: a glyph marked as used later would be in neither the
// subset nor the widths. It also fills the object numbers reserved in face().
void PdfFonts::write()
{
    for (const Face &face : m_faces) {
        const TrueTypeFacts facts = trueTypeFacts(face.raw);
        const QByteArray name = baseFontName(face.raw, facts);
        const qreal scale = 1000.0 / facts.unitsPerEm;

        // The glyphs of every size, and what text each stands for.
        std::vector<bool> used(face.widths.size(), false);
        std::map<quint32, char32_t> texts;
        for (const ShapedFont *size : face.sizes) {
            for (int g = 0; g < size->glyphCount() && size_t(g) < used.size(); ++g) {
                if (!size->isUsed(quint32(g)))
                    continue;
                used[size_t(g)] = true;
                // emplace keeps the first text found, so a later size does not replace it; a glyph
                // with text 0 gets no entry in the map.
                if (const char32_t text = size->textOf(quint32(g)); text != 0)
                    texts.emplace(quint32(g), text);
            }
        }

        const int program = m_file.reserve();
        const QByteArray subset = trueTypeSubset(face.raw, used);
        // /Length1 is the program's size before deflating; the stream adds /Length itself.
        m_file.stream(program, "/Length1 " + QByteArray::number(subset.size()), subset, PdfFile::FontDeflateLevel);

        const int descriptor = m_file.reserve();
        QByteArray d("<</Type/FontDescriptor/FontName/" + name + "/Flags 4/FontBBox[");
        for (const int v : {facts.box.left(), facts.box.top(), facts.box.right(), facts.box.bottom()}) {
            appendCutPdfNumber(d, v * scale);
            d.append(' ');
        }
        // Drops the space the loop leaves after the last number.
        d.chop(1);
        d.append("]/ItalicAngle ");
        appendPdfNumber(d, facts.italicAngle, 1);
        d.append("/Ascent ");
        appendCutPdfNumber(d, facts.ascent * scale);
        d.append("/Descent ");
        appendCutPdfNumber(d, facts.descent * scale);
        d.append("/CapHeight ");
        appendCutPdfNumber(d, facts.capHeight * scale);
        d.append("/StemV 80/FontFile2 " + QByteArray::number(program) + " 0 R>>");
        m_file.object(descriptor, d);

        const int toUnicode = m_file.reserve();
        m_file.stream(toUnicode, {}, toUnicodeMap(texts), PdfFile::FontDeflateLevel);

        // The widths of the glyphs used, runs of consecutive glyphs together.
        QByteArray widths("[");
        // Starts at -2, not -1, so that glyph 0 also opens a run. Glyphs 3, 4 and 7 with widths
        // 500, 600 and 250 give [3[500 600]7[250]].
        int previous = -2;
        for (int g = 0; g < int(used.size()); ++g) {
            if (!used[size_t(g)])
                continue;
            if (g != previous + 1) {
                if (previous >= 0)
                    widths.append(']');
                widths.append(QByteArray::number(g) + '[');
            } else {
                widths.append(' ');
            }
            widths.append(QByteArray::number(face.widths[size_t(g)]));
            previous = g;
        }
        if (previous >= 0)
            widths.append(']');
        widths.append(']');
        // With the identity map here and Identity-H below, the two-byte codes in the page text are
        // glyph numbers of the embedded program, so the subset has to keep the original numbering.
        m_file.object(face.cidFont, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name
                                        + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                                          "/FontDescriptor "
                                        + QByteArray::number(descriptor) + " 0 R/CIDToGIDMap/Identity/W" + widths
                                        + ">>");
        m_file.object(face.type0, "<</Type/Font/Subtype/Type0/BaseFont/" + name
                                      + "/Encoding/Identity-H"
                                        "/DescendantFonts["
                                      + QByteArray::number(face.cidFont) + " 0 R]/ToUnicode "
                                      + QByteArray::number(toUnicode) + " 0 R>>");
    }
}

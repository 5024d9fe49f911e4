/*
 * Reads the metrics and the name of a TrueType face from its raw tables, and builds a smaller font
 * file holding only the outlines in use. trueTypeSubset marks the used glyphs and the components
 * they are built from, rewrites 'glyf' and 'loca', and then assembles six tables under a new
 * directory. Glyph numbers do not change: a glyph left out stays as an empty one, so the numbers
 * in 'hmtx', in composites and in the caller's text remain right. An empty array is returned when
 * a needed table is short or its offsets do not add up.
 */
#include "documents/true_type_subset.h"

#include <QRawFont>

#include <algorithm>
#include <array>
#include <map>

namespace {

// Big-endian reads that give nothing past the end: a table that is short reads as zeros and the
// checks below then refuse it.
quint32 u16(const QByteArray &data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return (quint32(uchar(data[at])) << 8) | uchar(data[at + 1]);
}

qint16 s16(const QByteArray &data, qsizetype at)
{
    // Going through quint16 brings the sign back: 0xFFF6 reads as -10.
    return qint16(quint16(u16(data, at)));
}

quint32 u32(const QByteArray &data, qsizetype at)
{
    return (u16(data, at) << 16) | u16(data, at + 2);
}

// Overwrites bytes in place and, unlike the reads, does not check the range, so the caller must
// know that the bytes exist.
void put16(QByteArray &data, qsizetype at, quint32 value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value);
}

void put32(QByteArray &data, qsizetype at, quint32 value)
{
    put16(data, at, value >> 16);
    put16(data, at + 2, value & 0xFFFF);
}

void append32(QByteArray &data, quint32 value)
{
    data.append(char(value >> 24));
    data.append(char(value >> 16));
    data.append(char(value >> 8));
    data.append(char(value));
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow. A short last word counts as
// if filled with zeros, so padding does not change the sum: the bytes 00 00 00 01 02 give
// 0x02000001.
quint32 checksum(const QByteArray &table)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b)
            word = (word << 8) | (at + b < table.size() ? uchar(table[at + b]) : 0);
        sum += word;
    }
    return sum;
}

// Where each glyph's outline lies in 'glyf', from 'loca' in either of its formats.
bool glyphOffsets(const QByteArray &loca, bool longOffsets, int glyphs, qsizetype glyfSize, std::vector<qsizetype> &out)
{
    // One entry more than there are glyphs, since a glyph ends where the next one starts.
    out.resize(size_t(glyphs) + 1);
    if (loca.size() < (longOffsets ? 4 : 2) * (qsizetype(glyphs) + 1))
        return false;
    for (int g = 0; g <= glyphs; ++g) {
        // The short format stores half the offset: 150 stands for byte 300.
        out[size_t(g)] =
            longOffsets ? qsizetype(u32(loca, 4 * qsizetype(g))) : 2 * qsizetype(u16(loca, 2 * qsizetype(g)));
        // Offsets that never fall and stay within 'glyf' are what lets the later code cut out
        // glyphs without checking again.
        if (out[size_t(g)] > glyfSize || (g > 0 && out[size_t(g)] < out[size_t(g - 1)]))
            return false;
    }
    return true;
}

// Adds the glyphs a composite glyph is made of, and theirs, to keep.
void addComponents(const QByteArray &glyf, const std::vector<qsizetype> &offsets, int glyph, std::vector<bool> &keep)
{
    // A component is marked before it is queued, so it is queued at most once and composites that
    // refer to each other still come to an end.
    std::vector<int> pending{glyph};
    while (!pending.empty()) {
        const int g = pending.back();
        pending.pop_back();
        const qsizetype start = offsets[size_t(g)];
        const qsizetype end = offsets[size_t(g) + 1];
        // An outline starts with a ten-byte header whose first number counts the contours; a
        // negative count marks a composite.
        if (end - start < 10 || s16(glyf, start) >= 0)
            continue; // empty or simple
        constexpr quint32 WordArguments = 0x0001, Scale = 0x0008, More = 0x0020, XYScale = 0x0040, TwoByTwo = 0x0080;
        for (qsizetype at = start + 10; at + 4 <= end;) {
            const quint32 flags = u16(glyf, at);
            const int component = int(u16(glyf, at + 2));
            if (component < int(keep.size()) && !keep[size_t(component)]) {
                keep[size_t(component)] = true;
                pending.push_back(component);
            }
            // A component record has flags and a glyph number, two arguments of one or two bytes,
            // and an optional transform of 2, 4 or 8 bytes. Flags of 0x0029 (word arguments, one
            // scale, more to come) make a step of 4 + 4 + 2 = 10 bytes.
            at += 4 + ((flags & WordArguments) ? 4 : 2);
            at += (flags & Scale) ? 2 : (flags & XYScale) ? 4 : (flags & TwoByTwo) ? 8 : 0;
            if (!(flags & More))
                break;
        }
    }
}

} // namespace

// Values stay in the font's own units. Where a table is too short, the fields read from it keep
// their defaults or the fallback set here.
TrueTypeFacts trueTypeFacts(const QRawFont &face)
{
    TrueTypeFacts facts;
    const QByteArray head = face.fontTable("head");
    if (head.size() >= 54) {
        facts.unitsPerEm = std::max<int>(16, int(u16(head, 18)));
        // The font's y axis points up, so top() holds the lowest y and bottom() the highest. QRect
        // counts both edges in, which makes width() and height() one more than the differences.
        facts.box = QRect(QPoint(s16(head, 36), s16(head, 38)), QPoint(s16(head, 40), s16(head, 42)));
    }
    const QByteArray hhea = face.fontTable("hhea");
    if (hhea.size() >= 36) {
        facts.ascent = s16(hhea, 4);
        facts.descent = s16(hhea, 6);
    }
    // The glyphs past the last of 'hmtx' advance as far as that last one.
    const QByteArray maxp = face.fontTable("maxp");
    const QByteArray hmtx = face.fontTable("hmtx");
    const int glyphs = int(u16(maxp, 4));
    // Limited to the four-byte records the table really has. With 3 of them, glyph 7 takes its
    // advance from record 2.
    const int metrics = std::min<int>(int(u16(hhea, 34)), int(hmtx.size() / 4));
    facts.advances.assign(size_t(glyphs), 0);
    for (int g = 0; g < glyphs && metrics > 0; ++g)
        facts.advances[size_t(g)] = int(u16(hmtx, 4 * qsizetype(std::min(g, metrics - 1))));
    facts.capHeight = facts.ascent;
    const QByteArray os2 = face.fontTable("OS/2");
    // The capital height came with version 2 of 'OS/2'; for older tables the ascent stands in.
    if (os2.size() >= 90 && u16(os2, 0) >= 2)
        facts.capHeight = s16(os2, 88);
    const QByteArray post = face.fontTable("post");
    // A signed 16.16 fixed-point number: 0xFFF50000 is -11 degrees.
    if (post.size() >= 8)
        facts.italicAngle = qint32(u32(post, 4)) / 65536.0;
    // The PostScript name (name ID 6), from the Windows record in UTF-16 or the Macintosh one.
    const QByteArray name = face.fontTable("name");
    const qsizetype count = qsizetype(u16(name, 2));
    const qsizetype strings = qsizetype(u16(name, 4));
    // Runs until a record yields a name that is not empty, so one with no usable character does
    // not end the search.
    for (qsizetype i = 0; i < count && facts.postScriptName.isEmpty(); ++i) {
        const qsizetype record = 6 + 12 * i;
        if (record + 12 > name.size() || u16(name, record + 6) != 6)
            continue;
        const quint32 platform = u16(name, record);
        const qsizetype length = qsizetype(u16(name, record + 8));
        const qsizetype at = strings + qsizetype(u16(name, record + 10));
        if (at + length > name.size())
            continue;
        const bool wide = platform == 3 || platform == 0;
        QByteArray text;
        for (qsizetype c = 0; c < length; c += wide ? 2 : 1) {
            const quint32 ch = wide ? u16(name, at + c) : uchar(name[at + c]);
            // Only ASCII letters, digits and the hyphen are kept, so the name needs no escaping as
            // a PDF name.
            if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '-')
                text.append(char(ch));
        }
        facts.postScriptName = text.left(63);
    }
    return facts;
}

QByteArray trueTypeSubset(const QRawFont &face, const std::vector<bool> &used)
{
    const QByteArray head = face.fontTable("head");
    const QByteArray hhea = face.fontTable("hhea");
    const QByteArray maxp = face.fontTable("maxp");
    const QByteArray glyf = face.fontTable("glyf");
    // The least sizes cover the fields used below: the 'loca' format at byte 50 of 'head', the
    // metric count at 34 of 'hhea' and the glyph count at 4 of 'maxp'.
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || glyf.isEmpty())
        return {};
    const int glyphs = int(u16(maxp, 4));
    std::vector<qsizetype> offsets;
    if (glyphs == 0 || !glyphOffsets(face.fontTable("loca"), s16(head, 50) == 1, glyphs, glyf.size(), offsets))
        return {};

    std::vector<bool> keep(size_t(glyphs), false);
    // Glyph 0 is the one shown for missing characters and stays in the subset even when unused.
    keep[0] = true;
    for (size_t g = 0; g < used.size() && g < keep.size(); ++g)
        keep[g] = keep[g] || used[g];
    // Components marked during this pass need no second one, whatever their number, since
    // addComponents follows them down itself.
    for (int g = 0; g < glyphs; ++g) {
        if (keep[size_t(g)])
            addComponents(glyf, offsets, g, keep);
    }

    QByteArray newGlyf;
    QByteArray newLoca;
    // The offset is written before the outline, so a glyph left out starts where the next one does
    // and is empty. With outlines of 50 and 30 bytes kept for glyphs 0 and 2, the offsets are 0,
    // 52, 52 and 84, padding included.
    for (int g = 0; g < glyphs; ++g) {
        append32(newLoca, quint32(newGlyf.size()));
        if (keep[size_t(g)]) {
            newGlyf.append(glyf.constData() + offsets[size_t(g)], offsets[size_t(g) + 1] - offsets[size_t(g)]);
            while (newGlyf.size() % 4 != 0)
                newGlyf.append('\0');
        }
    }
    append32(newLoca, quint32(newGlyf.size()));

    // The advances of the glyphs left out go too: the PDF says every width itself.
    QByteArray hmtx = face.fontTable("hmtx");
    const int metrics = int(u16(hhea, 34));
    for (int g = 0; g < glyphs; ++g) {
        if (keep[size_t(g)])
            continue;
        // The first glyphs have an advance and a left bearing, four bytes; the rest have a bearing
        // only. With 3 full records, glyph 5 lies at 12 + 4 = 16. Clearing in place keeps the
        // table's size and the positions of the others.
        const qsizetype at = g < metrics ? 4 * qsizetype(g) : 4 * qsizetype(metrics) + 2 * qsizetype(g - metrics);
        const qsizetype width = g < metrics ? 4 : 2;
        if (at + width <= hmtx.size())
            std::fill(hmtx.begin() + at, hmtx.begin() + at + width, '\0');
    }

    QByteArray newHead = head;
    put32(newHead, 8, 0);  // checkSumAdjustment, set once the whole font is known
    put16(newHead, 50, 1); // long offsets in 'loca'

    // The map keeps the tags in byte order, which the table directory requires.
    std::map<QByteArray, QByteArray> tables{{"head", newHead}, {"hhea", hhea},    {"maxp", maxp},
                                            {"hmtx", hmtx},    {"loca", newLoca}, {"glyf", newGlyf}};
    // No hinting programs: the glyphs render as they did from Qt's own subsets, which had none.

    const int count = int(tables.size());
    // Finds the largest power of two within the count, for the directory's search fields: six
    // tables give 4 and 2, hence the values 64, 2 and 32.
    int power = 1;
    int log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray font;
    append32(font, 0x00010000);
    font.append(char(count >> 8));
    font.append(char(count));
    for (const int value : {power * 16, log2, count * 16 - power * 16}) {
        font.append(char(value >> 8));
        font.append(char(value));
    }
    // The data begins after the header and the directory, at byte 108 for six tables. This loop
    // and the next must go through the tables in the same order and pad alike, or the offsets
    // written here would miss the data. The directory holds the unpadded size: a 54-byte table
    // takes up 56.
    qsizetype offset = 12 + 16 * qsizetype(count);
    qsizetype headAt = 0;
    for (const auto &[tag, table] : tables) {
        font.append(tag);
        append32(font, checksum(table));
        append32(font, quint32(offset));
        append32(font, quint32(table.size()));
        if (tag == "head")
            headAt = offset;
        offset += (table.size() + 3) / 4 * 4;
    }
    for (const auto &[tag, table] : tables) {
        font.append(table);
        while (font.size() % 4 != 0)
            font.append('\0');
    }
    // The sum is taken while the adjustment field is still zero, as it was for the entry of 'head'
    // in the directory. The subtraction may wrap, which is what the format expects.
    put32(font, headAt + 8, 0xB1B0AFBA - checksum(font));
    return font;
}

// A TrueType face cut down to the glyphs a document uses, for embedding in a PDF as its font
// program (the 'glyf' and 'loca' tables, composite glyphs with their parts). The glyph numbers
// stay as they are, so the pages written before the subset is made need no renumbering; the
// glyphs left out are empty.
#pragma once

#include <QByteArray>
#include <QRect>

#include <vector>

class QRawFont;

// What the PDF's font descriptor says of a face, in the face's own units.
struct TrueTypeFacts {
    int unitsPerEm = 1000;
    QRect box; // xMin, yMin to xMax, yMax of all glyphs (y up)
    int ascent = 800;
    int descent = -200;
    int capHeight = 700;
    qreal italicAngle = 0;
    QByteArray postScriptName; // letters, digits and '-' only; empty when the face names none
    std::vector<int> advances; // each glyph's advance ('hmtx'), by glyph number
};

TrueTypeFacts trueTypeFacts(const QRawFont &face);

// The subset holding the glyphs marked in used (glyph 0 always, and the parts of composite
// glyphs); empty when the face has no TrueType outlines or its tables do not hold together.
QByteArray trueTypeSubset(const QRawFont &face, const std::vector<bool> &used);

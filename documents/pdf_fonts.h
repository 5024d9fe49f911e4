// The fonts of a PDF: each face the pages used as a Type 0 font of glyph numbers (Identity-H) over
// a TrueType subset, with the glyph widths in whole thousandths of an em as Qt's PDF engine gave
// them, and a ToUnicode map so that the text can be read back out.
#pragma once

#include <QByteArray>
#include <QRawFont>

#include <vector>

class PdfFile;
class ShapedFont;

class PdfFonts {
public:
    explicit PdfFonts(PdfFile &file) : m_file(file) {}

    // False for a face without TrueType outlines, which the pages then draw as outlines.
    bool embeddable(const ShapedFont &font);
    // The font's number in the page resources ("/F3"), one for all sizes of its face, its
    // objects reserved on first use.
    int resource(const ShapedFont &font);
    // The width the PDF gives the glyph, in thousandths of the font size.
    int width(const ShapedFont &font, quint32 glyph);
    // "/F0 5 0 R/F1 9 0 R": the resources' font dictionary entries.
    QByteArray resourceEntries() const;
    // Writes every font used, once all pages are written and every glyph they used is known.
    void write();

private:
    struct Face {
        QRawFont raw;
        int type0;
        int cidFont;
        std::vector<const ShapedFont *> sizes;
        std::vector<int> widths; // by glyph
        int unitsPerEm;
    };

    Face &face(const ShapedFont &font);

    PdfFile &m_file;
    std::vector<signed char> m_embeddable; // by ShapedFont::index(); -1 not yet known
    std::vector<int> m_faceOf;             // by ShapedFont::index(); -1 not yet used
    std::vector<Face> m_faces;             // by resource number
};

// The pages written as PDF as they are made: each page's drawing and text operators deflated and
// written when the next page begins, so the memory a document takes does not grow with its pages;
// the fonts, the page tree and the catalog follow the last page.
#pragma once

#include "documents/page_canvas.h"
#include "documents/pdf_fonts.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

class PdfFile;
class ShapedFont;
struct GlyphRun;

class PdfCanvas : public PageCanvas {
public:
    PdfCanvas(PdfFile &file, const QPageLayout &layout);

    QSizeF pageSize() const override { return m_size; }
    void text(const TextLine &line, const QPointF &origin, const QRectF &clip = {}) override;
    void line(const QPointF &from, const QPointF &to, qreal width) override;
    void rectangle(const QRectF &rect, qreal width) override;
    void newPage() override;
    bool beginRepeated(int key) override;
    void endRepeated() override;

    // Writes the last page and everything after it; title goes into the document information.
    void finish(const QString &title);

private:
    // The font the text operators have set: a ShapedFont's index, -1 for none yet.
    struct TextState {
        int font = -1;
    };

    void writePage();
    void setLineWidth(qreal width);
    void openText();
    void placeRepeated(size_t index);
    void closeText();
    void writeGlyphs(std::string &out, TextState &state, const GlyphRun &run, const QPointF &origin);
    void writeOutlines(std::string &out, const GlyphRun &run, const QPointF &origin);
    const std::string &encoded(const GlyphRun &run);
    // What moves a glyph from its width in the PDF to its advance at its size, as it goes in a TJ
    // array (")-0.046296("), or empty when nothing does.
    const std::string &usualShift(const ShapedFont &font, quint32 glyph);
    void point(qreal x, qreal y);
    // A number written as before when it came lately: a table's columns and rows give the same
    // coordinates over and over.
    void appendCoordinate(std::string &out, qreal value, bool cut);

    PdfFile &m_file;
    PdfFonts m_fonts;
    QSizeF m_size;
    std::string m_pageStart; // the transformation from the layout's dots to the page's points
    QByteArray m_mediaBox;
    int m_root;
    int m_resources;
    // The page being drawn: lines and frames first, then the texts in the order drawn, in one
    // text object but where a clip or outlines need one of their own (all black and nothing
    // overlaps, so the order of lines and texts does not show; the texts' order is what a
    // reader of the text layer gets).
    std::string m_graphics;
    std::string m_texts;
    std::string m_page;
    TextState m_textState;
    bool m_inText = false;
    qreal m_lineWidth = -1;
    struct Leaf {
        int number;
        std::vector<int> pages;
    };
    std::vector<Leaf> m_leaves;
    int m_pageCount = 0;
    // The drawings kept as form XObjects ("/R3"), by key, and the page's drawing put aside while
    // one is recorded.
    struct Repeated {
        int key;
        int number;
    };
    std::vector<Repeated> m_repeated;
    struct Aside {
        std::string graphics;
        std::string texts;
        TextState textState;
        bool inText;
        qreal lineWidth;
    };
    Aside m_aside;        // the page's, while a drawing to keep is recorded
    int m_recording = -1; // the key of that drawing; -1 when none is
    struct WrittenNumber {
        qreal value = -1;
        bool cut = false;
        char length = 0;
        char digits[30];
    };
    std::array<WrittenNumber, 256> m_numbers{};
    std::vector<std::vector<std::optional<std::string>>> m_shifts; // by ShapedFont::index(), then glyph
};

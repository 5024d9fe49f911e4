// The documents' own line breaking of plain texts against Qt's QTextLayout, the way QPainter's
// drawText wraps with Qt::TextWordWrap: the same lines, glyphs and positions for the texts a
// schedule is made of, in every font of the documents, at widths from a word to a page; but no
// word broken inside, after its hyphen, where Qt would break it.
#include "document_fixture.h"

#include "documents/text_layouter.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

namespace {

struct QtLine {
    qreal y;
    qreal advance;
    std::vector<quint32> glyphs;
    std::vector<qreal> x;
};

// What QTextLayout makes of text in width, lines placed as qt_format_text places them; a hyphen
// inside a word as the no-break hyphen, whose glyph is given back as the hyphen's.
std::vector<QtLine> qtLines(TextLayouter &layouter, const QString &text, const DocumentFont &font, qreal width)
{
    const QFont &qt = layouter.shaper().qtFont(font);
    QString unbroken = text;
    for (qsizetype i = 1; i + 1 < unbroken.size(); ++i) {
        if (unbroken.at(i) == QLatin1Char('-') && !unbroken.at(i - 1).isSpace() && !unbroken.at(i + 1).isSpace())
            unbroken[i] = QChar(0x2011);
    }
    const QList<quint32> hyphens = QRawFont::fromFont(qt).glyphIndexesForString(QStringLiteral("-\u2011"));
    QTextLayout layout(unbroken, qt, layouter.shaper().layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = qCeil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    std::vector<QtLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QtLine out{line.y(), line.horizontalAdvance(), {}, {}};
        for (const QGlyphRun &run : line.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                out.glyphs.push_back(glyph == hyphens.at(1) ? hyphens.at(0) : glyph);
            for (const QPointF &p : run.positions())
                out.x.push_back(p.x());
        }
        lines.push_back(out);
    }
    return lines;
}

TEST(TextLayout, PlainTextsWrapAsQtWrapsThem)
{
    ensureGuiApplication();
    const QStringList texts{
        QStringLiteral("Иванов Иван Иванович"),
        QStringLiteral("Слесарь механосборочных работ 4 разряда"),
        QStringLiteral("Заместитель генерального директора"),
        QStringLiteral("Инженер-технолог участка сборки"),
        QStringLiteral("Заявление работника № 1234 от 05.06.2013"),
        QStringLiteral("\u2003В соответствии с частью третьей статьи 123 Трудового кодекса Российской Федерации "
                       "уведомляем Вас о том, что согласно графику отпусков № 11 на 2027 год Вам предоставляется "
                       "ежегодный основной оплачиваемый отпуск продолжительностью 14 календарных дней с 03.02.2027 "
                       "по 16.02.2027 включительно."),
        QStringLiteral("Мнение выборного органа первичной профсоюзной организации от «____» ____________ 20___ г. "
                       "№ ______ учтено"),
        QStringLiteral("AVATAR Voyage: WAVE, Type, LTA Yo"), // kerning pairs of the Latin letters
        QStringLiteral("ООО «Тальвиса» — 25%, (доп.) / «ЦЕХ» Г.Т. Ъ"),
        QStringLiteral("Отпуск за стаж работы   с тремя пробелами  "),
        QStringLiteral("Переработка-сверхурочно-выходные-праздничные"),
        QString(),
    };
    const std::vector<DocumentFont> fonts{
        {6.5, false, false}, {8, false, false}, {11, false, false}, {11, true, false}, {14, true, false}};
    TextLayouter layouter;
    int compared = 0;
    for (const QString &text : texts) {
        for (const DocumentFont &font : fonts) {
            // From narrower than a word to wider than the text, in steps that are no multiple of
            // anything in the fonts.
            for (qreal width = 37.3; width < 5200; width *= 1.173) {
                const std::vector<QtLine> expected = qtLines(layouter, text, font, width);
                const LaidOutText &ours = layouter.layout(text, font, width);
                const std::string where = QStringLiteral("«%1» at %2 pt in %3 dots")
                                              .arg(text.left(30))
                                              .arg(font.pointSize)
                                              .arg(width)
                                              .toStdString();
                ASSERT_EQ(ours.lines.size(), expected.size()) << where;
                for (size_t l = 0; l < expected.size(); ++l) {
                    const TextLine &line = ours.lines[l];
                    EXPECT_EQ(line.y, expected[l].y) << where << ", line " << l;
                    EXPECT_EQ(line.advance, expected[l].advance) << where << ", line " << l;
                    std::vector<quint32> glyphs;
                    std::vector<qreal> x;
                    for (const GlyphRun &run : line.runs) {
                        glyphs.insert(glyphs.end(), run.glyphs.begin(), run.glyphs.end());
                        x.insert(x.end(), run.x.begin(), run.x.end());
                    }
                    EXPECT_EQ(glyphs, expected[l].glyphs) << where << ", line " << l;
                    EXPECT_EQ(x, expected[l].x) << where << ", line " << l;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// What the PDF's text layer makes of a laid out text: each glyph's own character, or the text
// it carries, or the line's.
QString readBack(const LaidOutText &laid)
{
    QStringList lines;
    for (const TextLine &line : laid.lines) {
        if (!line.actualText.isEmpty()) {
            lines.append(line.actualText);
            continue;
        }
        QString read;
        for (const GlyphRun &run : line.runs) {
            for (size_t g = 0; g < run.glyphs.size(); ++g) {
                if (!run.texts.empty() && !run.texts[g].isEmpty())
                    read += run.texts[g];
                else
                    read += QChar(char16_t(run.font->textOf(run.glyphs[g])));
            }
        }
        lines.append(read);
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(TextLayout, WhatQtLaysOutReadsBackAsItWasWritten)
{
    ensureGuiApplication();
    struct Case {
        const char *name;
        QString text;
    };
    const Case cases[] = {
        {"ligatures", QStringLiteral("Soft office affluent")},
        {"Latin and Cyrillic together", QStringLiteral("Инженер IT-отдела")},
        {"a combining accent", QStringLiteral("Отпуск\u0301 ёлка")},
        {"a no-break space", QStringLiteral("№\u00a05 от 05.06.2013")},
        {"lines of their own", QStringLiteral("Унифицированная форма № Т-7\nот 05.01.2004 № 1")},
        {"letters the fast shaping leaves to Qt", QStringLiteral("Ли Ωμέγα")},
    };
    for (const Case &c : cases) {
        TextLayouter layouter;
        // The spaces the plain texts claim first, as a document's captions do.
        layouter.layout(QStringLiteral("Дата начала отпуска"), DocumentFont{8, false, false}, 3000);
        const LaidOutText &laid = layouter.layout(c.text, DocumentFont{8, false, false}, 3000);
        EXPECT_EQ(readBack(laid), c.text) << c.name;
    }
}

// Words with a hyphen inside, numbers with their ending and dates stay whole on one line at every
// width, in the plain texts as in those Qt lays out (Latin letters among the Cyrillic); the lines
// read back as the text.
TEST(TextLayout, NoWordIsBrokenInside)
{
    ensureGuiApplication();
    struct Case {
        QString text;
        QStringList whole;
    };
    const Case cases[] = {
        {QStringLiteral("Инженер-программист 2-й категории"), {"Инженер-программист", "2-й"}},
        {QStringLiteral("Отпуск 5-ти дней с 03.02.2027 по 16.02.2027"), {"5-ти", "03.02.2027", "16.02.2027"}},
        {QStringLiteral("14-дневный отпуск слесаря-ремонтника 6-го разряда"),
         {"14-дневный", "слесаря-ремонтника", "6-го"}},
        {QStringLiteral("Константинопольская-Преображенская Александра Вячеславовна"),
         {"Константинопольская-Преображенская"}},
        {QStringLiteral("Инженер IT-отдела 2-й категории"), {"IT-отдела", "2-й"}},
        {QStringLiteral("Contrôleur QA-2 по ОТК"), {"QA-2"}},
    };
    TextLayouter layouter;
    for (const Case &c : cases) {
        for (const DocumentFont &font : {DocumentFont{8, false, false}, DocumentFont{11, true, false}}) {
            for (qreal width = 37.3; width < 3000; width *= 1.097) {
                const LaidOutText &laid = layouter.layout(c.text, font, width);
                const QString lines = readBack(laid);
                const std::string where = QStringLiteral("«%1» at %2 pt in %3 dots: %4")
                                              .arg(c.text)
                                              .arg(font.pointSize)
                                              .arg(width)
                                              .arg(lines)
                                              .toStdString();
                EXPECT_EQ(QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(), c.text) << where;
                for (const QString &word : c.whole) {
                    bool found = false;
                    for (const QString &line : lines.split(QLatin1Char('\n')))
                        found = found || line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(word);
                    EXPECT_TRUE(found) << where << " cuts «" << word.toStdString() << "»";
                }
            }
        }
    }
}

} // namespace

#include "documents/t7_document.h"

#include "calendar/vacation_kind_table.h"

#include <algorithm>
#include <optional>

#include "documents/document_page.h"
#include "documents/painter_canvas.h"
#include "documents/text_layouter.h"
#include "records/text_conversions.h"

#include <QHash>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int ColumnCount = 10;
constexpr qreal CellPadding = 1.0;     // mm, inside a table cell
constexpr qreal FooterHeight = 7.0;    // the page number below the table
constexpr qreal NumberRowHeight = 4.5; // the row of column numbers
constexpr qreal HeadingFontSize = 6;
constexpr qreal BodyFontSize = 8;
constexpr qreal TableLine = 0.2;
constexpr int HeadingDrawing = 1; // the key of the heading the pages after the first repeat

using Widths = std::array<qreal, ColumnCount>;

// Where each column starts, from the table's left edge.
Widths columnStarts(const Widths &widths)
{
    Widths starts{};
    qreal x = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        starts[size_t(c)] = x;
        x += widths[size_t(c)];
    }
    return starts;
}

QString dateText(const QDate &date)
{
    return date.isValid() ? formatDate(date) : QString();
}

bool sameEmployee(const VacationEntry &a, const VacationEntry &b)
{
    return a.sheetIndex == b.sheetIndex && a.row == b.row && a.fullName == b.fullName
           && a.personnelNumber == b.personnelNumber;
}

// A row's texts, columns 1 to 10: the entry's own, the start's written into date and the kind's
// full name into kind.
std::array<const QString *, ColumnCount> rowCells(const VacationEntry &entry, QString &date, QString &kind)
{
    date = dateText(entry.start);
    kind = kindColumnWording(entry.kind);
    return {&entry.department,   &entry.position,
            &entry.fullName,     &entry.personnelNumber,
            &entry.dayCount,     &date,
            &entry.actualDate,   &entry.transferBasis,
            &entry.expectedDate, &kind};
}

class T7Painter {
public:
    T7Painter(DocumentPage &page, const T7Document &document)
        : m_page(page), m_document(document), m_headingFont(DocumentPage::font(HeadingFontSize)),
          m_bodyFont(DocumentPage::font(BodyFontSize))
    {
        layColumns();
        layHeading();
        for (const VacationEntry &entry : m_document.rows)
            m_rowHeights.push_back(rowHeight(entry));
        paginate();
    }

    int pageCount() const { return int(m_pages.size()); }

    void paint(const DocumentProgress &progress)
    {
        for (size_t p = 0; p < m_pages.size(); ++p) {
            if (p > 0)
                m_page.newPage();
            qreal y = 0;
            if (p == 0)
                y = paintFormHeader();
            const Page &page = m_pages[p];
            if (page.firstRow < page.endRow || p == 0) {
                if (p == 0) {
                    y = paintHeading(y);
                } else {
                    // The heading of the pages after the first is the same at the same place.
                    m_page.repeated(HeadingDrawing, [this] { paintHeading(0); });
                    y = m_headingHeight;
                }
                for (int r = page.firstRow; r < page.endRow; ++r) {
                    paintRow(y, m_document.rows.at(r), m_rowHeights[size_t(r)]);
                    y += m_rowHeights[size_t(r)];
                }
            }
            if (page.signature)
                paintSignature(y + 6);
            paintPageNumber(int(p) + 1);
            if (progress && !progress(int(p) + 1, pageCount()))
                throw DocumentCancelled();
        }
    }

private:
    struct Page {
        int firstRow = 0;
        int endRow = 0;
        bool signature = false;
    };

    void layColumns()
    {
        // Dates, numbers and names are never broken; the free texts share what is left.
        const qreal width = m_page.width();
        qreal nameWidth = m_page.textWidth(QStringLiteral("Фамилия, имя, отчество"), m_headingFont);
        qreal numberWidth = 0;
        constexpr std::array<int, 4> flexible{0, 1, 7, 9};
        std::array<qreal, 4> least{};
        std::array<qreal, 4> most{}; // each free column's widest text on one line
        for (size_t i = 0; i < flexible.size(); ++i)
            least[i] = longestWordWidth(t7ColumnTitles().at(flexible[i]), m_headingFont);
        // One pass over the rows: the same employee's name and number on the rows of each of their
        // periods are measured once.
        const VacationEntry *previous = nullptr;
        for (const VacationEntry &entry : m_document.rows) {
            if (previous == nullptr || entry.fullName != previous->fullName)
                nameWidth = std::max(nameWidth, m_page.textWidth(entry.fullName, m_bodyFont));
            if (previous == nullptr || entry.personnelNumber != previous->personnelNumber)
                numberWidth = std::max(numberWidth, m_page.textWidth(entry.personnelNumber, m_bodyFont));
            previous = &entry;
            const QString kind = kindColumnWording(entry.kind);
            const std::array<const QString *, 4> texts{&entry.department, &entry.position, &entry.transferBasis, &kind};
            for (size_t i = 0; i < flexible.size(); ++i) {
                const TextWidths &widths = bodyTextWidths(*texts[i]);
                least[i] = std::max(least[i], widths.longestWord);
                most[i] = std::max(most[i], widths.whole);
            }
        }
        nameWidth = std::clamp(nameWidth + 2 * CellPadding + 0.5, 38.0, 0.24 * width);
        const qreal dateWidth = m_page.textWidth(QStringLiteral("00.00.0000"), m_bodyFont) + 2 * CellPadding + 1;
        m_widths = {0, 0, nameWidth, numberWidth + 2 * CellPadding + 0.5, 17, dateWidth, dateWidth, 0, dateWidth, 0};
        for (int c : {3, 4, 5, 6, 8})
            m_widths[size_t(c)] =
                std::max(m_widths[size_t(c)], longestWordWidth(t7ColumnTitles().at(c), m_headingFont));
        m_widths[3] = std::min(m_widths[3], 0.12 * width);
        // The free texts get at least their longest word (a department, a kind is one word); what
        // is left goes to each in proportion to what it lacks to hold its widest text on one line,
        // so the kinds' long wordings get the most, a column that holds its texts already nothing.
        const qreal fixed = std::accumulate(m_widths.begin(), m_widths.end(), 0.0);
        const qreal free = std::max(40.0, width - fixed);
        const qreal leastTotal = std::accumulate(least.begin(), least.end(), 0.0);
        std::array<qreal, 4> lacking{};
        for (size_t i = 0; i < flexible.size(); ++i)
            lacking[i] = std::max(0.0, most[i] - least[i]);
        const qreal lackingTotal = std::accumulate(lacking.begin(), lacking.end(), 0.0);
        constexpr std::array<qreal, 4> weights{0.12, 0.62, 0.14, 0.12}; // of what is left beyond that
        const qreal rest = free - leastTotal;
        for (size_t i = 0; i < flexible.size(); ++i) {
            qreal share = free * least[i] / leastTotal;
            if (rest >= 0) {
                const qreal toLacking = std::min(rest, lackingTotal);
                share = least[i] + (lackingTotal > 0 ? toLacking * lacking[i] / lackingTotal : 0)
                        + (rest - toLacking) * weights[i];
            }
            m_widths[size_t(flexible[i])] = share;
        }
        m_starts = columnStarts(m_widths);
        m_tableWidth = std::accumulate(m_widths.begin(), m_widths.end(), 0.0);
    }

    struct TextWidths {
        qreal longestWord = 0;
        qreal whole = 0;
    };

    // A text is wrapped at its blanks only: its longest word sets the column's least width.
    qreal longestWordWidth(const QString &text, const DocumentFont &font) const
    {
        qreal width = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, m_page.textWidth(word, font));
        return width + 2 * CellPadding + 0.8;
    }

    // The same of a row's text, and its width on one line: departments, positions and kinds come
    // back row after row, so each is measured once.
    const TextWidths &bodyTextWidths(const QString &text)
    {
        const auto known = m_textWidths.constFind(text);
        if (known != m_textWidths.constEnd())
            return known.value();
        if (m_textWidths.size() >= 8192)
            m_textWidths.clear();
        const TextWidths widths{longestWordWidth(text, m_bodyFont),
                                m_page.textWidth(text, m_bodyFont) + 2 * CellPadding + 0.8};
        return m_textWidths.insert(text, widths).value();
    }

    qreal span(int first, int last) const
    {
        return m_starts[size_t(last)] + m_widths[size_t(last)] - m_starts[size_t(first)];
    }

    qreal cellTextHeight(const QString &text, const DocumentFont &font, qreal width) const
    {
        return m_page.textHeight(text, font, width - 2 * CellPadding) + 2 * CellPadding;
    }

    // The heading of the form's table: four levels, the spanning cells as the form has them.
    void layHeading()
    {
        const QStringList &titles = t7ColumnTitles();
        m_levelA = cellTextHeight(QStringLiteral("ОТПУСК"), m_headingFont, span(4, 8));
        m_levelB = std::max(cellTextHeight(QStringLiteral("дата"), m_headingFont, span(5, 6)),
                            cellTextHeight(QStringLiteral("перенесение отпуска"), m_headingFont, span(7, 8)));
        m_levelC = 0;
        for (int c = 5; c <= 8; ++c)
            m_levelC = std::max(m_levelC, cellTextHeight(titles.at(c), m_headingFont, m_widths[size_t(c)]));
        m_levelC = std::max(m_levelC, cellTextHeight(titles.at(4), m_headingFont, m_widths[4]) - m_levelB);
        for (int c : {0, 1, 2, 3, 9})
            m_levelC = std::max(m_levelC,
                                cellTextHeight(titles.at(c), m_headingFont, m_widths[size_t(c)]) - m_levelA - m_levelB);
        m_headingHeight = m_levelA + m_levelB + m_levelC + NumberRowHeight;
    }

    qreal knownCellHeight(size_t column, const QString &text)
    {
        QHash<QString, qreal> &known = m_cellHeights[column];
        const auto found = known.constFind(text);
        if (found != known.constEnd())
            return found.value();
        if (known.size() >= 4096)
            known.clear();
        return known.insert(text, cellTextHeight(text, m_bodyFont, m_widths[column])).value();
    }

    qreal rowHeight(const VacationEntry &entry)
    {
        QString date, kind;
        const auto cells = rowCells(entry, date, kind);
        qreal height = m_page.lineHeight(m_bodyFont) + 2 * CellPadding;
        for (size_t c = 0; c < size_t(ColumnCount); ++c) {
            // The rows of one employee's periods repeat the name, the number, the position; the
            // departments, positions, dates and kinds come back from row to row.
            if (*cells[c] != m_previousCells[c]) {
                m_previousCells[c] = *cells[c];
                m_previousHeights[c] = c == 2 || c == 3 ? cellTextHeight(*cells[c], m_bodyFont, m_widths[c])
                                                        : knownCellHeight(c, *cells[c]);
            }
            height = std::max(height, m_previousHeights[c]);
        }
        return height;
    }

    qreal formHeaderHeight() const { return 62; }
    qreal signatureHeight() const { return 20; }
    qreal bottom() const { return m_page.height() - FooterHeight; }

    // Where each row's employee begins: the rows of one employee's periods come one after another.
    std::vector<int> groupStarts() const
    {
        std::vector<int> starts(m_rowHeights.size());
        for (size_t r = 0; r < starts.size(); ++r) {
            const bool continues =
                r > 0 && sameEmployee(m_document.rows.at(qsizetype(r - 1)), m_document.rows.at(qsizetype(r)));
            starts[r] = continues ? starts[r - 1] : int(r);
        }
        return starts;
    }

    void paginate()
    {
        const int count = int(m_rowHeights.size());
        const std::vector<int> groupStart = groupStarts();
        std::vector<qreal> above(size_t(count) + 1, 0); // the rows' heights added up, row by row
        for (int r = 0; r < count; ++r)
            above[size_t(r) + 1] = above[size_t(r)] + m_rowHeights[size_t(r)];
        const auto rowsHeight = [&](int from, int to) { return above[size_t(to)] - above[size_t(from)]; };
        const auto groupEnd = [&](int first) {
            int end = first + 1;
            while (end < count && groupStart[size_t(end)] == first)
                ++end;
            return end;
        };
        const qreal pageRoom = bottom() - m_headingHeight; // for rows, on a page after the first

        Page page;
        qreal top = formHeaderHeight() + m_headingHeight; // where the page's rows begin
        for (int r = 0; r < count; ++r) {
            // A row taller than a page still goes on one, alone.
            if (top + rowsHeight(page.firstRow, r + 1) <= bottom() || r == page.firstRow)
                continue;
            // An employee's rows stay together when they fit on one page: those begun on this one
            // go over with the row that does not fit.
            int breakAt = r;
            const int first = groupStart[size_t(r)];
            if (first > page.firstRow && rowsHeight(first, groupEnd(first)) <= pageRoom)
                breakAt = first;
            page.endRow = breakAt;
            m_pages.push_back(page);
            page = Page{breakAt, breakAt, false};
            top = m_headingHeight;
        }
        page.endRow = count;
        const qreal signatureRoom = 6 + signatureHeight();
        if (top + rowsHeight(page.firstRow, count) + signatureRoom > bottom()) {
            // The signature never stands alone on a page: the last rows go over with it.
            const int from = rowsWithSignature(page.firstRow, count, groupStart, above, pageRoom - signatureRoom);
            page.endRow = from;
            m_pages.push_back(page);
            page = Page{from, count, false};
        }
        page.signature = true;
        m_pages.push_back(page);
    }

    // Where the rows begin that go over to the next page with the signature, when it does not fit
    // under the last of them: the last employee's rows, with the ones before while they are fewer
    // than two; the last two rows when those employees do not go over whole. Never all of the
    // page's rows (it would be left without any) nor more than the next page holds beside the
    // signature; a page of one row keeps it, and the signature goes over alone.
    static int rowsWithSignature(int firstRow, int count, const std::vector<int> &groupStart,
                                 const std::vector<qreal> &above, qreal room)
    {
        const auto rowsHeight = [&](int from, int to) { return above[size_t(to)] - above[size_t(from)]; };
        if (count - firstRow < 2)
            return count;
        int from = groupStart[size_t(count - 1)];
        while (count - from < 2 && from > firstRow)
            from = groupStart[size_t(from - 1)];
        if (from <= firstRow || rowsHeight(from, count) > room)
            from = std::max(firstRow + 1, count - 2);
        while (from < count - 1 && rowsHeight(from, count) > room)
            ++from;
        return from;
    }

    qreal paintFormHeader()
    {
        const ScheduleHeader &header = m_document.header;
        const qreal width = m_page.width();
        const DocumentFont small = DocumentPage::font(6.5);
        const DocumentFont normal = DocumentPage::font(9);
        const DocumentFont bold = DocumentPage::font(9, true);

        m_page.text(QRectF(width - 90, 0, 90, 10),
                    QStringLiteral("Унифицированная форма № Т-7\nУтверждена постановлением Госкомстата России\n"
                                   "от 05.01.2004 № 1"),
                    small, Qt::AlignRight | Qt::AlignTop);

        // The code box: "Код" over the form's code and the organisation's ОКПО.
        const qreal boxWidth = 26;
        const qreal boxX = width - boxWidth;
        const qreal boxY = 11;
        const qreal boxRow = 5;
        m_page.frame(QRectF(boxX, boxY, boxWidth, boxRow));
        m_page.text(QRectF(boxX, boxY, boxWidth, boxRow), QStringLiteral("Код"), normal, Qt::AlignCenter);
        m_page.frame(QRectF(boxX, boxY + boxRow, boxWidth, boxRow), 0.5);
        m_page.text(QRectF(boxX, boxY + boxRow, boxWidth, boxRow), QStringLiteral("0301020"), bold, Qt::AlignCenter);
        m_page.frame(QRectF(boxX, boxY + 2 * boxRow, boxWidth, boxRow), 0.5);
        m_page.text(QRectF(boxX, boxY + 2 * boxRow, boxWidth, boxRow), header.okpo, normal, Qt::AlignCenter);
        m_page.text(QRectF(boxX - 40, boxY + boxRow, 38, boxRow), QStringLiteral("Форма по ОКУД"), normal,
                    Qt::AlignRight | Qt::AlignVCenter);
        m_page.text(QRectF(boxX - 40, boxY + 2 * boxRow, 38, boxRow), QStringLiteral("по ОКПО"), normal,
                    Qt::AlignRight | Qt::AlignVCenter);

        m_page.blank(0, boxY + boxRow, boxX - 45, header.organisation, QStringLiteral("(наименование организации)"),
                     DocumentPage::font(10, true));

        // The union's opinion and the title on the left, the approval on the right.
        const qreal approvalWidth = 95;
        const qreal approvalX = width - approvalWidth;
        const qreal leftWidth = approvalX - 8;
        const qreal blockY = 31;
        const QString opinionNumber =
            header.unionOpinionNumber.isEmpty() ? QStringLiteral("______") : header.unionOpinionNumber;
        m_page.text(QRectF(0, blockY, std::min(leftWidth, 110.0), 12),
                    QStringLiteral("Мнение выборного органа первичной профсоюзной организации от %1 № %2 учтено")
                        .arg(formDate(header.unionOpinionDate), opinionNumber),
                    normal);

        m_page.text(QRectF(approvalX, blockY - 1, approvalWidth, 5), QStringLiteral("УТВЕРЖДАЮ"), bold);
        qreal y = blockY + 4;
        y += m_page.blank(approvalX, y, approvalWidth, header.approverPosition, QStringLiteral("(должность)"), normal)
             + 1;
        m_page.blank(approvalX, y, 30, QString(), QStringLiteral("(личная подпись)"), normal);
        y += m_page.blank(approvalX + 34, y, approvalWidth - 34, header.approverName,
                          QStringLiteral("(расшифровка подписи)"), normal)
             + 1.5;
        m_page.text(QRectF(approvalX, y, approvalWidth, 5), formDate(header.approvalDate), normal);

        // The title beside the box of the document's number, date and year.
        const qreal titleY = 46;
        const DocumentFont title = DocumentPage::font(13, true);
        const qreal numberBox = 27;
        const qreal boxesWidth = 3 * numberBox;
        const qreal titleWidth = m_page.textWidth(QStringLiteral("ГРАФИК ОТПУСКОВ"), title) + 6;
        const qreal left = std::max(0.0, (leftWidth - titleWidth - boxesWidth) / 2);
        const QStringList captions{QStringLiteral("Номер документа"), QStringLiteral("Дата составления"),
                                   QStringLiteral("На год")};
        const QStringList values{header.documentNumber,
                                 header.drawnUp.isValid() ? formatDate(header.drawnUp) : QString(),
                                 header.planningYear > 0 ? QString::number(header.planningYear) : QString()};
        for (int i = 0; i < 3; ++i) {
            const qreal x = left + titleWidth + i * numberBox;
            m_page.frame(QRectF(x, titleY, numberBox, 5));
            m_page.text(QRectF(x, titleY, numberBox, 5), captions.at(i), small, Qt::AlignCenter);
            m_page.frame(QRectF(x, titleY + 5, numberBox, 6), 0.5);
            m_page.text(QRectF(x, titleY + 5, numberBox, 6), values.at(i), normal, Qt::AlignCenter);
        }
        m_page.text(QRectF(left, titleY + 4, titleWidth, 8), QStringLiteral("ГРАФИК ОТПУСКОВ"), title,
                    Qt::AlignLeft | Qt::AlignVCenter);
        return formHeaderHeight();
    }

    void headingCell(qreal x, qreal y, qreal width, qreal height, const QString &text)
    {
        m_page.frame(QRectF(x, y, width, height), TableLine);
        m_page.text(QRectF(x + CellPadding, y + CellPadding, width - 2 * CellPadding, height - 2 * CellPadding), text,
                    m_headingFont, Qt::AlignCenter);
    }

    qreal paintHeading(qreal top)
    {
        const QStringList &titles = t7ColumnTitles();
        const qreal full = m_levelA + m_levelB + m_levelC;
        for (int c : {0, 1, 2, 3, 9})
            headingCell(m_starts[size_t(c)], top, m_widths[size_t(c)], full, titles.at(c));
        headingCell(m_starts[4], top, span(4, 8), m_levelA, QStringLiteral("ОТПУСК"));
        headingCell(m_starts[4], top + m_levelA, m_widths[4], m_levelB + m_levelC, titles.at(4));
        headingCell(m_starts[5], top + m_levelA, span(5, 6), m_levelB, QStringLiteral("дата"));
        headingCell(m_starts[7], top + m_levelA, span(7, 8), m_levelB, QStringLiteral("перенесение отпуска"));
        for (int c = 5; c <= 8; ++c)
            headingCell(m_starts[size_t(c)], top + m_levelA + m_levelB, m_widths[size_t(c)], m_levelC, titles.at(c));
        for (int c = 0; c < ColumnCount; ++c)
            headingCell(m_starts[size_t(c)], top + full, m_widths[size_t(c)], NumberRowHeight, QString::number(c + 1));
        // The heading's outline is drawn heavier, as on the printed blank.
        m_page.frame(QRectF(0, top, m_tableWidth, m_headingHeight), 0.4);
        return top + m_headingHeight;
    }

    void paintRow(qreal y, const VacationEntry &entry, qreal height)
    {
        QString date, kind;
        const auto cells = rowCells(entry, date, kind);
        for (int c = 0; c < ColumnCount; ++c) {
            const QRectF cell(m_starts[size_t(c)], y, m_widths[size_t(c)], height);
            m_page.frame(cell, TableLine);
            // Numbers and dates centred, the texts from the left; every cell's text at the top, so a
            // row reads on one line.
            const int alignment =
                (c >= 3 && c <= 8 && c != 7) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
            m_page.text(cell.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding), *cells[size_t(c)],
                        m_bodyFont, alignment);
        }
    }

    void paintSignature(qreal y)
    {
        const ScheduleHeader &header = m_document.header;
        const DocumentFont normal = DocumentPage::font(9);
        const qreal width = std::min(m_page.width(), 250.0);
        const qreal caption = m_page.textWidth(QStringLiteral("Руководитель кадровой службы"), normal) + 4;
        const qreal rest = width - caption;
        m_page.text(QRectF(0, y + 1, caption, 10), QStringLiteral("Руководитель кадровой службы"), normal,
                    Qt::AlignLeft | Qt::AlignTop);
        m_page.blank(caption, y, rest * 0.38, header.personnelHeadPosition, QStringLiteral("(должность)"), normal);
        m_page.blank(caption + rest * 0.42, y, rest * 0.22, QString(), QStringLiteral("(личная подпись)"), normal);
        m_page.blank(caption + rest * 0.68, y, rest * 0.32, header.personnelHeadName,
                     QStringLiteral("(расшифровка подписи)"), normal);
    }

    void paintPageNumber(int number)
    {
        const DocumentFont small = DocumentPage::font(7.5);
        m_page.text(QRectF(0, m_page.height() - FooterHeight + 2, m_page.width(), FooterHeight - 2),
                    QStringLiteral("Страница %1 из %2").arg(number).arg(pageCount()), small,
                    Qt::AlignRight | Qt::AlignBottom);
    }

    DocumentPage &m_page;
    const T7Document &m_document;
    DocumentFont m_headingFont;
    DocumentFont m_bodyFont;
    Widths m_widths{};
    Widths m_starts{};
    qreal m_tableWidth = 0;
    qreal m_levelA = 0;
    qreal m_levelB = 0;
    qreal m_levelC = 0;
    qreal m_headingHeight = 0;
    std::vector<qreal> m_rowHeights;
    std::vector<Page> m_pages;
    QHash<QString, TextWidths> m_textWidths;          // of the body's texts
    std::array<QString, ColumnCount> m_previousCells; // of the row measured last, and their heights
    std::array<qreal, ColumnCount> m_previousHeights{};
    std::array<QHash<QString, qreal>, ColumnCount> m_cellHeights; // of the texts that come back
};

} // namespace

QPageLayout t7PageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 12, 10, 10),
                       QPageLayout::Millimeter);
}

int paintT7(PageCanvas &canvas, TextLayouter &layouter, const T7Document &document, const DocumentProgress &progress)
{
    // A vacation begun in the year before is that year's schedule's row. Most schedules have none,
    // and only then are the rows copied without them.
    const auto begunBefore = [](const VacationEntry &entry) { return entry.begunBeforeYear; };
    std::optional<T7Document> thisYear;
    if (std::any_of(document.rows.cbegin(), document.rows.cend(), begunBefore)) {
        thisYear.emplace();
        thisYear->header = document.header;
        thisYear->rows.reserve(document.rows.size());
        for (const VacationEntry &entry : document.rows)
            if (!entry.begunBeforeYear)
                thisYear->rows.append(entry);
    }
    DocumentPage page(canvas, layouter);
    T7Painter t7(page, thisYear ? *thisYear : document);
    t7.paint(progress);
    return t7.pageCount();
}

int paintT7(QPagedPaintDevice &device, const T7Document &document)
{
    QPainter painter(&device);
    PainterCanvas canvas(painter, device);
    TextLayouter layouter;
    return paintT7(canvas, layouter, document);
}

const QStringList &t7ColumnTitles()
{
    static const QStringList titles{
        QStringLiteral("Структурное подразделение"),
        QStringLiteral("Должность (специальность, профессия) по штатному расписанию"),
        QStringLiteral("Фамилия, имя, отчество"),
        QStringLiteral("Табельный номер"),
        QStringLiteral("количество календарных дней"),
        QStringLiteral("запланированная"),
        QStringLiteral("фактическая"),
        QStringLiteral("основание (документ)"),
        QStringLiteral("дата предполагаемого отпуска"),
        QStringLiteral("Примечание"),
    };
    return titles;
}

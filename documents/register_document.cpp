/*
 * Turns the register's entries into rows of text and paints them as a bordered table, page by
 * page. registerDocumentOf fixes the texts, the state included, before painting begins;
 * paintRegister then measures all the rows, notes which row opens each page and only afterwards
 * draws, adding up the same heights in the same order. Measuring and drawing both fetch a row's
 * texts through cellOf, so the two cannot disagree about a cell. Columns, cellOf and RegisterLine
 * are tied together by position alone: a column moved in one has to be moved in the others.
 */
#include "documents/register_document.h"

#include "check/notice_register.h"
#include "documents/document_page.h"
#include "records/text_conversions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Column {
    const char *title;
    qreal width; // in millimetres; the employee's name takes what the others leave
};

// №, Лист, Таб. номер, Ф.И.О., Часть, Начало отпуска, Дней, Вид отпуска, Вручить не позднее,
// Вручено, Состояние, and the employee's own two.
constexpr std::array<Column, 13> Columns{{
    {"№", 10},
    {"Подразделение", 30},
    {"Таб. номер", 15},
    {"Фамилия, имя, отчество", 0},
    {"Часть", 10},
    {"Начало отпуска", 19},
    {"Дней", 10},
    {"Вид отпуска", 28},
    {"Вручить не позднее", 19},
    {"Вручено", 19},
    {"Состояние", 22},
    {"Подпись работника", 22},
    {"Дата ознакомления", 19},
}};

// The document speaks Russian as the form does, whatever the user's language.
QString stateWords(const QString &state)
{
    if (state == QLatin1String("due"))
        return QStringLiteral("к вручению");
    if (state == QLatin1String("overdue"))
        return QStringLiteral("не вручено в срок");
    if (state == QLatin1String("handed"))
        return QStringLiteral("вручено");
    if (state == QLatin1String("late"))
        return QStringLiteral("вручено с опозданием");
    if (state == QLatin1String("void"))
        return QStringLiteral("аннулировано");
    // A state not listed above is printed as it came, so a new one shows untranslated, not as an
    // empty cell.
    return state;
}

QString cellOf(const RegisterLine &line, size_t column)
{
    static const QString none;
    // Counted from 0, the state follows directly on the ten texts below and is the one cell that
    // gets translated.
    if (column == 10)
        return stateWords(line.state);
    const std::array<const QString *, 10> texts{
        &line.number, &line.worksheet, &line.personnelNumber, &line.employee,  &line.part, &line.start,
        &line.days,   &line.kind,      &line.deadline,        &line.handedOver};
    // Columns 11 and 12 have no text in the line and stay empty, for the employee to sign and date
    // by hand.
    return column < texts.size() ? *texts[column] : none;
}

} // namespace

QPageLayout registerPageLayout()
{
    // The margins are left, top, right and bottom, which leaves 267 by 188 mm of the sheet.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 12, 10, 10),
                       QPageLayout::Millimeter);
}

int paintRegister(PageCanvas &canvas, TextLayouter &layouter, const RegisterDocument &document,
                  const DocumentProgress &progress)
{
    DocumentPage page(canvas, layouter);
    const DocumentFont title = DocumentPage::font(12, true);
    const DocumentFont head = DocumentPage::font(7, true);
    const DocumentFont body = DocumentPage::font(8);
    const qreal padding = 1;

    std::array<qreal, Columns.size()> widths{};
    qreal fixed = 0;
    for (size_t c = 0; c < Columns.size(); ++c)
        fixed += Columns[c].width;
    // The fixed columns add up to 223 mm, so on a width of 267 the name gets 44; it is never given
    // less than 30.
    for (size_t c = 0; c < Columns.size(); ++c)
        widths[c] = Columns[c].width > 0 ? Columns[c].width : std::max<qreal>(30, page.width() - fixed);

    // A null line stands for the title row, here and in paintRow. The text is measured at the
    // column's width less the padding on both sides, the same width paintRow gives it; one line's
    // height is the least, so a row of short texts does not collapse.
    const auto rowHeight = [&](const RegisterLine *line, const DocumentFont &font) {
        qreal height = page.lineHeight(font);
        for (size_t c = 0; c < Columns.size(); ++c) {
            const QString text = line ? cellOf(*line, c) : QString::fromUtf8(Columns[c].title);
            height = std::max(height, page.textHeight(text, font, widths[c] - 2 * padding));
        }
        return height + 2 * padding;
    };
    const auto paintRow = [&](qreal y, qreal height, const RegisterLine *line, const DocumentFont &font) {
        qreal x = 0;
        for (size_t c = 0; c < Columns.size(); ++c) {
            const QRectF box(x, y, widths[c], height);
            page.frame(box);
            const QString text = line ? cellOf(*line, c) : QString::fromUtf8(Columns[c].title);
            page.text(box.adjusted(padding, padding, -padding, -padding), text, font,
                      line ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
            x += widths[c];
        }
    };

    // The rows are laid out first, so that every page can say how many there are.
    const qreal headHeight = rowHeight(nullptr, head);
    const qreal titleHeight = 14;
    std::vector<qreal> heights;
    heights.reserve(size_t(document.lines.size()));
    // Holds the index of each page's first row. The 0 put in beforehand gives an empty register
    // one page, with its title and column titles.
    std::vector<qsizetype> pageStarts{0};
    qreal y = titleHeight + headHeight;
    for (qsizetype i = 0; i < document.lines.size(); ++i) {
        const qreal height = rowHeight(&document.lines.at(i), body);
        heights.push_back(height);
        // With 188 mm of height, a 10 mm heading and rows of 8, the first page starts at 24 and
        // holds 20 rows; row 20 opens the second, which starts at 10 and holds 22. The second
        // condition keeps a row taller than a page from being pushed on again, which would leave a
        // page without rows.
        if (y + height > page.height() && i > pageStarts.back()) {
            pageStarts.push_back(i);
            y = headHeight;
        }
        y += height;
    }
    const int pages = int(pageStarts.size());

    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            page.newPage();
        y = 0;
        if (p == 0) {
            QString caption = QStringLiteral("Журнал уведомлений о начале отпуска");
            if (!document.organisation.isEmpty())
                caption = document.organisation + QStringLiteral(" — ") + caption;
            page.text(QRectF(0, 0, page.width(), titleHeight - 4), caption, title, Qt::AlignHCenter | Qt::AlignTop);
            y = titleHeight;
        }
        paintRow(y, headHeight, nullptr, head);
        y += headHeight;
        const qsizetype end = p + 1 < pages ? pageStarts[size_t(p + 1)] : document.lines.size();
        for (qsizetype i = pageStarts[size_t(p)]; i < end; ++i) {
            paintRow(y, heights[size_t(i)], &document.lines.at(i), body);
            y += heights[size_t(i)];
        }
        // Cancelling takes effect between pages, as an exception: the pages painted so far stay on
        // the canvas and no count is returned.
        if (progress && !progress(p + 1, pages))
            throw DocumentCancelled();
    }
    return pages;
}

RegisterDocument registerDocumentOf(const NoticeRegister &reg, const QString &organisation, const QDate &today)
{
    RegisterDocument document;
    document.organisation = organisation;
    const std::vector<NoticeEntry> entries = reg.byNumber();
    // The values fill RegisterLine by position, so they must follow the order of its fields. A
    // notice not handed over gets an empty cell.
    for (const NoticeEntry &e : entries)
        document.lines.append(RegisterLine{
            QString::number(e.number), e.worksheet, e.personnelNumber, e.fullName, QString::number(e.period),
            formatDate(e.start), QString::number(e.days), e.kind, formatDate(e.deadline),
            e.handedOver.isValid() ? formatDate(e.handedOver) : QString(), noticeStateName(noticeState(e, today))});
    return document;
}

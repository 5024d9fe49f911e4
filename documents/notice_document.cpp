#include "documents/notice_document.h"

#include "calendar/notice_deadline.h"
#include "calendar/vacation_kind_table.h"
#include "calendar/working_days.h"

#include "calendar/production_calendar.h"
#include "documents/document_page.h"
#include "documents/painter_canvas.h"
#include "documents/text_layouter.h"
#include "records/text_conversions.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

QDate firstWorkingDayAfter(const ProductionCalendar &calendar, const QDate &end)
{
    if (!end.isValid() || !calendar.calendarStart.isValid())
        return {};
    for (int day = calendar.dayNumber(end) + 1; ProductionCalendar::hasDay(day); ++day) {
        if (day < 1)
            return {};
        const int kind = calendar.dayKinds[size_t(day)];
        if (kind == DayKind::Working || kind == DayKind::Shortened)
            return calendar.dateOf(day);
    }
    return {};
}

QString dateOrDash(const QDate &date)
{
    return date.isValid() ? formatDate(date) : QStringLiteral("—");
}

// "28 календарных дней", "21 календарный день", "3 календарных дня".
QString calendarDays(const QString &count)
{
    int days = 0;
    if (!tryParseInteger(count, days))
        return count.isEmpty() ? QStringLiteral("— календарных дней") : count + QStringLiteral(" календарных дней");
    const int tens = days % 100;
    const int ones = days % 10;
    if (tens >= 11 && tens <= 14)
        return QStringLiteral("%1 календарных дней").arg(days);
    if (ones == 1)
        return QStringLiteral("%1 календарный день").arg(days);
    if (ones >= 2 && ones <= 4)
        return QStringLiteral("%1 календарных дня").arg(days);
    return QStringLiteral("%1 календарных дней").arg(days);
}

// «графику отпусков № 13 от 10.12.2026 на 2027 год», as much of it as the worksheet's heading says.
QString scheduleWords(const ScheduleCitation &citation, int planningYear)
{
    QString words = QStringLiteral("графику отпусков");
    if (!citation.number.isEmpty())
        words += QStringLiteral(" № %1").arg(citation.number);
    if (citation.date.isValid())
        words += QStringLiteral(" от %1").arg(formatDate(citation.date));
    return words + QStringLiteral(" на %1 год").arg(planningYear);
}

// The widest word of the texts, for a block that must hold each of them whole.
qreal widestWord(const DocumentPage &page, const QStringList &texts, const DocumentFont &font)
{
    qreal widest = 0;
    for (const QString &text : texts) {
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, page.textWidth(word, font));
    }
    return widest;
}

void paintNotice(DocumentPage &page, const NoticeDocument &document, const Notice &notice)
{
    const ScheduleHeader &header = document.header;
    const VacationEntry &vacation = notice.vacation;
    const qreal width = page.width();
    const DocumentFont normal = DocumentPage::font(11);
    const DocumentFont bold = DocumentPage::font(11, true);
    const DocumentFont title = DocumentPage::font(14, true);
    const DocumentFont small = DocumentPage::font(7);

    const qreal organisationWidth = 80;
    const qreal organisationHeight =
        page.blank(0, 0, organisationWidth, header.organisation, QStringLiteral("(наименование организации)"), bold);

    // The addressee, top right, as a letter within the organisation has it; a word longer than the
    // block (a double surname) widens it, under the organisation's blank when it would reach it.
    const QStringList addressee{vacation.position, vacation.department, vacation.fullName,
                                QStringLiteral("табельный номер %1").arg(vacation.personnelNumber)};
    const qreal addresseeWidth = std::min(width, std::max({85.0, widestWord(page, addressee, normal) + 1,
                                                           widestWord(page, {vacation.fullName}, bold) + 1}));
    const qreal rightX = width - addresseeWidth;
    qreal y = rightX < organisationWidth + 2 ? organisationHeight + 3 : 0;
    for (const QString &line : addressee) {
        if (line.isEmpty())
            continue;
        const DocumentFont &font = &line == &addressee.at(2) ? bold : normal;
        const qreal height = page.textHeight(line, font, addresseeWidth);
        page.text(QRectF(rightX, y, addresseeWidth, height), line, font);
        y += height + 0.5;
    }

    y = std::max(y, 20.0) + 14;
    page.text(QRectF(0, y, width, 8), QStringLiteral("УВЕДОМЛЕНИЕ"), title, Qt::AlignHCenter | Qt::AlignTop);
    y += 8;
    page.text(QRectF(0, y, width, 6), QStringLiteral("о времени начала отпуска"), bold,
              Qt::AlignHCenter | Qt::AlignTop);
    y += 8;
    // The notice's own date and number, written in by hand when it is registered.
    page.text(QRectF(0, y, width, 6), formDate(QDate()) + QStringLiteral("  № ______"), normal,
              Qt::AlignHCenter | Qt::AlignTop);
    y += 14;

    // Each notice names the schedule of its own worksheet.
    const auto cited = document.schedules.find(vacation.sheetIndex);
    const QString schedule =
        scheduleWords(cited != document.schedules.end() ? cited->second : ScheduleCitation{}, header.planningYear);
    const QString body =
        QStringLiteral("В соответствии с частью третьей статьи 123 Трудового кодекса Российской Федерации "
                       "уведомляем Вас о том, что согласно %1 Вам предоставляется %2 продолжительностью %3 "
                       "с %4 по %5 включительно.")
            .arg(schedule, kindFullName(vacation.kind), calendarDays(vacation.dayCount), dateOrDash(vacation.start),
                 dateOrDash(vacation.end));
    const qreal bodyHeight = page.textHeight(body, normal, width);
    page.text(QRectF(0, y, width, bodyHeight), QStringLiteral("\u2003") + body, normal, Qt::AlignLeft | Qt::AlignTop);
    y += bodyHeight + 8;

    // The facts again as a table, for the eye.
    const QStringList captions{QStringLiteral("Вид отпуска"), QStringLiteral("Дата начала"),
                               QStringLiteral("Дата окончания"), QStringLiteral("Количество календарных дней"),
                               QStringLiteral("Дата выхода на работу")};
    const QStringList values{vacation.kind.isEmpty() ? QStringLiteral("—") : vacation.kind, dateOrDash(vacation.start),
                             dateOrDash(vacation.end),
                             vacation.dayCount.isEmpty() ? QStringLiteral("—") : vacation.dayCount,
                             dateOrDash(notice.returnToWork)};
    const qreal captionWidth = 75;
    const qreal valueWidth = 55;
    const qreal rowHeight = 7;
    for (int i = 0; i < captions.size(); ++i) {
        const QRectF caption(0, y, captionWidth, rowHeight);
        const QRectF value(captionWidth, y, valueWidth, rowHeight);
        page.frame(caption);
        page.frame(value);
        page.text(caption.adjusted(2, 0, -2, 0), captions.at(i), normal, Qt::AlignLeft | Qt::AlignVCenter);
        page.text(value.adjusted(2, 0, -2, 0), values.at(i), i == 1 ? bold : normal,
                  Qt::AlignHCenter | Qt::AlignVCenter);
        y += rowHeight;
    }
    y += 8;
    const QString handOver = QStringLiteral("Уведомление вручается не позднее %1, за две недели до начала отпуска.")
                                 .arg(dateOrDash(notice.handOverBy));
    const qreal handOverHeight = page.textHeight(handOver, normal, width);
    page.text(QRectF(0, y, width, handOverHeight), handOver, normal);
    y += handOverHeight + 16;

    // The signatory: the position the worksheet's signature line gives, else the form's caption.
    const QString signatory = header.personnelHeadPosition.isEmpty() ? QStringLiteral("Руководитель кадровой службы")
                                                                     : header.personnelHeadPosition;
    const qreal signatoryWidth = 70;
    const qreal signatoryHeight = std::max(12.0, page.textHeight(signatory, normal, signatoryWidth) + 1);
    // The blanks' lines under the position's last line.
    const qreal signY = y + signatoryHeight - 12;
    page.text(QRectF(0, y + 1, signatoryWidth, signatoryHeight), signatory, normal);
    const qreal signX = 72;
    page.blank(signX, signY, 35, QString(), QStringLiteral("(личная подпись)"), normal);
    page.blank(signX + 40, signY, width - signX - 40, header.personnelHeadName, QStringLiteral("(расшифровка подписи)"),
               normal);
    y = signY + 24;

    page.text(QRectF(0, y, width, 6), QStringLiteral("С уведомлением ознакомлен(а):"), normal);
    y += 9;
    // The employee's name whole: a name longer than its blank takes the line up to the page's edge,
    // wrapped at its spaces when longer still, and the date goes under it.
    const qreal nameX = 45;
    const qreal dateX = 115;
    const bool nameFits = page.textWidth(vacation.fullName, normal) + 1 <= dateX - 5 - nameX;
    const qreal nameWidth = nameFits ? dateX - 5 - nameX : width - nameX;
    const qreal lineHeight = page.lineHeight(normal);
    const qreal nameHeight = std::max(lineHeight, page.textHeight(vacation.fullName, normal, nameWidth));
    const qreal nameLine = y + nameHeight - lineHeight; // where the one-line blanks beside it stand
    page.blank(0, nameLine, 40, QString(), QStringLiteral("(личная подпись)"), normal);
    const qreal nameUsed =
        page.blank(nameX, y, nameWidth, vacation.fullName, QStringLiteral("(расшифровка подписи)"), normal);
    const qreal dateY = nameFits ? nameLine : y + nameUsed + 5;
    page.text(QRectF(dateX, dateY, width - dateX, lineHeight), formDate(QDate()), normal,
              Qt::AlignRight | Qt::AlignBottom);
    page.text(QRectF(dateX, dateY + lineHeight + 0.3, width - dateX, 4), QStringLiteral("(дата ознакомления)"), small,
              Qt::AlignRight | Qt::AlignTop);
}

void completeNotice(Notice &notice, const QDate &today, const ProductionCalendar &calendar)
{
    // A moved vacation's notice is of its new start.
    notice.vacation.end = notice.vacation.announcedEnd();
    notice.vacation.start = notice.vacation.announcedStart();
    const WorkingDays days(calendar);
    notice.handOverBy = noticeDeadline(days.firstCountedDay(notice.vacation.start), days);
    notice.returnToWork = firstWorkingDayAfter(calendar, notice.vacation.end);
    notice.late = today.isValid() && today > notice.handOverBy;
}

bool startsIn(const VacationEntry &vacation, const QDate &from, const QDate &to)
{
    const QDate start = vacation.announcedStart();
    return start.isValid() && start >= from && start <= to;
}

void sortByStart(QList<Notice> &notices)
{
    // The order is found on the indices and the notices then moved along its cycles: a stable sort
    // of the notices themselves would borrow a buffer of half a year of a large company's notices.
    std::vector<qsizetype> order(size_t(notices.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&notices](qsizetype a, qsizetype b) {
        return notices.at(a).vacation.start < notices.at(b).vacation.start;
    });
    // Position i receives the notice at order[i]; each cycle is walked once, marked by order[i] == i.
    for (qsizetype i = 0; i < notices.size(); ++i) {
        if (order[size_t(i)] == i)
            continue;
        Notice held = std::move(notices[i]);
        qsizetype to = i;
        for (;;) {
            const qsizetype from = order[size_t(to)];
            order[size_t(to)] = to;
            if (from == i) {
                notices[to] = std::move(held);
                break;
            }
            notices[to] = std::move(notices[from]);
            to = from;
        }
    }
}

} // namespace

NoticeSpan defaultNoticeSpan(const QDate &today)
{
    return {today, today.addMonths(2)};
}

QList<Notice> selectNotices(const QList<VacationEntry> &vacations, const QDate &from, const QDate &to,
                            const QDate &today, const ProductionCalendar &calendar)
{
    QList<Notice> notices;
    for (const VacationEntry &vacation : vacations) {
        if (!startsIn(vacation, from, to))
            continue;
        Notice notice;
        notice.vacation = vacation;
        completeNotice(notice, today, calendar);
        notices.append(notice);
    }
    sortByStart(notices);
    return notices;
}

QList<Notice> selectNotices(QList<VacationEntry> &&vacations, const QDate &from, const QDate &to, const QDate &today,
                            const ProductionCalendar &calendar)
{
    // Reserved at once: a list grown by doubling would hold two copies of itself for a moment.
    QList<Notice> notices;
    notices.reserve(std::count_if(vacations.cbegin(), vacations.cend(),
                                  [&](const VacationEntry &vacation) { return startsIn(vacation, from, to); }));
    for (VacationEntry &vacation : vacations) {
        if (!startsIn(vacation, from, to))
            continue;
        Notice notice;
        notice.vacation = std::move(vacation);
        completeNotice(notice, today, calendar);
        notices.append(std::move(notice));
    }
    vacations = {}; // a year of a large company's vacations: gone before the notices are sorted
    sortByStart(notices);
    return notices;
}

NoticeSelection::NoticeSelection(const QDate &from, const QDate &to, const QDate &today,
                                 const ProductionCalendar &calendar)
    : m_from(from), m_to(to), m_today(today), m_calendar(calendar)
{}

void NoticeSelection::add(VacationEntry &&vacation)
{
    if (!startsIn(vacation, m_from, m_to))
        return;
    Notice notice;
    notice.vacation = std::move(vacation);
    completeNotice(notice, m_today, m_calendar);
    m_notices.append(std::move(notice));
}

QList<Notice> NoticeSelection::takeNotices()
{
    QList<Notice> notices = std::move(m_notices);
    m_notices = {};
    sortByStart(notices);
    return notices;
}

QPageLayout noticePageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 20, 15, 20),
                       QPageLayout::Millimeter);
}

int paintNotices(PageCanvas &canvas, TextLayouter &layouter, const NoticeDocument &document,
                 const DocumentProgress &progress)
{
    DocumentPage page(canvas, layouter);
    if (document.notices.isEmpty()) {
        page.text(QRectF(0, 0, page.width(), 20), QStringLiteral("Нет отпусков, начинающихся в выбранный период."),
                  DocumentPage::font(11));
        return 1;
    }
    const int count = int(document.notices.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            page.newPage();
        paintNotice(page, document, document.notices.at(i));
        if (progress && !progress(i + 1, count))
            throw DocumentCancelled();
    }
    return count;
}

int paintNotices(QPagedPaintDevice &device, const NoticeDocument &document)
{
    QPainter painter(&device);
    PainterCanvas canvas(painter, device);
    TextLayouter layouter;
    return paintNotices(canvas, layouter, document);
}

// The employees' notices of their vacations: one page per vacation starting in a span, to be handed
// over at least two weeks before the start, with lines for the employee's signature and date.
#pragma once

#include "documents/document_progress.h"
#include "documents/schedule_header.h"
#include "documents/vacation_entries.h"

#include <QPageLayout>

class PageCanvas;
class ProductionCalendar;
class QPagedPaintDevice;
class TextLayouter;

struct Notice {
    VacationEntry vacation;
    QDate handOverBy;   // noticeDeadline of its first day that counts
    QDate returnToWork; // the first working day after the end, invalid beyond the calendar
    bool late = false;  // today is already past handOverBy
};
Q_DECLARE_TYPEINFO(Notice, Q_RELOCATABLE_TYPE);

// The default span: from today to the same day two months on.
struct NoticeSpan {
    QDate from;
    QDate to;
};
NoticeSpan defaultNoticeSpan(const QDate &today);

// The vacations whose start lies in [from, to], by start date, then in the list's order.
QList<Notice> selectNotices(const QList<VacationEntry> &vacations, const QDate &from, const QDate &to,
                            const QDate &today, const ProductionCalendar &calendar);
// The same taking the vacations over, so that a year of them is not held twice.
QList<Notice> selectNotices(QList<VacationEntry> &&vacations, const QDate &from, const QDate &to, const QDate &today,
                            const ProductionCalendar &calendar);

// selectNotices a vacation at a time, as a load hands them over: a year of a large company's
// vacations is never held beside its notices.
class NoticeSelection {
public:
    NoticeSelection(const QDate &from, const QDate &to, const QDate &today, const ProductionCalendar &calendar);
    void add(VacationEntry &&vacation);
    QList<Notice> takeNotices(); // by start date, then in the order added

private:
    QDate m_from;
    QDate m_to;
    QDate m_today;
    const ProductionCalendar &m_calendar;
    QList<Notice> m_notices;
};

struct NoticeDocument {
    ScheduleHeader header; // the organisation, the planning year, the head of the personnel service
    QList<Notice> notices;
    // The schedule each worksheet's notices name, by sheet index (scheduleCitations); a notice of a
    // worksheet not in it names the schedule by its year alone.
    std::map<int, ScheduleCitation> schedules;
};

// Portrait A4.
QPageLayout noticePageLayout();

// One page per notice; a document without notices gives one page saying so. Returns the page count.
int paintNotices(QPagedPaintDevice &device, const NoticeDocument &document);
// The same onto any canvas, telling progress after each page (DocumentCancelled when it says stop).
int paintNotices(PageCanvas &canvas, TextLayouter &layouter, const NoticeDocument &document,
                 const DocumentProgress &progress = {});

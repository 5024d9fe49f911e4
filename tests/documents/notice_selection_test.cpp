// Which vacations get a notice for a span, by when each must be handed over, which are late.
#include "document_fixture.h"

#include "calendar/calendar_documents.h"
#include "documents/notice_document.h"
#include "calendar/notice_deadline.h"

#include <algorithm>
#include <utility>

namespace {

VacationEntry vacation(const QString &name, const QDate &start, const QDate &end)
{
    VacationEntry entry;
    entry.fullName = name;
    entry.start = start;
    entry.end = end;
    return entry;
}

TEST(NoticeSelection, TheVacationsStartingInTheSpanByStart)
{
    const QList<VacationEntry> vacations{
        vacation("before", QDate(2013, 1, 31), QDate(2013, 2, 13)),
        vacation("last day", QDate(2013, 2, 28), QDate(2013, 3, 13)),
        vacation("first day", QDate(2013, 2, 1), QDate(2013, 2, 14)),
        vacation("no start", QDate(), QDate()),
        vacation("after", QDate(2013, 3, 1), QDate(2013, 3, 14)),
        vacation("same start, later in the list", QDate(2013, 2, 1), QDate(2013, 2, 7)),
    };
    const QList<Notice> notices =
        selectNotices(vacations, QDate(2013, 2, 1), QDate(2013, 2, 28), QDate(2013, 1, 18), calendar2013());
    QStringList names;
    for (const Notice &notice : notices)
        names.append(notice.vacation.fullName);
    EXPECT_EQ(names, (QStringList{"first day", "same start, later in the list", "last day"}));
    EXPECT_EQ(notices.at(0).handOverBy, QDate(2013, 1, 18));
    EXPECT_EQ(notices.at(2).handOverBy, QDate(2013, 2, 14));

    // The same a vacation at a time, as the command line's load hands them over.
    NoticeSelection selection(QDate(2013, 2, 1), QDate(2013, 2, 28), QDate(2013, 1, 18), calendar2013());
    for (VacationEntry entry : vacations)
        selection.add(std::move(entry));
    const QList<Notice> added = selection.takeNotices();
    ASSERT_EQ(added.size(), notices.size());
    for (qsizetype i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added.at(i).vacation.fullName, notices.at(i).vacation.fullName);
        EXPECT_EQ(added.at(i).handOverBy, notices.at(i).handOverBy);
        EXPECT_EQ(added.at(i).returnToWork, notices.at(i).returnToWork);
    }
}

TEST(NoticeSelection, ManyStartsInAnyOrderSortStablyByStart)
{
    // Starts scattered over the year with many alike, so that the order is a mix of long and short
    // cycles and of ties that must keep the list's order.
    QList<VacationEntry> vacations;
    for (int i = 0; i < 500; ++i) {
        const QDate start = QDate(2013, 1, 1).addDays((i * 37) % 97);
        vacations.append(vacation(QString::number(i), start, start.addDays(13)));
    }
    QList<VacationEntry> expected = vacations;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const VacationEntry &a, const VacationEntry &b) { return a.start < b.start; });
    const QList<Notice> notices =
        selectNotices(vacations, QDate(2013, 1, 1), QDate(2013, 12, 31), QDate(2012, 12, 1), calendar2013());
    ASSERT_EQ(notices.size(), expected.size());
    for (qsizetype i = 0; i < notices.size(); ++i)
        ASSERT_EQ(notices.at(i).vacation.fullName, expected.at(i).fullName) << i;
}

TEST(NoticeSelection, LateOnceTodayIsPastTheHandOverDate)
{
    struct Case {
        QDate today;
        bool late;
    };
    const QDate start(2013, 2, 15); // hand over by 1 February
    for (const Case &c : {Case{QDate(2013, 1, 31), false}, Case{QDate(2013, 2, 1), false},
                          Case{QDate(2013, 2, 2), true}, Case{QDate(2013, 2, 20), true}}) {
        const QList<Notice> notices =
            selectNotices({vacation("x", start, start.addDays(13))}, start, start, c.today, calendar2013());
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices.at(0).handOverBy, QDate(2013, 2, 1));
        EXPECT_EQ(notices.at(0).late, c.late) << c.today.toString().toStdString();
    }
}

TEST(NoticeSelection, BackToWorkOnTheFirstWorkingDayAfterTheEnd)
{
    struct Case {
        QDate end;
        QDate back;
    };
    const Case cases[] = {
        {QDate(2013, 2, 14), QDate(2013, 2, 15)}, // a Thursday: the next day
        {QDate(2013, 2, 15), QDate(2013, 2, 18)}, // a Friday: Monday
        {QDate(2013, 3, 7), QDate(2013, 3, 11)},  // 8 March and the weekend after it
        {QDate(), QDate()},                       // no end known
    };
    for (const Case &c : cases) {
        const QList<Notice> notices = selectNotices({vacation("x", QDate(2013, 2, 1), c.end)}, QDate(2013, 1, 1),
                                                    QDate(2013, 12, 31), QDate(2013, 1, 1), calendar2013());
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices.at(0).returnToWork, c.back) << c.end.toString().toStdString();
    }
}

// Two weeks before the start, or the last working day before that when it is a day off of the
// planning year's calendar; beyond the calendar, the last weekday.
TEST(NoticeSelection, HandedOverByTheLastWorkingDayTwoWeeksBefore)
{
    ProductionCalendar calendar2027;
    calendar2027.build(2027, CalendarDocuments().document(2027));
    struct Case {
        const char *name;
        const ProductionCalendar &calendar;
        QDate start;
        QDate deadline;
    };
    const Case cases[] = {
        {"a Friday stays", calendar2013(), QDate(2013, 2, 15), QDate(2013, 2, 1)},
        {"a Saturday: the Friday before", calendar2013(), QDate(2013, 3, 16), QDate(2013, 3, 1)},
        {"a Sunday: the Friday before", calendar2013(), QDate(2013, 3, 17), QDate(2013, 3, 1)},
        {"23.02 on a Saturday: the shortened Friday before", calendar2013(), QDate(2013, 3, 9), QDate(2013, 2, 22)},
        // 2027 moves the Monday's work onto the Saturday before.
        {"23.02 on a Tuesday after a transferred day off: the working Saturday", calendar2027, QDate(2027, 3, 9),
         QDate(2027, 2, 20)},
        {"a transferred day off, more of them and 1 May: 30 April", calendar2013(), QDate(2013, 5, 17),
         QDate(2013, 4, 30)},
        {"the January holidays: the last day of the year before", calendar2013(), QDate(2013, 1, 22),
         QDate(2012, 12, 31)},
        {"before the calendar, a Sunday: the Friday before", calendar2013(), QDate(2013, 1, 13), QDate(2012, 12, 28)},
    };
    for (const Case &c : cases) {
        const WorkingDays days(c.calendar);
        EXPECT_EQ(noticeDeadline(days.firstCountedDay(c.start), days), c.deadline) << c.name;
        const QList<Notice> notices = selectNotices({vacation("x", c.start, c.start.addDays(13))}, c.start, c.start,
                                                    QDate(2012, 1, 1), c.calendar);
        ASSERT_EQ(notices.size(), 1) << c.name;
        EXPECT_EQ(notices.at(0).handOverBy, c.deadline) << c.name;
    }
    EXPECT_FALSE(noticeDeadline(QDate(), WorkingDays(calendar2013())).isValid());

    // Late once today is past the day moved back to, though not yet past the start less 14 days.
    const QList<Notice> saturday =
        selectNotices({vacation("x", QDate(2013, 3, 16), QDate(2013, 3, 29))}, QDate(2013, 3, 16), QDate(2013, 3, 16),
                      QDate(2013, 3, 2), calendar2013());
    ASSERT_EQ(saturday.size(), 1);
    EXPECT_TRUE(saturday.at(0).late);
}

TEST(NoticeSelection, TheDefaultSpanIsTheNextTwoMonths)
{
    const NoticeSpan span = defaultNoticeSpan(QDate(2013, 12, 31));
    EXPECT_EQ(span.from, QDate(2013, 12, 31));
    EXPECT_EQ(span.to, QDate(2014, 2, 28));
}

} // namespace

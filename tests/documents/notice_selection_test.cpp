// Which vacations get a notice for a span, by when each must be handed over, which are late.
#include "document_fixture.h"

#include "documents/notice_document.h"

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
}

TEST(NoticeSelection, LateOnceTodayIsPastTheHandOverDate)
{
    struct Case {
        QDate today;
        bool late;
    };
    const QDate start(2013, 2, 15);  // hand over by 1 February
    for (const Case &c : {Case{QDate(2013, 1, 31), false}, Case{QDate(2013, 2, 1), false},
                          Case{QDate(2013, 2, 2), true}, Case{QDate(2013, 2, 20), true}}) {
        const QList<Notice> notices = selectNotices({vacation("x", start, start.addDays(13))}, start, start, c.today,
                                                    calendar2013());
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
        {QDate(2013, 2, 14), QDate(2013, 2, 15)},  // a Thursday: the next day
        {QDate(2013, 2, 15), QDate(2013, 2, 18)},  // a Friday: Monday
        {QDate(2013, 3, 7), QDate(2013, 3, 11)},   // 8 March and the weekend after it
        {QDate(), QDate()},                        // no end known
    };
    for (const Case &c : cases) {
        const QList<Notice> notices =
            selectNotices({vacation("x", QDate(2013, 2, 1), c.end)}, QDate(2013, 1, 1), QDate(2013, 12, 31),
                          QDate(2013, 1, 1), calendar2013());
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices.at(0).returnToWork, c.back) << c.end.toString().toStdString();
    }
}

TEST(NoticeSelection, TheDefaultSpanIsTheNextTwoMonths)
{
    const NoticeSpan span = defaultNoticeSpan(QDate(2013, 12, 31));
    EXPECT_EQ(span.from, QDate(2013, 12, 31));
    EXPECT_EQ(span.to, QDate(2014, 2, 28));
}

} // namespace

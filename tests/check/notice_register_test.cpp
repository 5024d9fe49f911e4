// Notices and their register: the deadline two weeks before the first day that counts, moved back
// off days off; the states on a given day; the register kept up with a schedule whose parts move;
// and its worksheet's rows and its TSV read back as they were written.
#include "calendar/part_move.h"
#include "calendar/schedule_row_fixture.h"
#include "calendar/notice_deadline.h"
#include "check/notice_findings.h"
#include "check/notice_register.h"
#include "check/notice_register_sheet.h"
#include "check/notice_register_tsv.h"
#include "records/core_error.h"
#include "support/qstring_printer.h"
#include "support/russian_translation.h"

#include <gtest/gtest.h>

namespace {

TEST(NoticeDeadline, TwoWeeksBeforeOnAWorkingDay)
{
    const WorkingDays days = workingDaysOf(2027);
    const struct {
        const char *name;
        QDate start;
        QDate deadline;
    } cases[] = {
        {"on a working day", day("01.03.2027"), day("15.02.2027")},
        {"falling on a Saturday", day("27.02.2027"), day("12.02.2027")},
        {"falling on a Sunday", day("28.02.2027"), day("12.02.2027")},
        // 23 February is a holiday, Monday 22 February a day off for the Saturday 20th worked.
        {"falling on 23 February", day("09.03.2027"), day("20.02.2027")},
        {"falling on the Saturday worked", day("06.03.2027"), day("20.02.2027")},
        {"a start on 1 January counts from 9 January, in December of the year before", day("01.01.2027"),
         day("25.12.2026")},
        {"no start", QDate(), QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The two calls go in this order: noticeDeadline() is given the first day that counts, not
        // the start as planned. An invalid date passes through both and stays invalid.
        EXPECT_EQ(noticeDeadline(days.firstCountedDay(c.start), days), c.deadline);
    }
}

// Works backwards from the deadline: the start is put 14 days after it, so 15.02.2027 stands for a
// vacation from 01.03.2027. An invalid `handed` means that the notice has not been handed over.
// The personnel number, the kind and the replacing notice keep their defaults.
NoticeEntry entry(int number, const QDate &deadline, const QDate &handed = {}, bool isVoid = false)
{
    NoticeEntry e;
    e.number = number;
    e.worksheet = QStringLiteral("Склад");
    e.fullName = QStringLiteral("Иванов И.И.");
    e.period = 1;
    e.start = deadline.addDays(14);
    e.days = 14;
    e.deadline = deadline;
    e.handedOver = handed;
    e.isVoid = isVoid;
    return e;
}

TEST(NoticeRegister, TheStatesOnAGivenDay)
{
    const QDate deadline = day("15.02.2027");
    // The deadline itself is still in time, both for a notice waiting and for one handed over.
    // Once there is a handing-over date, it is what is held against the deadline, and `today` no
    // longer matters: handed over on 15.02 stays Handed on 01.03. A void notice is Void even when
    // it was handed over late.
    const struct {
        const char *name;
        NoticeEntry notice;
        QDate today;
        NoticeState state;
    } cases[] = {
        {"due before its deadline", entry(1, deadline), day("14.02.2027"), NoticeState::Due},
        {"due on its deadline", entry(1, deadline), deadline, NoticeState::Due},
        {"overdue the day after", entry(1, deadline), day("16.02.2027"), NoticeState::Overdue},
        {"handed over on its deadline", entry(1, deadline, deadline), day("01.03.2027"), NoticeState::Handed},
        {"handed over the day after", entry(1, deadline, day("16.02.2027")), day("16.02.2027"), NoticeState::Late},
        {"void whatever its dates", entry(1, deadline, day("16.02.2027"), true), day("16.02.2027"), NoticeState::Void},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(noticeState(c.notice, c.today), c.state);
    }
    EXPECT_EQ(noticeStateName(NoticeState::Overdue), "overdue");
    EXPECT_EQ(noticeStateWords(NoticeState::Late), "handed over late");
}

// The worksheet has the name that entry() writes, so hand-made notices and the rows of this
// schedule agree on it.
Schedule scheduleOf(std::vector<ScheduleRow> rows)
{
    Worksheet sheet;
    sheet.name = QStringLiteral("Склад");
    sheet.rows = std::move(rows);
    Schedule schedule;
    schedule.worksheets.push_back(std::move(sheet));
    return schedule;
}

TEST(NoticeRegister, WhoNeedsANotice)
{
    const WorkingDays days = workingDaysOf(2027);
    // Days and a period but no name: there is nobody to give a notice to.
    ScheduleRow nobody;
    nobody.part(1).days = QStringLiteral("14");
    nobody.part(1).period = QStringLiteral("01.06.2027");
    const Schedule schedule = scheduleOf({
        employeeRow({{"28", "24.12.2026"}, {"7", "12.08.2027", "Ненорм"}}, QStringLiteral("Назарова Н.Н."), "1"),
        employeeRow({{"", "05.02.2027"}, {"0", "01.03.2027"}, {"14", "02.01.2028"}}, QStringLiteral("Мельникова М.М."),
                    "2"),
        employeeRow({{"14", "01.12.2027", "Основной", "", "Приказ № 1", "10.01.2028"}, {"14", "01.01.2027"}},
                    QStringLiteral("Петров П.П."), "3"),
        nobody,
    });
    std::vector<std::pair<int, QDate>> found;
    // Row and part are packed into one number: 2 is part 2 of row 0, 21 is part 1 of row 2. The
    // subjects come in the order of rows and parts, not of dates, since 12.08.2027 stands before
    // 09.01.2027; the numbering by start is left to reconcile().
    for (const NoticeSubject &s : noticeSubjects(schedule, days))
        found.emplace_back(s.row.row * 10 + s.period, s.start);
    // Not the vacation begun in the year before, nor one of the next year, nor a line that is no
    // vacation; the move into the next year by its new start, the one on 1 January from the 9th.
    EXPECT_EQ(found, (std::vector<std::pair<int, QDate>>{
                         {2, day("12.08.2027")}, {21, day("10.01.2028")}, {22, day("09.01.2027")}}));
}

TEST(NoticeRegister, FollowsTheScheduleAsItsPartsMove)
{
    const WorkingDays days = workingDaysOf(2027);
    Schedule schedule = scheduleOf({
        employeeRow({{"14", "01.06.2027"}, {"14", "01.09.2027"}}, QStringLiteral("Иванов И.И."), "117"),
        employeeRow({{"28", "15.03.2027"}}, QStringLiteral("Петрова А.А."), "118"),
    });
    NoticeRegister reg;
    // The notices get their numbers here, by start: 15.03 is No. 1, 01.06 is No. 2 and 01.09 is
    // No. 3, although the employee with the two later ones is on the first row.
    reg.reconcile(noticeSubjects(schedule, days), days);
    ASSERT_EQ(reg.entries.size(), 3u);
    EXPECT_EQ(reg.entry(1)->fullName, "Петрова А.А.") << "numbered in the order the vacations start";
    EXPECT_EQ(reg.entry(3)->start, day("01.09.2027"));
    EXPECT_EQ(reg.entry(3)->deadline, day("18.08.2027"));
    // The second date is today, which the day of handing over may not pass.
    reg.recordHandedOver(3, day("10.08.2027"), day("10.08.2027"));

    NoticeRegister same = reg;
    same.reconcile(noticeSubjects(schedule, days), days);
    EXPECT_EQ(same, reg) << "a schedule that did not change keeps its register";

    // Part 2 moves: its notice, already handed over, is void and replaced by a new one.
    movePart(schedule.worksheets[0].rows[0], 2,
             {day("01.10.2027"), 0, {TransferBasis::Kind::EmployeeRequest, QStringLiteral("5"), day("15.08.2027")}},
             days);
    // Moving a part changes the schedule alone; the register learns of it at the next reconcile().
    // The old notice stays with its date of handing over, as a record of what the employee was
    // given, and points to the new one.
    reg.reconcile(noticeSubjects(schedule, days), days);
    ASSERT_EQ(reg.entries.size(), 4u);
    EXPECT_TRUE(reg.entry(3)->isVoid);
    EXPECT_EQ(reg.entry(3)->replacedBy, 4);
    EXPECT_EQ(reg.entry(3)->handedOver, day("10.08.2027"));
    EXPECT_EQ(reg.entry(4)->start, day("01.10.2027"));
    EXPECT_EQ(reg.entry(4)->period, 2);
    EXPECT_FALSE(reg.entry(4)->isVoid);

    // Part 1 moves in part: the days that stay are a new vacation of their own and get a notice too.
    movePart(schedule.worksheets[0].rows[0], 1,
             {day("01.11.2027"), 4, {TransferBasis::Kind::Order, QStringLiteral("7"), day("01.05.2027")}}, days);
    // Four of the 14 days go to 01.11 and ten stay as a new part 3. Both need a notice, numbered
    // by start again: No. 5 for the ten days and No. 6 for the four. The old notice points to No.
    // 6, the one for the same part 1, and not to No. 5, which keeps the old start.
    reg.reconcile(noticeSubjects(schedule, days), days);
    EXPECT_TRUE(reg.entry(2)->isVoid);
    EXPECT_EQ(reg.entry(5)->period, 3) << "the rest, from the planned start";
    EXPECT_EQ(reg.entry(5)->days, 10);
    EXPECT_EQ(reg.entry(2)->replacedBy, 6);
    EXPECT_EQ(reg.entry(6)->start, day("01.11.2027"));

    // An employee gone from the schedule leaves his notices void, replaced by nothing.
    schedule.worksheets[0].rows.erase(schedule.worksheets[0].rows.begin() + 1);
    reg.reconcile(noticeSubjects(schedule, days), days);
    EXPECT_TRUE(reg.entry(1)->isVoid);
    EXPECT_EQ(reg.entry(1)->replacedBy, 0);
    // Void notices keep their numbers, so the next one follows the highest given and none is used
    // twice.
    EXPECT_EQ(reg.nextNumber(), 7);
}

TEST(NoticeRegister, ThousandsOfRowsOfOneNameInOnePass)
{
    // Namesakes without personnel numbers are one employee to the register: their notices pair up
    // in order, and the lookups stay as cheap as what they find.
    const WorkingDays days = workingDaysOf(2027);
    // Two parts on each of 30000 rows make the 60000 notices expected below.
    std::vector<ScheduleRow> rows(
        30000, employeeRow({{"14", "01.06.2027"}, {"14", "01.09.2027"}}, QStringLiteral("Иванов И.И."), QString()));
    const Schedule schedule = scheduleOf(std::move(rows));
    NoticeRegister reg;
    reg.reconcile(noticeSubjects(schedule, days), days);
    ASSERT_EQ(reg.entries.size(), 60000u);
    NoticeRegister again = reg;
    again.reconcile(noticeSubjects(schedule, days), days);
    // Nothing but their order tells these notices apart, so a second pass that paired them
    // differently would void some and add others.
    EXPECT_EQ(again, reg);
    // By December both deadlines, in May and in August, have passed with nothing handed over, so
    // each notice gives one finding.
    EXPECT_EQ(noticeFindings(reg, schedule, day("01.12.2027")).size(), 60000u);
}

TEST(NoticeRegister, HandedOverAndShownOverdueFirst)
{
    NoticeRegister reg;
    // On 14.02 No. 4 is overdue, No. 1 and No. 3 are due, No. 6 was handed over late, No. 2 in
    // time, and No. 5 is void. The expected order puts what still has to be done first, the nearer
    // deadline leading, and the void notice last although its deadline is the earliest.
    reg.entries = {entry(1, day("15.02.2027")),           entry(2, day("10.02.2027"), day("01.02.2027")),
                   entry(3, day("01.03.2027")),           entry(4, day("12.02.2027")),
                   entry(5, day("01.01.2027"), {}, true), entry(6, day("01.02.2027"), day("05.02.2027"))};
    std::vector<int> order;
    for (const NoticeEntry &e : reg.inDisplayOrder(day("14.02.2027")))
        order.push_back(e.number);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 6, 2, 5}));

    const struct {
        const char *name;
        int number;
        QDate date;
        const char *message;
    } refusals[] = {
        {"no such notice", 9, day("01.02.2027"), "There is no notice No. 9"},
        {"a void one", 5, day("01.02.2027"),
         "Notice No. 5 is void: the vacation it announces was moved or is no longer planned"},
        {"no date", 1, QDate(), "The day the notice was handed over is not a date"},
        {"after today", 1, day("15.02.2027"),
         "15.02.2027 is after today, 14.02.2027: a notice is recorded as handed over once the employee has signed it"},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the comparison after the catch shows that a refused
        // call left the register as it was.
        NoticeRegister unchanged = reg;
        try {
            unchanged.recordHandedOver(c.number, c.date, day("14.02.2027"));
            ADD_FAILURE() << "not refused";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(unchanged, reg);
    }
}

TEST(NoticeRegister, OverdueAndLateAreFindingsOfTheirEmployeesRow)
{
    Schedule schedule = scheduleOf({employeeRow({{"14", "01.03.2027"}}, QStringLiteral("Петрова А.А."), "118"),
                                    employeeRow({{"14", "01.03.2027"}}, QStringLiteral("Иванов И.И."), "")});
    NoticeRegister reg;
    // On 16.02 No. 1 is overdue by a day and No. 2 was handed over a day late. No. 3 is void and
    // No. 4 was handed over on the deadline, so neither gives a finding.
    reg.entries = {entry(1, day("15.02.2027")), entry(2, day("15.02.2027"), day("16.02.2027")),
                   entry(3, day("15.02.2027"), {}, true), entry(4, day("15.02.2027"), day("15.02.2027"))};
    reg.entries[2].fullName = QStringLiteral("Нет Такого");
    const std::vector<RowFinding> findings = noticeFindings(reg, schedule, day("16.02.2027"));
    ASSERT_EQ(findings.size(), 2u);
    // Иванов И.И. is on the second row and has no personnel number, so the notice finds its row by
    // the name.
    EXPECT_EQ(findings[0].row, (RowRef{0, 1}));
    EXPECT_EQ(findings[0].finding.code, FindingCode::NoticeOverdue);
    EXPECT_EQ(findings[0].finding.text, "notice No. 1 of the vacation from 01.03.2027 was to be handed over by "
                                        "15.02.2027 and has not been (art. 123)");
    EXPECT_EQ(findings[1].finding.code, FindingCode::NoticeLate);
    // On the deadline No. 1 is only due, which leaves the finding for No. 2: it is late by its own
    // date, whatever day is asked about.
    EXPECT_TRUE(noticeFindings(reg, schedule, day("15.02.2027")).size() == 1u) << "overdue only after the deadline";

    // Declared after the English sentences are checked, and the findings are asked for again,
    // because the text is put together in the language in force at the call.
    const RussianTranslation russian;
    EXPECT_EQ(noticeFindings(reg, schedule, day("16.02.2027"))[1].finding.text,
              "уведомление № 2 об отпуске с 01.03.2027 вручено 16.02.2027, позже 15.02.2027, последнего дня для "
              "него (ст. 123)");
}

TEST(NoticeRegisterSheet, TheRowsReadBackAsTheyWere)
{
    NoticeRegister reg;
    reg.entries = {entry(1, day("15.02.2027"), day("14.02.2027")), entry(2, day("15.02.2027"), {}, true),
                   entry(3, day("18.08.2027"))};
    // The two ways to be void have to survive the sheet: replaced, written with the number of the
    // new notice, and void with nothing in its place, written as "да".
    reg.entries[1].replacedBy = 3;
    reg.entries[0].isVoid = true;
    reg.entries[2].personnelNumber = QStringLiteral("117");
    reg.entries[2].kind = QStringLiteral("Ненорм");
    // A row that could not be read is carried along and written after the notices, so the sheet
    // has the heading, three notices and this row, five in all.
    reg.unreadableRows = {{QStringLiteral("итого"), QStringLiteral("3")}};
    const QList<QStringList> rows = noticeRegisterRows(reg);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], noticeRegisterHeading());
    EXPECT_EQ(rows[1], (QStringList{"1", "Склад", "", "Иванов И.И.", "1", "01.03.2027", "14", "", "15.02.2027",
                                    "14.02.2027", "да"}));
    EXPECT_EQ(rows[2].last(), "заменено № 3");
    EXPECT_EQ(noticeRegisterOfRows(rows), reg);
}

TEST(NoticeRegisterSheet, RowsThatAreNoNoticeAreKept)
{
    const QStringList good{"1", "Склад", "", "Иванов И.И.", "1", "01.03.2027", "14", "", "", "", ""};
    QStringList twice = good;
    QStringList noStart = good;
    noStart[5] = QStringLiteral("в марте");
    QStringList badHanded = good;
    // A number of its own, so that it is the date of handing over that makes the row unreadable
    // and not a repeated number.
    badHanded[0] = QStringLiteral("2");
    badHanded[9] = QStringLiteral("вчера");
    QStringList part6 = good;
    part6[0] = QStringLiteral("3");
    // A row has five periods at most, so there is no part 6.
    part6[4] = QStringLiteral("6");
    const NoticeRegister reg =
        noticeRegisterOfRows({noticeRegisterHeading(), good, {}, twice, noStart, badHanded, part6});
    ASSERT_EQ(reg.entries.size(), 1u);
    EXPECT_FALSE(reg.entries[0].deadline.isValid()) << "an empty deadline is computed at the next reconcile";
    // The repeated number, the start, the date of handing over and part 6 make four. The empty row
    // is passed over and not kept, and the heading is not counted.
    EXPECT_EQ(reg.unreadableRows.size(), 4u);
}

TEST(NoticeRegisterTsv, AHeaderAndALineANotice)
{
    NoticeRegister reg;
    // Put in as 2 and 1 to show that the lines are written by number. The tab in the name comes
    // out as a backslash and a t, so it cannot start a new column, and an empty value still takes
    // its place between two tabs.
    reg.entries = {entry(2, day("15.02.2027")), entry(1, day("15.02.2027"), day("16.02.2027"), true)};
    reg.entries[0].fullName = QStringLiteral("Иванов\tИ.И.");
    reg.entries[1].replacedBy = 2;
    EXPECT_EQ(noticeRegisterTsv(reg, day("16.02.2027")),
              "number\tworksheet\tpersonnel\temployee\tpart\tstart\tdays\tkind\tdeadline\thanded\tstate\treplaced_by\n"
              "1\tСклад\t\tИванов И.И.\t1\t01.03.2027\t14\t\t15.02.2027\t16.02.2027\tvoid\t2\n"
              "2\tСклад\t\tИванов\\tИ.И.\t1\t01.03.2027\t14\t\t15.02.2027\t\toverdue\t\n");
}

} // namespace

// A part as the year lives it: where it starts (actual, moved, planned), where it ends, which year
// it is of, and which days of the planning year it keeps its employee away.
#include "calendar/effective_part.h"
#include "schedule_row_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using Source = EffectivePart::Source;

// Each case puts one part on a row of its own and reads it back through effectiveParts. An actual
// start wins over a moved one, and a moved one over the planned one; the end is then counted from
// the start that won.
TEST(EffectivePart, StartsWhereTheYearPutIt)
{
    const WorkingDays days = workingDaysOf(2027);
    const struct {
        const char *name;
        // The texts stand in the order day count, planned dates, kind, actual start, basis of the
        // move, expected start. Texts left off the end leave their columns unset.
        PartTexts part;
        Source source;
        QDate start;
        // This is the first day that uses up the count. It differs from the start only where the
        // start is a holiday: 14 days from 01.01.2027 count from 9 January and end on 9 + 13 = 22
        // January.
        QDate firstDay;
        // The end is counted, not read: 14 days from 1 September end on the 14th even where column
        // 6 says 30.09.2027. With a count of 0 or no start it is an invalid QDate, which equals
        // the QDate() expected here.
        QDate end;
        // A move stays known after the part has begun, so this flag and the next can both be true
        // while the source is Actual.
        bool moved;
        bool begun;
    } cases[] = {
        {"planned",
         {"14", "01.09.2027-14.09.2027"},
         Source::Planned,
         day("01.09.2027"),
         day("01.09.2027"),
         day("14.09.2027"),
         false,
         false},
        {"moved",
         {"14", "01.09.2027-14.09.2027", "Основной", "", "Приказ № 1", "01.10.2027"},
         Source::Moved,
         day("01.10.2027"),
         day("01.10.2027"),
         day("14.10.2027"),
         true,
         false},
        {"begun on its planned start",
         {"14", "01.09.2027-14.09.2027", "Основной", "01.09.2027"},
         Source::Actual,
         day("01.09.2027"),
         day("01.09.2027"),
         day("14.09.2027"),
         false,
         true},
        {"moved, then begun later",
         {"14", "01.09.2027", "Основной", "04.10.2027", "Приказ № 1", "01.10.2027"},
         Source::Actual,
         day("04.10.2027"),
         day("04.10.2027"),
         day("17.10.2027"),
         true,
         true},
        {"column 9 that is no date moves nothing",
         {"14", "01.09.2027", "Основной", "", "", "в октябре"},
         Source::Planned,
         day("01.09.2027"),
         day("01.09.2027"),
         day("14.09.2027"),
         false,
         false},
        {"a start on a public holiday counts from the first day after the holidays",
         {"14", "01.01.2027"},
         Source::Planned,
         day("01.01.2027"),
         day("09.01.2027"),
         day("22.01.2027"),
         false,
         false},
        {"the end counted anew whatever column 6 says",
         {"14", "01.09.2027-30.09.2027"},
         Source::Planned,
         day("01.09.2027"),
         day("01.09.2027"),
         day("14.09.2027"),
         false,
         false},
        {"no days, no end",
         {"0", "01.09.2027"},
         Source::Planned,
         day("01.09.2027"),
         day("01.09.2027"),
         QDate(),
         false,
         false},
        {"no start at all", {"14", ""}, Source::None, QDate(), QDate(), QDate(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<EffectivePart> parts = effectiveParts(employeeRow({c.part}), days);
        // This has to be an ASSERT, since front() on an empty vector is undefined. A part without
        // a start must still come back as one entry.
        ASSERT_EQ(parts.size(), 1u);
        const EffectivePart &p = parts.front();
        EXPECT_EQ(p.source, c.source);
        EXPECT_EQ(p.start, c.start);
        EXPECT_EQ(p.firstDay, c.firstDay);
        EXPECT_EQ(p.end, c.end);
        EXPECT_EQ(p.isMoved(), c.moved);
        EXPECT_EQ(p.hasBegun(), c.begun);
    }
}

// Calls effectivePart directly, so the part number is whatever the caller passes in. The count of
// 7 disagrees with the 14 days of column 6 on purpose: that tells an end that was read from one
// that was counted.
TEST(EffectivePart, ThePlannedDatesStayBesideTheMove)
{
    const WorkingDays days = workingDaysOf(2027);
    const EffectivePart moved = effectivePart(VacationPart{QStringLiteral("7"),
                                                           QStringLiteral("01.09.2027-14.09.2027"),
                                                           QStringLiteral("Основной"),
                                                           {},
                                                           QStringLiteral("Приказ № 1"),
                                                           QStringLiteral("01.01.2027")},
                                              2, days);
    EXPECT_EQ(moved.number, 2);
    EXPECT_EQ(moved.plannedStart, day("01.09.2027"));
    EXPECT_EQ(moved.plannedEnd, day("14.09.2027")) << "as column 6 states it";
    // The announced start keeps the day the move names, even a holiday. The first day that counts
    // is held apart from it, here 9 January.
    EXPECT_EQ(moved.announcedStart(), day("01.01.2027"));
    EXPECT_EQ(moved.announcedFirstDay, day("09.01.2027"));
    EXPECT_FALSE(moved.expectedUnreadable);

    // Column 6 gives a start only, so the planned end is counted: 7 days from 1 September end on
    // the 7th. The word in the actual-start column is no date and is flagged instead of being
    // dropped silently.
    const EffectivePart unstated = effectivePart(
        VacationPart{QStringLiteral("7"), QStringLiteral("01.09.2027"), {}, QStringLiteral("вовремя"), {}, {}}, 1,
        days);
    EXPECT_EQ(unstated.plannedEnd, day("07.09.2027")) << "counted where column 6 gives no end";
    EXPECT_TRUE(unstated.actualUnreadable);
}

// Three questions are kept apart here: the year a part belongs to, whether it counts toward that
// year's norms, and which calendar days of the year it takes. A move changes the last of them but
// not the first two.
TEST(EffectivePart, WhichYearItIsOfAndWhichDaysOfTheYearItCovers)
{
    const WorkingDays days = workingDaysOf(2027);
    const struct {
        const char *name;
        PartTexts part;
        // The year comes from the planned start, so a part moved to January 2028 is still of 2027.
        // It is 0 for a part with no date, which nevertheless counts toward the schedule's year.
        int year;
        bool counts; // toward 2027's norms
        // The range is cut to the year at both ends: 28 days from 20.12.2027 run on into January
        // but are covered only to 31 December. Both dates are invalid when no day falls inside the
        // year.
        QDate first; // of 2027's days it covers
        QDate last;
        bool movedToNextYear;
    } cases[] = {
        {"begun in the year before: away in January, counts nothing",
         {"28", "24.12.2026-28.01.2027"},
         2026,
         false,
         day("01.01.2027"),
         day("28.01.2027"),
         false},
        {"spanning the year's end: counts whole, covers to 31 December",
         {"28", "20.12.2027"},
         2027,
         true,
         day("20.12.2027"),
         day("31.12.2027"),
         false},
        {"starting in the next year", {"14", "02.01.2028"}, 2028, false, QDate(), QDate(), false},
        {"moved into the next year: still of its own year",
         {"14", "01.12.2027", "Основной", "", "Приказ № 1", "10.01.2028"},
         2027,
         true,
         QDate(),
         QDate(),
         true},
        {"moved from December into January",
         {"14", "20.12.2027", "Основной", "", "Приказ № 1", "24.01.2028"},
         2027,
         true,
         QDate(),
         QDate(),
         true},
        {"from the first to the last day of the year",
         {"351", "01.01.2027"},
         2027,
         true,
         day("09.01.2027"),
         day("31.12.2027"),
         false},
        {"a count that is no vacation", {"-3", "01.06.2027"}, 2027, false, QDate(), QDate(), false},
        {"not dated yet: of the schedule's year", {"14", ""}, 0, true, QDate(), QDate(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Taking front() unchecked relies on one part coming back for every case, the undated one
        // and the count of -3 included.
        const EffectivePart p = effectiveParts(employeeRow({c.part}), days).front();
        EXPECT_EQ(p.year(), c.year);
        // Being of the year is not enough to count toward it: the part with -3 days is of 2027 and
        // still does not count.
        EXPECT_EQ(countsTowardYear(p, 2027), c.counts);
        const YearDays covered = daysInYear(p, 2027);
        EXPECT_EQ(covered.first, c.first);
        EXPECT_EQ(covered.last, c.last);
        EXPECT_EQ(p.movedToNextYear(), c.movedToNextYear);
    }
    const EffectivePart nazarova = effectiveParts(employeeRow({{"28", "24.12.2026"}}), days).front();
    // Covered days include holidays. Eight of the 28 days are used from 24 to 31 December, the
    // other 20 run from 9 to 28 January, and 1 to 8 January are covered as well, which makes 28
    // days in 2027.
    EXPECT_EQ(daysInYear(nazarova, 2027).count(), 28);
    EXPECT_TRUE(daysInYear(nazarova, 2026).contains(day("31.12.2026")));
}

} // namespace

#include "calendar/calendar_fixture.h"
#include "records/core_error.h"
#include "calendar/recalculate_all.h"
#include "records/record_line.h"

#include <gtest/gtest.h>

namespace {

// The rule is stated on record lines: the lines are read into a schedule, recalculated, and
// written back, also as far as a failure let it get.
void recalculateLines(QStringList &records, const ProductionCalendar &calendar, RecalcScratch &scratch,
                      std::vector<RecalcFailure> *failures = nullptr)
{
    Schedule schedule = RecordLine::scheduleOf(records);
    try {
        recalculateAll(schedule, calendar, scratch, failures);
    } catch (...) {
        records = RecordLine::linesOf(schedule);
        throw;
    }
    records = RecordLine::linesOf(schedule);
}

// The line an employee line becomes when fields are replaced and it is written in the 24-field form.
QString rewritten(const QString &line, const QList<std::pair<int, QString>> &changes)
{
    QString out = withFields(line, {});
    for (const auto &[field, text] : changes)
        out = withFields(out, {{field, text}});
    return out;
}

QStringList recalculated(QStringList records)
{
    RecalcScratch scratch;
    recalculateLines(records, calendar2013(), scratch);
    return records;
}

struct LineCase {
    const char *name;
    QString line;
    QString expected;
};

TEST(recalculateAll, RewritesEachLineByItsPeriods)
{
    const QString may = employeeLine({{"28", "01.05.2013-31.05.2013", ""}});
    const QString three = employeeLine({{"28", "01.05.2013", ""}, {"14", "10.06.2013", ""}, {"7", "18.02.2013", ""}});
    const QString before = employeeLine({{"10", "15.12.2012-25.12.2012", ""}});
    const QString beforeThenIn = employeeLine({{"10", "15.12.2012-25.12.2012", ""}, {"7", "18.02.2013", ""}});
    const QString halfFilled =
        employeeLine({{"28", "", ""}, {"", "01.05.2013", ""}, {" ", "01.06.2013", ""}, {"5", "  ", ""}});
    const QString unreachable = employeeLine({{"400", "01.05.2013-01.01.2014", ""}, {"7", "18.02.2013", ""}});
    const QString lateIn2014 = employeeLine({{"15", "20.12.2014", ""}, {"14", "20.12.2014", ""}});
    const QString in2015 =
        employeeLine({{"2", "01.01.2015", "Стаж"}, {"2", "02.01.2015", ""}, {"28", "01.03.2015", ""}});
    const QString header = QStringLiteral("0~0~Отдел~28");
    const QString headerWithPeriods =
        employeeLine({{"28", "01.05.2013", ""}}).replace(QStringLiteral("1~5~"), QStringLiteral("1~0~"));

    const LineCase cases[] = {
        {"header line", header, header},
        {"header line carrying periods", headerWithPeriods, headerWithPeriods},
        {"period recomputed, default kind 1", may,
         rewritten(may, {{Field::period(1), "01.05.2013-30.05.2013"}, {Field::kind(1), "Основной"}})},
        {"three periods: line count 3, no default for kind 2", three,
         rewritten(three, {{Field::period(1), "01.05.2013-30.05.2013"},
                           {Field::period(2), "10.06.2013-24.06.2013"},
                           {Field::period(3), "18.02.2013-25.02.2013"},
                           {Field::kind(1), "Основной"},
                           {Field::LineCount, "3"}})},
        {"before the year: mark W, the row keeps room for its periods", before,
         rewritten(before, {{Field::Mark, "W"}, {Field::LineCount, "1"}})},
        {"before the year, then in it", beforeThenIn,
         rewritten(beforeThenIn,
                   {{Field::Mark, "W"}, {Field::LineCount, "2"}, {Field::period(2), "18.02.2013-25.02.2013"}})},
        {"only one of days and period, or blanks", halfFilled, halfFilled},
        {"a count 367 days cannot reach keeps its text", unreachable,
         rewritten(unreachable, {{Field::period(2), "18.02.2013-25.02.2013"}})},
        {"late in 2014: past day 732 is no end", lateIn2014,
         rewritten(lateIn2014, {{Field::period(2), "20.12.2014-02.01.2015"}})},
        {"in 2015: only what ends by day 732", in2015,
         rewritten(in2015, {{Field::period(1), "01.01.2015-02.01.2015"}})},
        {"short line", QStringLiteral("1~5~x"), QStringLiteral("1~5~x")},
        {"empty line", QString(), QString()},
    };
    QStringList records;
    QStringList expected;
    for (const LineCase &c : cases) {
        records.append(c.line);
        expected.append(c.expected);
    }
    const QStringList result = recalculated(records);
    ASSERT_EQ(result.size(), expected.size());
    for (qsizetype i = 0; i < result.size(); ++i)
        EXPECT_EQ(result.at(i), expected.at(i)) << cases[i].name;
}

// Another planning year and back must give the lines that never leaving it gives: the mark before
// the year is set for the year computed, not kept from an earlier one.
TEST(recalculateAll, AnotherYearAndBackGivesTheLinesOfTheYearAlone)
{
    static const ProductionCalendar calendar2014 = [] {
        ProductionCalendar built;
        const CalendarDocuments documents;
        built.build(2014, documents.document(2014));
        return built;
    }();
    const QStringList loaded{
        QStringLiteral("0~0~Отдел~9"),
        employeeLine({{"28", "01.05.2013-31.05.2013", ""}, {"14", "10.06.2013", "Дополн"}, {"3", "01.11.2013", ""}},
                     "3"),
        employeeLine({{"10", "15.12.2012-25.12.2012", ""}, {"7", "18.02.2013", ""}}),
        employeeLine({{"14", "10.03.2014", ""}}),
        employeeLine({{"28", "", ""}}),
    };
    QStringList thereAndBack = loaded;
    RecalcScratch scratch;
    recalculateLines(thereAndBack, calendar2014, scratch);
    // In 2014 the three-period line is before the year as a whole: marked, and still three rows high.
    EXPECT_EQ(fieldOf(thereAndBack.at(1), Field::Mark), "W");
    EXPECT_EQ(fieldOf(thereAndBack.at(1), Field::LineCount), "3");
    EXPECT_EQ(fieldOf(thereAndBack.at(3), Field::Mark), "x");
    recalculateLines(thereAndBack, calendar2013(), scratch);
    EXPECT_EQ(thereAndBack, recalculated(loaded));

    // A period moved into the year (on the card, say) takes the mark away at the next run.
    QStringList moved{rewritten(loaded.at(1), {{Field::Mark, "W"}})};
    EXPECT_EQ(fieldOf(recalculated(moved).at(0), Field::Mark), "x");
}

TEST(recalculateAll, EmptyListAndSecondRunChangeNothing)
{
    EXPECT_TRUE(recalculated({}).isEmpty());
    const QStringList once = recalculated(
        {QStringLiteral("0~0~Отдел~9"),
         employeeLine({{"28", "01.05.2013-31.05.2013", ""}, {"14", "10.06.2013", ""}, {"3", "01.11.2013", ""}}),
         employeeLine({{"10", "15.12.2012-25.12.2012", ""}, {"7", "18.02.2013", ""}})});
    EXPECT_EQ(recalculated(once), once);
}

// A double quote joins the fields up to the next one; a quote left open swallows the rest of the
// line, which grows by the fields written after it at every rewrite.
TEST(recalculateAll, QuotedFieldsComeOutAsTheyWouldBeSplitEachTime)
{
    const QString quotedName = employeeLine({{"28", "01.05.2013", ""}})
                                   .replace(QStringLiteral("Иванов И.И."), QStringLiteral("\"Иванов~И.И.\""));
    const QString openQuote = employeeLine({{"28", "01.05.2013", ""}, {"14", "10.06.2013", ""}, {"", "", "Осн\""}});
    const QStringList result = recalculated({quotedName, openQuote});

    EXPECT_EQ(result.at(0),
              rewritten(quotedName, {{Field::period(1), "01.05.2013-30.05.2013"}, {Field::kind(1), "Основной"}}));
    EXPECT_EQ(fieldOf(result.at(0), Field::FullName), QStringLiteral("\"Иванов~И.И.\""));

    const QString withoutQuote = employeeLine({{"28", "01.05.2013", ""}, {"14", "10.06.2013", ""}});
    const QString fieldsUpTo20 = rewritten(withoutQuote, {{Field::period(1), "01.05.2013-30.05.2013"},
                                                          {Field::period(2), "10.06.2013-24.06.2013"},
                                                          {Field::kind(1), "Основной"}})
                                     .section(QChar(u'~'), 0, 19);
    // Loaded, kind 3 (field 21) is followed by 4 separators; each of the two rewrites adds 4 more.
    EXPECT_EQ(result.at(1).toStdString(),
              (fieldsUpTo20 + QStringLiteral("~Осн\"") + QString(4 + 4 + 4, QChar(u'~'))).toStdString());
    EXPECT_EQ(fieldOf(result.at(1), Field::kind(1)), QStringLiteral("Основной"));
}

TEST(recalculateAll, ErrorKeepsWhatWasAlreadyWritten)
{
    const QString first = employeeLine({{"28", "01.05.2013-31.05.2013", ""}});
    const QString badDays =
        employeeLine({{"28", "01.05.2013", ""}, {"14", "10.06.2013", ""}, {"2x", "01.07.2013", ""}});
    const QString badDate = employeeLine({{"28", "01.05.2013", ""}, {"14", "1O.06.2013", ""}});
    const QString last = employeeLine({{"7", "18.02.2013", ""}});

    const struct {
        const char *name;
        QString failing;
        QString message;
        QString keeps;
    } cases[] = {
        {"day count", badDays, "'2x' is not a valid integer value",
         rewritten(badDays, {{Field::period(1), "01.05.2013-30.05.2013"},
                             {Field::period(2), "10.06.2013-24.06.2013"},
                             {Field::kind(1), "Основной"}})},
        {"start date", badDate, "'1O.06.2013' is not a valid date",
         rewritten(badDate, {{Field::period(1), "01.05.2013-30.05.2013"}, {Field::kind(1), "Основной"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList records{first, c.failing, last};
        RecalcScratch scratch;
        try {
            recalculateLines(records, calendar2013(), scratch);
            ADD_FAILURE() << "no error";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        EXPECT_EQ(records.at(0),
                  rewritten(first, {{Field::period(1), "01.05.2013-30.05.2013"}, {Field::kind(1), "Основной"}}));
        EXPECT_EQ(records.at(1), c.keeps);
        EXPECT_EQ(records.at(2), last);
    }
}

TEST(recalculateAll, WithAFailureListTheRunGoesOnPastTheLinesItCannotFinish)
{
    const QString first = employeeLine({{"28", "01.05.2013-31.05.2013", ""}});
    const QString badDays =
        employeeLine({{"28", "01.05.2013", ""}, {"2x", "01.07.2013", ""}, {"14", "10.06.2013", ""}});
    const QString badDate = employeeLine({{"28", "1O.06.2013", ""}});
    const QString last = employeeLine({{"7", "18.02.2013", ""}});
    QStringList records{first, badDays, QStringLiteral("0~0~Отдел~9"), badDate, last};
    RecalcScratch scratch;
    std::vector<RecalcFailure> failures;
    recalculateLines(records, calendar2013(), scratch, &failures);

    // Lines 1 and 3: the second row before the header line, the first row after it.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].row, (RowRef{0, 1}));
    EXPECT_EQ(failures[0].message, QStringLiteral("'2x' is not a valid integer value"));
    EXPECT_EQ(failures[1].row, (RowRef{1, 0}));
    EXPECT_EQ(failures[1].message, QStringLiteral("'1O.06.2013' is not a valid date"));
    // A failing line keeps what was written before the failure; the lines after it are computed.
    EXPECT_EQ(records.at(1),
              rewritten(badDays, {{Field::period(1), "01.05.2013-30.05.2013"}, {Field::kind(1), "Основной"}}));
    EXPECT_EQ(records.at(3), badDate);
    EXPECT_EQ(records.at(4),
              rewritten(last, {{Field::period(1), "18.02.2013-25.02.2013"}, {Field::kind(1), "Основной"}}));
}

TEST(recalculateAll, ScratchHoldsTheLastLinesValues)
{
    QStringList records{employeeLine({{"7", "18.02.2013", ""}}),
                        employeeLine({{"28", "01.05.2013", ""}, {"3", "01.11.2013", ""}}),
                        QStringLiteral("0~0~Отдел~9")};
    RecalcScratch scratch;
    for (auto &row : scratch.marks)
        row.fill(1);
    recalculateLines(records, calendar2013(), scratch);
    EXPECT_EQ(scratch.periodStart, QDate(2013, 11, 1));
    EXPECT_EQ(scratch.periodEnd, QDate(2013, 11, 3));
    // The header line came last: every column was cleared for it.
    for (int day = 1; day <= ProductionCalendar::DayCount; ++day)
        for (int period = 1; period <= 5; ++period)
            ASSERT_EQ(scratch.marks[day][period], 0) << day << " " << period;

    records.removeLast();
    recalculateLines(records, calendar2013(), scratch);
    int marked = 0;
    for (int day = 1; day <= ProductionCalendar::DayCount; ++day)
        marked += scratch.marks[day][1] + scratch.marks[day][2];
    EXPECT_EQ(marked, 31);
}

} // namespace

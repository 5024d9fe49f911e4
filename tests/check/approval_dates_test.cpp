// The approval two weeks before the year (art. 123): 17 December of the year before, or the last
// working day before it; and a schedule drawn up after its approval.
#include "calendar/schedule_row_fixture.h"
#include "check/approval_dates.h"
#include "support/qstring_printer.h"
#include "support/russian_translation.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the findings, so a case fixes which codes are reported and also their
// sequence.
std::vector<QString> codesOf(const std::vector<RuleFinding> &findings)
{
    std::vector<QString> codes;
    for (const RuleFinding &f : findings)
        codes.push_back(findingCodeName(f.code));
    return codes;
}

TEST(ApprovalDates, TheLastDayForTheApproval)
{
    // The limit moves back over days off: for 2023, Saturday 17.12.2022 gives Friday the 16th; for
    // 2024, Sunday 17.12.2023 passes Saturday as well and gives Friday the 15th. Without the
    // earlier year's calendar the weekday alone leads to the same day.
    const struct {
        const char *name;
        WorkingDays days;
        QDate latest;
    } cases[] = {
        {"17 December on a Thursday", workingDaysOf(2027), day("17.12.2026")},
        {"17 December on a Saturday", workingDaysOf(2023), day("16.12.2022")},
        {"17 December on a Sunday", workingDaysOf(2024), day("15.12.2023")},
        {"17 December on a Sunday, no calendar of the year before", WorkingDays(builtInCalendar(2024)),
         day("15.12.2023")},
        {"17 December on a Monday, no calendar of the year before", WorkingDays(builtInCalendar(2013)),
         day("17.12.2012")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(latestApprovalDate(c.days), c.latest);
    }
}

// Two separate comparisons: the approval against its last day, and the drawing up against the
// approval. Both can fail at once, the late approval being listed first. Equal dates pass both, as
// 15.12.2023 does for 2024. Without an approval date neither comparison is made, so even a drawing
// up inside the planning year gives no finding.
TEST(ApprovalDates, LateAndAfterTheDrawingUp)
{
    const WorkingDays days2027 = workingDaysOf(2027);
    const WorkingDays days2024 = workingDaysOf(2024);
    const struct {
        const char *name;
        // A reference, so the two WorkingDays objects above must outlive the table.
        const WorkingDays &days;
        QDate approved;
        QDate drawnUp;
        std::vector<QString> codes;
    } cases[] = {
        {"on the 17th", days2027, day("17.12.2026"), day("10.12.2026"), {}},
        {"the day after", days2027, day("18.12.2026"), day("10.12.2026"), {"approved-late"}},
        {"on the Friday before a Sunday 17th", days2024, day("15.12.2023"), day("15.12.2023"), {}},
        {"on the Saturday 16th", days2024, day("16.12.2023"), day("15.12.2023"), {"approved-late"}},
        {"inside the planning year", days2027, day("12.01.2027"), day("11.01.2027"), {"approved-late"}},
        {"drawn up after the approval", days2027, day("01.12.2026"), day("02.12.2026"), {"drawn-after-approval"}},
        {"drawn up in the planning year",
         days2027,
         day("20.12.2026"),
         day("10.01.2027"),
         {"approved-late", "drawn-after-approval"}},
        {"no approval date", days2027, QDate(), day("10.01.2027"), {}},
        {"no date of drawing up", days2027, day("01.12.2026"), QDate(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codesOf(approvalFindings(c.approved, c.drawnUp, c.days)), c.codes);
    }
}

TEST(ApprovalDates, TheSentences)
{
    const std::vector<RuleFinding> findings =
        approvalFindings(day("20.12.2026"), day("21.12.2026"), workingDaysOf(2027));
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].text, "the schedule is approved on 20.12.2026, after 17.12.2026, the last day two weeks "
                                "before the year 2027 begins (art. 123)");
    // The sentence is put together when the findings are made, so they are computed again while
    // this object is alive; the list above keeps its English text.
    const RussianTranslation russian;
    EXPECT_EQ(approvalFindings(day("20.12.2026"), day("21.12.2026"), workingDaysOf(2027))[1].text,
              "график составлен 21.12.2026, после его утверждения 20.12.2026");
}

} // namespace

#include "calendar/planning_year.h"

#include <gtest/gtest.h>

TEST(yearBeingPlanned, TheNextYearFromOctoberOnWithinTheYearsThatHaveACalendar)
{
    const QList<int> years{2013, 2014, 2015, 2026, 2027};
    const struct {
        QDate today;
        int year;
    } cases[] = {
        {QDate(2026, 9, 30), 2026}, {QDate(2026, 10, 1), 2027}, {QDate(2026, 12, 22), 2027},
        {QDate(2027, 1, 1), 2027},  {QDate(2027, 10, 1), 2027}, // 2028 has no calendar: the last one
        {QDate(2031, 5, 1), 2027},  {QDate(2009, 5, 1), 2013},  {QDate(2020, 3, 1), 2015},
    };
    for (const auto &c : cases)
        EXPECT_EQ(yearBeingPlanned(c.today, years), c.year) << c.today.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(yearBeingPlanned(QDate(2026, 10, 1), {}), 0);
}

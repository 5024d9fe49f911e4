// An employee's vacation parts in the documents by their start dates, whatever order the
// worksheet keeps them in; the employees in the list's order.
#include "document_fixture.h"

#include "documents/part_order.h"

namespace {

VacationEntry part(int row, const QString &name, const QDate &start, int period)
{
    VacationEntry entry;
    entry.row = row;
    entry.fullName = name;
    entry.start = start;
    entry.period = period;
    return entry;
}

QStringList order(const QList<VacationEntry> &entries)
{
    QStringList parts;
    for (const VacationEntry &entry : entries)
        parts.append(QStringLiteral("%1/%2").arg(entry.fullName).arg(entry.period));
    return parts;
}

TEST(PartOrder, EachEmployeesPartsByStartTheEmployeesAsListed)
{
    QList<VacationEntry> entries{
        // Stored out of order, one without a start among them.
        part(5, "Орлов", QDate(2013, 8, 1), 1),
        part(5, "Орлов", QDate(), 2),
        part(5, "Орлов", QDate(2013, 2, 4), 3),
        part(5, "Орлов", QDate(2013, 5, 6), 4),
        part(5, "Орлов", QDate(), 5),
        // Earlier dates than Орлов's: the employee still comes second.
        part(6, "Белова", QDate(2013, 1, 9), 1),
        part(6, "Белова", QDate(2013, 1, 9), 2),
        // The same name on another row is another employee.
        part(7, "Орлов", QDate(2013, 3, 1), 1),
        part(8, "Ким", QDate(2013, 12, 2), 1),
        part(8, "Ким", QDate(2013, 4, 1), 2),
    };
    orderPartsByStart(entries);
    EXPECT_EQ(order(entries), (QStringList{"Орлов/3", "Орлов/4", "Орлов/1", "Орлов/2", "Орлов/5", "Белова/1",
                                           "Белова/2", "Орлов/1", "Ким/2", "Ким/1"}));

    // What travels with a part stays with it.
    const BuiltSchedule schedule = builtSchedule();
    QList<VacationEntry> built = collectVacations(schedule.schedule, calendar2013());
    orderPartsByStart(built);
    ASSERT_GE(built.size(), 2);
    EXPECT_EQ(built.at(0).start, QDate(2013, 3, 8));
    EXPECT_EQ(built.at(1).start, QDate(2013, 5, 2));
    EXPECT_EQ(built.at(1).dayCount, "28");
    EXPECT_EQ(built.at(1).actualDate, "03.05.2013");
}

} // namespace

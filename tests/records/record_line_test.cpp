#include "records/record_line.h"
#include "records/schedule.h"

#include <gtest/gtest.h>

namespace {

QString loadedLine(const QString &name, const QString &days1, const QString &period1, const QString &kind1)
{
    // 23 fields joined, then "~~", as a load writes them.
    QStringList fields{QStringLiteral("0"),   QStringLiteral("5"),       QStringLiteral("x"),
                       QStringLiteral("1"),   QStringLiteral("Инженер"), name,
                       QStringLiteral("101"), QStringLiteral("2"),       days1};
    while (fields.size() < 13)
        fields.append(QString());
    fields.append(period1);
    while (fields.size() < 18)
        fields.append(QString());
    fields.append(kind1);
    while (fields.size() < 23)
        fields.append(QString());
    return fields.join(u'~') + QStringLiteral("~~");
}

TEST(RecordLine, EachWrittenFormComesBackAsItWasRead)
{
    const QString loaded = loadedLine(QStringLiteral("Иванов И.И."), QStringLiteral("14"),
                                      QStringLiteral("01.07.2013-14.07.2013"), QStringLiteral("Основной"));
    const QString fields23 = loaded.chopped(1); // one separator less
    struct Case {
        const char *name;
        QString line;
        LineForm form;
    } const cases[] = {
        {"as loaded", loaded, LineForm::Loaded},
        {"23 fields", fields23, LineForm::Fields23},
        {"24 fields with a spare", loaded.chopped(1) + QStringLiteral("spare~"), LineForm::Fields24},
        {"short hand-made line", QStringLiteral("1~5~x~1"), LineForm::Verbatim},
        {"more than 24 fields", loaded + QStringLiteral("~extra"), LineForm::Verbatim},
        {"empty line", QString(), LineForm::Verbatim},
    };
    for (const Case &c : cases) {
        const ScheduleRow row = RecordLine::rowOf(c.line);
        EXPECT_EQ(row.form(), c.form) << c.name;
        EXPECT_EQ(RecordLine::lineOf(row), c.line) << c.name;
    }
}

TEST(RecordLine, FieldsLandOnTheirPartsAndAWriterChoosesItsForm)
{
    ScheduleRow row = RecordLine::rowOf(loadedLine(QStringLiteral("Петрова А.А."), QStringLiteral("28"),
                                                   QStringLiteral("01.06.2013"), QStringLiteral("Основной")));
    EXPECT_EQ(row.fullName, QStringLiteral("Петрова А.А."));
    EXPECT_EQ(row.part(1).days, QStringLiteral("28"));
    EXPECT_EQ(row.part(1).startText(), QStringLiteral("01.06.2013"));
    EXPECT_EQ(row.part(1).kind, QStringLiteral("Основной"));
    EXPECT_TRUE(row.part(2).isBlank());

    ScheduleRow edited = row;
    edited.setForm(LineForm::Fields23);
    // The same fields in another form are another line, and the card counts them as a change.
    EXPECT_NE(edited, row);
    EXPECT_EQ(RecordLine::lineOf(edited), RecordLine::lineOf(row).chopped(1));

    ScheduleRow verbatim = RecordLine::rowOf(QStringLiteral("1~5~x~1"));
    verbatim.part(1).days = QStringLiteral("7");
    verbatim.setForm(LineForm::Fields24);
    EXPECT_EQ(RecordLine::lineOf(verbatim), QStringLiteral("1~5~x~1~~~~~7~") + QString(15, u'~'));
}

// A row is its line: the computation writes 24 fields where the load wrote 23 and an empty 24th,
// which is the same text, so a card it left as it was is unchanged; what the line does not hold
// (columns 7 to 9) still tells rows apart.
TEST(ScheduleRow, RowsAreTheSameWhenTheirLinesAre)
{
    const ScheduleRow loaded = RecordLine::rowOf(loadedLine(QStringLiteral("Иванов И.И."), QStringLiteral("14"),
                                                            QStringLiteral("01.07.2013-14.07.2013"), QString()));
    ScheduleRow rewritten = loaded;
    rewritten.setForm(LineForm::Fields24);
    EXPECT_EQ(rewritten, loaded);
    rewritten.spare = QStringLiteral("x");
    EXPECT_NE(rewritten, loaded);
    ScheduleRow edited = loaded;
    edited.setForm(LineForm::Fields23);
    EXPECT_NE(edited, loaded);
    ScheduleRow moved = loaded;
    moved.part(1).transferBasis = QStringLiteral("Приказ № 12");
    EXPECT_NE(moved, loaded);
    EXPECT_EQ(RecordLine::lineOf(moved), RecordLine::lineOf(loaded));
    ScheduleRow verbatim = RecordLine::rowOf(RecordLine::lineOf(loaded) + QStringLiteral("~extra"));
    EXPECT_NE(verbatim, loaded);
    EXPECT_EQ(verbatim, RecordLine::rowOf(RecordLine::lineOf(loaded) + QStringLiteral("~extra")));
}

TEST(RecordLine, ListsOfLinesBecomeWorksheetsAndComeBackTheSame)
{
    const QStringList lines{
        QStringLiteral("9~5~x~~~Сирота~~2~~~~~~~~~~~~~~~~~~"), // before any header line
        QStringLiteral("0~0~Отдел~12"),
        loadedLine(QStringLiteral("А"), QStringLiteral("14"), QString(), QString()),
        QStringLiteral("2~0~Склад~7~лишнее"), // a header in no written form
        loadedLine(QString(), QString(), QString(), QString()),
    };
    const Schedule schedule = RecordLine::scheduleOf(lines);
    ASSERT_EQ(schedule.worksheets.size(), 3u);
    EXPECT_FALSE(schedule.worksheets[0].hasHeader);
    EXPECT_EQ(schedule.worksheets[1].name, QStringLiteral("Отдел"));
    EXPECT_EQ(schedule.worksheets[1].rowCount, QStringLiteral("12"));
    EXPECT_EQ(schedule.worksheetOfIndex(2), 2);
    EXPECT_EQ(schedule.rowCount(), 3);
    EXPECT_EQ(RecordLine::linesOf(schedule), lines);
    EXPECT_TRUE(RecordLine::scheduleOf({}).isEmpty());
}

// A double quote that is never closed takes in every separator after it, so a rule that rewrites
// such a line period by period sees it grow at each rewrite; settle cuts it anew as the rule does.
TEST(RecordLine, AnUnpairedQuoteSettlesAsTheLineWouldBeCutAgain)
{
    ScheduleRow row =
        RecordLine::rowOf(loadedLine(QStringLiteral("\"Иванов~И.И.\""), QStringLiteral("28"), QString(), QString()));
    EXPECT_EQ(row.fullName, QStringLiteral("\"Иванов~И.И.\""));
    EXPECT_TRUE(RecordLine::splitsBack(row));

    ScheduleRow open =
        RecordLine::rowOf(loadedLine(QStringLiteral("Б"), QStringLiteral("28"), QString(), QStringLiteral("Осн\"")));
    EXPECT_EQ(open.part(1).kind, QStringLiteral("Осн\"~~~~~~"));
    EXPECT_FALSE(RecordLine::splitsBack(open));
    open.setForm(LineForm::Fields24);
    open.part(1).actualStart = QStringLiteral("03.05.2013");
    open.unplaced.transferBasis = QStringLiteral("Приказ № 1");
    const QString written = RecordLine::lineOf(open);
    RecordLine::settle(open);
    // Columns 7 to 9 have no field in the line: they stay.
    EXPECT_EQ(open.part(1).actualStart, QStringLiteral("03.05.2013"));
    EXPECT_EQ(open.unplaced.transferBasis, QStringLiteral("Приказ № 1"));
    // The line is the text the rule wrote; joining the fields cut from it would give a longer one.
    EXPECT_EQ(open.form(), LineForm::Verbatim);
    EXPECT_EQ(RecordLine::lineOf(open), written);
    EXPECT_EQ(open.part(1).kind, QStringLiteral("Осн\"") + QString(12, u'~'));
}

TEST(ScheduleRow, EmployeesAndTheirDayCounts)
{
    ScheduleRow row;
    EXPECT_FALSE(row.holdsEmployee());
    row.position = QStringLiteral("Руководитель кадровой службы ____ Л.П. Гусева");
    EXPECT_FALSE(row.holdsEmployee());
    row.personnelNumber = QStringLiteral("  814136 ");
    EXPECT_TRUE(row.holdsEmployee());

    row.part(1).days = QStringLiteral(" 14 ");
    row.part(2).days = QStringLiteral("1x");
    row.part(3).days = QStringLiteral("7");
    row.part(4).days = QStringLiteral("  ");
    const DayCountSum sum = sumDayCounts(row);
    EXPECT_EQ(sum.days, 21);
    EXPECT_EQ(sum.firstBad, QStringLiteral("1x"));
    EXPECT_EQ(row.dayCountParts(), 4);

    Worksheet sheet;
    sheet.rows = {ScheduleRow(), row, ScheduleRow(), row};
    EXPECT_EQ(sheet.employeeCount(), 2);
    EXPECT_EQ(sheet.employeeOrdinal(3), 1);
    EXPECT_EQ(sheet.employeeOrdinal(2), -1);
    EXPECT_EQ(sheet.employeeOrdinal(9), -1);
}

} // namespace

// The save's read-back: the rows a save means to write (a column the row leaves as loaded keeps
// its loaded form, any other reads back as the row's values), stated as their lines, and the
// comparison with the rows a load of the written bytes gives, which refuses any difference and
// names where it is.
#include "support/qstring_printer.h"
#include "import/save_read_back.h"
#include "import/schedule_export.h"
#include "records/core_error.h"
#include "records/record_line.h"

#include <gtest/gtest.h>

namespace {

// Lines are turned into the rows a save means to write, and checkReadBack compares them with
// workbook bytes made by scheduleXls. The first test keeps the bytes and varies the intention, so
// each case has one known difference that the refusal must name. The second needs no workbook: it
// checks how intendedRow chooses, column by column, between the loaded form and the row's own
// values.
const QString header = QStringLiteral("0~0~Цех~7");
// Indexes matter to the cases below: written[1] is row 5, written[2] row 6 and written[3] row 7,
// the last one without days, periods or kinds.
const QStringList written = {
    header,
    QStringLiteral("0~5~x~1~Токарь~Абрамов А.А.~814136~2~28~~~~~01.07.2013-28.07.2013~~~~~Основной~~~~~~"),
    QStringLiteral(
        "0~6~x~2~Мастер~Борисов Б.Б.~0102~2~14~14~~~~01.02.2013-14.02.2013~01.08.2013-14.08.2013~~~~Основной~Ненорм~~~~~"),
    QStringLiteral("0~7~x~3~Слесарь~Волков В.В.~0103~2~~~~~~~~~~~~~~~~~~"),
};

// What a save into a workbook of its own means to give back: worksheet i of the listed schedule,
// made of the lines of sheets[i] (its header line left out), written as the sheet i named so.
struct Meant {
    // The sheets refer to rows here by worksheet and row index, so the two members belong
    // together, and the references stay right while the vectors grow.
    Schedule listed;
    std::vector<IntendedSheet> sheets;
};

Meant intended(const std::vector<std::pair<QStringList, QString>> &sheets)
{
    Meant meant;
    for (const auto &[lines, caption] : sheets) {
        // Taken before the worksheet is appended, so it is the index the new one gets.
        const int s = int(meant.listed.worksheets.size());
        meant.listed.worksheets.emplace_back();
        IntendedSheet sheet{s, caption, {}};
        // Rows are numbered by their place in the list, not by the number inside the line. Without
        // written[1], the line of row 6 is therefore meant for row 5.
        int row = 4;
        for (const QString &line : lines) {
            // Recognises only this exact header. Any other line is read as an employee row.
            if (line == header)
                continue;
            std::vector<ScheduleRow> &rows = meant.listed.worksheets.back().rows;
            rows.push_back(RecordLine::rowOf(line));
            // The second reference is empty because no row was loaded before the save; to match,
            // refusal passes an empty Schedule as the last argument.
            sheet.setRow(++row, IntendedRow{RowRef{s, int(rows.size()) - 1}, RowRef{}});
        }
        meant.sheets.push_back(std::move(sheet));
    }
    return meant;
}

Meant intended(const QStringList &lines, const QString &caption = QStringLiteral("Цех"))
{
    return intended({{lines, caption}});
}

QString refusal(const QByteArray &bytes, const Meant &meant)
{
    // An accepted comparison gives an empty string. Exceptions other than CoreError pass through
    // and fail the test.
    try {
        checkReadBack(bytes, meant.sheets, meant.listed, Schedule());
    } catch (const CoreError &error) {
        return error.message();
    }
    return {};
}

TEST(SaveReadBack, AnyFieldThatDiffersIsRefusedNamingTheWorksheetRowAndEmployee)
{
    const QByteArray bytes = scheduleXls(RecordLine::scheduleOf(written), {{QStringLiteral("Цех"), 0}}, 2013);
    // Without this the cases would prove little: if the unchanged rows were already refused, every
    // altered one would be refused as well, whatever its change.
    ASSERT_EQ(refusal(bytes, intended(written)), QString());

    // Works on a copy and first checks that the text to replace is there. Otherwise a mistyped
    // case would leave the line as it was and the expected refusal would not come.
    const auto changed = [&](int line, const QString &from, const QString &to) {
        QStringList lines = written;
        EXPECT_TRUE(lines[line].contains(from)) << from.toStdString();
        lines[line].replace(from, to);
        return lines;
    };
    const struct {
        const char *name;
        Meant meant;
        // A part of the message, not all of it. The employee is named as intended, hence Борисова
        // and not the Борисов in the bytes. With a row lost, the two intended rows differ from the
        // file and its row 7 is surplus, which gives the range 5–7.
        QString difference;
    } cases[] = {
        {"a personnel number cut short", intended(changed(1, "814136", "8141")),
         "worksheet \"Цех\", row 5 (Абрамов А.А.)"},
        {"another name", intended(changed(2, "Борисов Б.Б.", "Борисова Б.Б.")),
         "worksheet \"Цех\", row 6 (Борисова Б.Б.)"},
        {"another position", intended(changed(3, "Слесарь", "Сварщик")), "worksheet \"Цех\", row 7 (Волков В.В.)"},
        {"another order number", intended(changed(3, "~3~", "~4~")), "row 7 (Волков В.В.)"},
        {"a day count", intended(changed(2, "~14~14~", "~14~7~")), "row 6 (Борисов Б.Б.)"},
        {"a period", intended(changed(1, "28.07.2013", "29.07.2013")), "row 5 (Абрамов А.А.)"},
        {"a kind", intended(changed(2, "Ненорм", "Дополн")), "row 6 (Борисов Б.Б.)"},
        {"a row the file lacks", intended(written + QStringList{"0~8~x~4~Токарь~Галкин Г.Г.~0104~2~~~~~~~~~~~~~~~~~~"}),
         "worksheet \"Цех\", row 8 (Галкин Г.Г.)"},
        {"rows lost and a row too many", intended(QStringList{header, written[2], written[3]}),
         "worksheet \"Цех\", rows 5\u20137 (Борисов Б.Б., Волков В.В.))"},
        {"a worksheet the file lacks",
         intended({{written, QStringLiteral("Цех")}, {QStringList(), QStringLiteral("Склад")}}),
         "the worksheet \"Склад\" is missing"},
        {"a worksheet the list lacks", Meant{}, "a worksheet \"Цех\" is added"},
        {"another caption", intended(written, QStringLiteral("Склад")), "the worksheet \"Склад\" is missing"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = refusal(bytes, c.meant);
        EXPECT_TRUE(message.startsWith(
            "The schedule was not saved: read back, the workbook as written differs from the list ("))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.difference)) << message.toStdString();
        EXPECT_TRUE(message.endsWith("Nothing was written or replaced.")) << message.toStdString();
    }

    // The bytes begin like a ZIP archive but hold none, so reading fails before anything can be
    // compared, and the message has to say that instead of naming a row.
    const QString unreadable = refusal(QByteArray("PK\x03\x04 not a package"), intended(written));
    EXPECT_TRUE(unreadable.startsWith("The schedule was not saved: the workbook as written cannot be read back ("))
        << unreadable.toStdString();
}

TEST(SaveReadBack, AColumnLeftAsLoadedReadsBackAsLoadedAndAnyOtherAsTheLinesValues)
{
    // Loaded from a days cell "14~~~": four values, of which one was written.
    const QString loaded =
        QStringLiteral("3~9~x~7~Кладовщик~Орлов О.О.~0007~4~14~~~~~ 01.05.2027-14.05.2027~~~~~Основной~~~~~~");
    const struct {
        const char *name;
        QString line;
        QString meant;
    } cases[] = {
        {"nothing changed", loaded,
         "3~5~x~7~Кладовщик~Орлов О.О.~0007~4~14~~~~~ 01.05.2027-14.05.2027~~~~~Основной~~~~~~"},
        {"a period recalculated",
         "3~9~W~7~Кладовщик~Орлов О.О.~0007~4~14~~~~~01.05.2027-14.05.2027~~~~~Основной~~~~~~~",
         "3~5~x~7~Кладовщик~Орлов О.О.~0007~4~14~~~~~01.05.2027-14.05.2027~~~~~Основной~~~~~~"},
        {"days written anew", "3~9~x~7~Кладовщик~Орлов О.О.~0007~4~ 14 ~~7~~~ 01.05.2027-14.05.2027~~~~~Основной~~~~~~",
         "3~5~x~7~Кладовщик~Орлов О.О.~0007~3~14~~7~~~ 01.05.2027-14.05.2027~~~~~Основной~~~~~~"},
        {"a name written anew", "3~9~x~7~Кладовщик~Орлов О. О.~0007~4~14~~~~~ 01.05.2027-14.05.2027~~~~~Основной~~~~~~",
         "3~5~x~7~Кладовщик~Орлов О. О.~0007~4~14~~~~~ 01.05.2027-14.05.2027~~~~~Основной~~~~~~"},
    };
    const ScheduleRow kept = RecordLine::rowOf(loaded);
    // Parses the line, places the row at the new sheet and row, and writes it back as a line, so
    // row 9 becomes 5 in the expectations. The loaded row decides column by column: new days "14",
    // "", "7" bring the count from 4 to 3, while the untouched period keeps its leading space.
    const auto meantLine = [](const QString &line, int sheet, int row, const ScheduleRow *loadedRow) {
        return RecordLine::lineOf(intendedRow(RecordLine::rowOf(line), sheet, row, loadedRow));
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(meantLine(c.line, 3, 5, &kept), c.meant);
    }
    // Without a loaded row every column is written: the line count follows the last day count.
    EXPECT_EQ(meantLine(loaded, 0, 5, nullptr),
              "0~5~x~7~Кладовщик~Орлов О.О.~0007~2~14~~~~~01.05.2027-14.05.2027~~~~~Основной~~~~~~");
    // The count of 2 and the mark "x" are present even in a blank row, so they do not make it hold
    // anything; a single kind does.
    EXPECT_FALSE(rowHoldsAnything(RecordLine::rowOf("0~6~x~~~~~2~~~~~~~~~~~~~~~~~")));
    EXPECT_TRUE(rowHoldsAnything(RecordLine::rowOf("0~6~x~~~~~2~~~~~~~~~~~~~~Стаж~~~")));
}

} // namespace

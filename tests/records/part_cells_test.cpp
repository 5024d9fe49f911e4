// Columns 7, 8 and 9 read part by part: one line per part, a single line in a row of one part, a
// lone line in a row of several parts where it can only mean one of them, and what fits none kept
// and named; and what the program writes reads back as it was.
#include "records/part_cells.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using Problem = PartCellProblem;

// A row whose parts have these periods (each with a day count, so that they hold a vacation).
ScheduleRow rowOf(const QStringList &periods)
{
    ScheduleRow row;
    row.fullName = QStringLiteral("Петрова А.А.");
    // Parts are numbered from 1 and the list from 0, so part k takes entry k - 1. More periods
    // than a row has parts would not fit.
    for (int k = 1; k <= periods.size(); ++k) {
        row.part(k).days = QStringLiteral("14");
        row.part(k).period = periods.at(k - 1);
    }
    return row;
}

// The gaps between the periods matter: 15.06.2027 and 01.10.2027 fall into none of them, while
// 03.09.2027 falls only into the second.
const QStringList threeParts{QStringLiteral("01.06.2027-14.06.2027"), QStringLiteral("01.09.2027-14.09.2027"),
                             QStringLiteral("01.11.2027-07.11.2027")};

using Texts = std::array<QString, ScheduleRow::MaxParts>;

// What one column should read as: a text per part, and what is left over. The defaults let a case
// leave out a column that stays empty.
struct Expected {
    Texts parts{};
    QString unplaced = {};
};

struct NoteOf {
    PartColumn column;
    int line;
    Problem problem;
};

// Gives the cells line by line. Five parts are the limit: of "1" to "5", "6", an empty line and
// "7", five go to parts and "6\n\n7" stays whole, with its inner empty line but without the breaks
// at the end.
TEST(PartCells, EachLineGoesToItsPart)
{
    const struct {
        const char *name;
        QStringList periods;
        QString actual, basis, expected;
        Expected actualWanted, basisWanted, expectedWanted;
        std::vector<NoteOf> notes;
    } cases[] = {
        {"one line per part, an empty line for a part without a value",
         threeParts,
         "\n03.09.2027",
         "\nЗаявление работника № 5 от 01.03.2027\n",
         "\n01.10.2027\n",
         {{"", "03.09.2027"}},
         {{"", "Заявление работника № 5 от 01.03.2027", ""}},
         {{"", "01.10.2027", ""}},
         {}},
        {"a single line in a row of one part",
         {threeParts.at(1)},
         "03.09.2027",
         "Приказ № 1",
         "20.09.2027",
         {{"03.09.2027"}},
         {{"Приказ № 1"}},
         {{"20.09.2027"}},
         {}},
        {"a single line in a row of no part is kept on the first line",
         {},
         "03.09.2027",
         "",
         "",
         {{"03.09.2027"}},
         {},
         {},
         {{PartColumn::ActualStart, 1, Problem::NoSuchPart}}},
        {"a line for a part the row does not have is kept on its line",
         {threeParts.at(0), threeParts.at(1)},
         "\n\n\n05.11.2027",
         "",
         "",
         {{"", "", "", "05.11.2027"}},
         {},
         {},
         {{PartColumn::ActualStart, 4, Problem::NoSuchPart}}},
        {"carriage returns break lines too",
         threeParts,
         "\r\n\r\n02.11.2027",
         "",
         "",
         {{"", "", "02.11.2027"}},
         {},
         {},
         {}},
        {"lines after the fifth are kept unplaced",
         threeParts,
         "1\n2\n3\n4\n5\n6\n\n7\n\n",
         "",
         "",
         {{"1", "2", "3", "4", "5"}, "6\n\n7"},
         {},
         {},
         {{PartColumn::ActualStart, 4, Problem::NoSuchPart},
          {PartColumn::ActualStart, 5, Problem::NoSuchPart},
          {PartColumn::ActualStart, 6, Problem::BeyondLastPart}}},
        {"blank cells give nothing", threeParts, "  ", "", "", {}, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduleRow row = rowOf(c.periods);
        const PartCellsReading reading = readPartCells(c.actual, c.basis, c.expected, row);
        EXPECT_EQ(reading.actualStart.parts, c.actualWanted.parts);
        EXPECT_EQ(reading.actualStart.unplaced, c.actualWanted.unplaced);
        EXPECT_EQ(reading.transferBasis.parts, c.basisWanted.parts);
        EXPECT_EQ(reading.expectedStart.parts, c.expectedWanted.parts);
        // Stops here when the counts differ, as the loop below would otherwise index past the
        // shorter list. The six leftover lines from "6" on give one note, not one each.
        ASSERT_EQ(reading.notes.size(), c.notes.size());
        for (size_t n = 0; n < c.notes.size(); ++n) {
            EXPECT_EQ(reading.notes[n].column, c.notes[n].column);
            EXPECT_EQ(reading.notes[n].line, c.notes[n].line);
            EXPECT_EQ(reading.notes[n].problem, c.notes[n].problem);
        }
    }
}

// With several parts a single line does not say which one it means, so the periods and the other
// two columns have to decide. Where they point to no part or to more than one, the text stays
// unplaced.
TEST(PartCells, ALoneLineGoesToThePartItCanOnlyMean)
{
    // The first two periods share 10.06 to 14.06.2027, so 12.06.2027 fits both and cannot be given
    // to either.
    const QStringList overlapping{QStringLiteral("01.06.2027-14.06.2027"), QStringLiteral("10.06.2027-20.06.2027"),
                                  QStringLiteral("01.11.2027-07.11.2027")};
    const struct {
        const char *name;
        QStringList periods;
        QString actual, basis, expected;
        // A positive number is the part the cell's text should land on, and -1 leaves the column
        // unchecked.
        int actualPart, basisPart, expectedPart; // 0: unplaced
        // Only read when the actual start is expected to stay unplaced, so a case names it just
        // when the reason is a different one.
        Problem actualProblem = Problem::FitsNoPart;
    } cases[] = {
        {"an actual start inside one part's period", threeParts, "03.09.2027", "", "", 2, -1, -1},
        {"an actual start on a part's first day", threeParts, "01.11.2027", "", "", 3, -1, -1},
        {"an actual start on a part's last day", threeParts, "14.06.2027", "", "", 1, -1, -1},
        {"an actual start the day after a part", threeParts, "15.06.2027", "", "", 0, -1, -1},
        {"an actual start inside two parts' periods", overlapping, "12.06.2027", "", "", 0, -1, -1,
         Problem::FitsSeveralParts},
        {"an actual start that is no date", threeParts, "начат вовремя", "", "", 0, -1, -1},
        {"a move by a few days: its date inside its own period, the basis with it", threeParts, "",
         "Заявление работника № 5 от 01.03.2027", "05.09.2027", -1, 2, 2},
        {"a move elsewhere with its basis alone cannot be placed", threeParts, "",
         "Заявление работника № 5 от 01.03.2027", "01.10.2027", -1, 0, 0},
        {"a lone basis goes with the one move given by lines", threeParts, "", "Приказ № 3", "\n\n01.12.2027", -1, 3,
         3},
        {"a lone new start goes with the one basis given by lines", threeParts, "", "\nПриказ № 3", "01.10.2027", -1, 2,
         2},
        {"an actual start on the day a move gives", threeParts, "01.10.2027", "\nПриказ № 3", "\n01.10.2027", 2, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PartCellsReading reading = readPartCells(c.actual, c.basis, c.expected, rowOf(c.periods));
        // Checks one column against the part it should land on, building the expected texts from
        // the cell itself.
        const auto check = [&](PartColumn column, const QString &cell, int part) {
            if (part < 0)
                return;
            // Picks the column's texts from the reading by the same key that the messages print.
            const PartCellTexts &texts = reading.of(column);
            Texts wanted;
            // For part 3, "\n\n01.12.2027" splits into two empty lines and the date, and entry 2
            // is the date. A cell of one line has no entry for part 2 or 3, so the default gives
            // the whole cell.
            if (part > 0)
                wanted[size_t(part - 1)] = cell.split(u'\n').value(part - 1, cell);
            if (!cell.contains(u'\n') && part > 0)
                wanted[size_t(part - 1)] = cell;
            // Compares the places of all parts at once, so a text that also landed on a second
            // part fails.
            EXPECT_EQ(texts.parts, wanted) << "column " << int(column);
            // An unplaced text has to be kept exactly as it stood in the cell, and a placed one
            // must leave nothing behind.
            EXPECT_EQ(texts.unplaced, part == 0 ? cell : QString()) << "column " << int(column);
        };
        check(PartColumn::ActualStart, c.actual, c.actualPart);
        check(PartColumn::TransferBasis, c.basis, c.basisPart);
        check(PartColumn::ExpectedStart, c.expected, c.expectedPart);
        if (c.actualPart == 0) {
            // One note per unplaced cell. The basis and the new start are empty in these cases, so
            // no other note can come from them.
            ASSERT_EQ(reading.notes.size(), 1u);
            EXPECT_EQ(reading.notes.front().problem, c.actualProblem);
        }
    }
}

// Writes a column's texts into one cell and reads them back. The writer has to add enough line
// breaks for the reader to find the same part again.
TEST(PartCells, WhatTheProgramWritesReadsBackAsItWas)
{
    const struct {
        const char *name;
        QStringList periods;
        // Texts by part, where trailing parts left out of a case are empty.
        Texts parts;
        QString unplaced;
        // The exact text is part of the check because the number of breaks carries the meaning: in
        // a row of three parts, the first part's value is followed by two.
        const char *cell = ""; // as written
    } cases[] = {
        {"the only part's value is one line", {threeParts.at(0)}, {"01.06.2027"}, {}, "01.06.2027"},
        {"the first part's value in a row of three", threeParts, {"01.06.2027"}, {}, "01.06.2027\n\n"},
        {"the last part's value", threeParts, {"", "", "03.11.2027"}, {}, "\n\n03.11.2027"},
        {"a value on a part the row does not have", {threeParts.at(0)}, {"", "", "x"}, {}, "\n\nx"},
        {"a value with no part at all", {}, {"01.06.2027"}, {}, "01.06.2027"},
        {"all five",
         {"01.01.2027", "01.02.2027", "01.03.2027", "01.04.2027", "01.05.2027"},
         {"a", "b", "c", "d", "e"},
         {},
         "a\nb\nc\nd\ne"},
        {"nothing", threeParts, {}, {}, ""},
        {"an unplaced line alone", threeParts, {}, "01.10.2027", "01.10.2027"},
        {"an unplaced line after the parts' values",
         threeParts,
         {"", "05.09.2027"},
         "01.10.2027",
         "\n05.09.2027\n\n\n\n01.10.2027"},
        {"unplaced lines after the fifth alone", threeParts, {}, "6\n7", "\n\n\n\n\n6\n7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduleRow row = rowOf(c.periods);
        PartCellTexts texts{c.parts, c.unplaced};
        const QString cell = partCellText(texts, row);
        EXPECT_EQ(cell, QString::fromUtf8(c.cell));
        // Each column is read with the other two empty, so the cell has to be understood without
        // help from a neighbouring column.
        for (PartColumn column : {PartColumn::ActualStart, PartColumn::TransferBasis, PartColumn::ExpectedStart}) {
            const QString empty;
            const PartCellsReading back = readPartCells(column == PartColumn::ActualStart ? cell : empty,
                                                        column == PartColumn::TransferBasis ? cell : empty,
                                                        column == PartColumn::ExpectedStart ? cell : empty, row);
            // The leftover text is compared along with the parts, so a text that changed sides
            // between the two is caught.
            EXPECT_EQ(back.of(column), texts) << "column " << int(column);
        }
    }
}

// Follows the values the whole way: from the cells to a reading, onto the row, and back to the
// cell's text.
TEST(PartCells, TheReadingGoesOntoTheRowsParts)
{
    ScheduleRow row = rowOf(threeParts);
    const PartCellsReading reading = readPartCells(QStringLiteral("\n03.09.2027"), QStringLiteral("\n\nПриказ № 3"),
                                                   QStringLiteral("\n\n01.12.2027"), row);
    applyPartCells(row, reading);
    EXPECT_EQ(row.part(2).actualStart, "03.09.2027");
    EXPECT_EQ(row.part(3).transferBasis, "Приказ № 3");
    EXPECT_EQ(row.part(3).expectedStart, "01.12.2027");
    // Taking the texts off the row again has to give what was read, so putting them on it loses
    // nothing.
    EXPECT_EQ(partCellTextsOf(row, PartColumn::ExpectedStart), reading.expectedStart);
    // The cell was read without a break at the end, but it is written with one line for each of
    // the three parts, so the empty third line adds a break.
    EXPECT_EQ(partCellText(partCellTextsOf(row, PartColumn::ActualStart), row), "\n03.09.2027\n");
}

TEST(PartCells, NotesNameTheColumnAndTheText)
{
    // The line number is given but does not appear in the message, which names only the column,
    // the text and the reason.
    const PartCellNote note{PartColumn::ExpectedStart, 1, QStringLiteral("01.10.2027"), Problem::FitsNoPart};
    EXPECT_EQ(partCellNoteText(note), "column 9 gives \"01.10.2027\", which fits none of the row's periods; it is kept "
                                      "as it stands");
}

} // namespace

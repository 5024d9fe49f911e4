// The earlier moves of parts as the service worksheet «Переносы отпусков» holds them: the rows
// the program writes read back as they were, rows that are no move are kept, and each move is
// found again for its employee's part.
#include "records/earlier_moves.h"
#include "records/service_worksheets.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Builds a move with fixed department, days and basis, so the tests vary only what they look up:
// number, name, part and new date.
EarlierMove move(const char *number, const char *name, int part, const char *to)
{
    return {QStringLiteral("Склад"),
            QString::fromUtf8(number),
            QString::fromUtf8(name),
            part,
            QStringLiteral("14"),
            QString::fromUtf8(to),
            QStringLiteral("Заявление работника № 5 от 01.03.2027")};
}

TEST(EarlierMoves, TheRowsReadBackAsTheyWere)
{
    EarlierMoves moves;
    // The second move has no personnel number, so an empty cell has to survive the round trip too.
    moves.moves = {move("117", "Иванов И.И.", 2, "01.10.2027"), move("", "Петрова А.А.", 1, "15.07.2027")};
    moves.unreadableRows = {{QStringLiteral("заметка на полях")}};
    const QList<QStringList> rows = moves.rows();
    // One heading, two moves and one unreadable row.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0), EarlierMoves::headingCells());
    EXPECT_EQ(rows.at(1), (QStringList{"Склад", "117", "Иванов И.И.", "2", "14", "01.10.2027",
                                       "Заявление работника № 5 от 01.03.2027"}));
    // Compares the unreadable row along with the moves, so neither may be lost or changed.
    EXPECT_EQ(EarlierMoves::fromRows(rows), moves);
}

TEST(EarlierMoves, RowsThatAreNoMoveAreKeptAsTheyStand)
{
    const QList<QStringList> rows{
        EarlierMoves::headingCells(),
        {},
        {"Склад", "117", "Иванов И.И.", "6", "14", "01.10.2027", "Приказ № 1"},           // no part 6
        {"Склад", "117", "Иванов И.И.", "два", "14", "01.10.2027", "Приказ № 1"},         // no number
        {"Склад", "117", "Иванов И.И.", "2", "14", "", " "},                              // nothing moved
        {"Склад", "117", "Иванов И.И.", "2", "14", "01.10.2027", "Приказ № 1", "лишнее"}, // not ours
        {"Склад", "117", "Иванов И.И.", "2", "14", "не дата", ""},                        // kept as typed
    };
    const EarlierMoves read = EarlierMoves::fromRows(rows);
    // Of the five rows after the heading and the empty one, only the last is a move: its date is
    // no date, but some text stands there.
    ASSERT_EQ(read.moves.size(), 1u);
    EXPECT_EQ(read.moves.front().movedTo, "не дата");
    // The heading and the empty row are not counted here, only the four that hold text and do not
    // read as a move.
    EXPECT_EQ(read.unreadableRows.size(), 4u);
}

TEST(EarlierMoves, AreFoundForTheirEmployeesPart)
{
    EarlierMoves moves;
    // The first two differ only in their date, so one part can have several moves. The third has
    // the same name under another number and must not be found with them.
    moves.moves = {move("117", "Иванов И.И.", 2, "01.10.2027"), move("117", "Иванов И.И.", 2, "15.10.2027"),
                   move("118", "Иванов И.И.", 2, "01.11.2027"), move("", "Петрова А.А.", 1, "15.07.2027")};
    ScheduleRow ivanov;
    ivanov.fullName = QStringLiteral("Иванов И.И.");
    // The blanks around the number must not hinder the match.
    ivanov.personnelNumber = QStringLiteral(" 117 ");
    const std::vector<EarlierMove> found = moves.of(QStringLiteral("Склад"), ivanov, 2);
    ASSERT_EQ(found.size(), 2u);
    // The moves come back in the order they are stored, the later one second.
    EXPECT_EQ(found[1].movedTo, "15.10.2027");
    EXPECT_TRUE(moves.of(QStringLiteral("Цех"), ivanov, 2).empty());
    EXPECT_TRUE(moves.of(QStringLiteral("Склад"), ivanov, 1).empty());

    ScheduleRow petrova;
    petrova.fullName = QStringLiteral("Петрова А.А.");
    petrova.personnelNumber = QStringLiteral("200");
    // The row has the number 200 and the move has none, so the name decides.
    EXPECT_EQ(moves.of(QStringLiteral("Склад"), petrova, 1).size(), 1u) << "by name where the move gives no number";
}

TEST(EarlierMoves, ServiceWorksheetsAreNoDepartment)
{
    EXPECT_TRUE(ServiceWorksheets::isServiceWorksheet(QStringLiteral("Переносы отпусков")));
    EXPECT_TRUE(ServiceWorksheets::isServiceWorksheet(QStringLiteral("Журнал уведомлений")));
    // The name has to match in its letter case as well, so a department with a similar name stays
    // a department.
    EXPECT_FALSE(ServiceWorksheets::isServiceWorksheet(QStringLiteral("журнал уведомлений")));
    EXPECT_FALSE(ServiceWorksheets::isServiceWorksheet(QStringLiteral("Склад")));
}

} // namespace

// Worksheet columns 7, 8 and 9 (the actual start, the basis of a move, the expected start) hold
// a value for each vacation part. A basis («Заявление работника № 5 от 01.03.2027») has blanks of
// its own, so unlike columns 5, 6 and 10 these cells give one line per part, in the parts' order
// (an empty line for a part without a value). Officers type them by hand too: a cell of one line
// in a row of one part is that part's, and a lone line in a row of several parts goes to the one
// part it can only mean (readPartCells); what fits no part is kept as it stands, so that the save
// writes it back, and named, so that the load can warn.
#pragma once

#include "records/schedule_row.h"

#include <QString>
#include <array>
#include <vector>

enum class PartColumn { ActualStart = 7, TransferBasis = 8, ExpectedStart = 9 };

// One column's values: part k's at k - 1 (empty where it has none), and what belongs to no part.
struct PartCellTexts {
    std::array<QString, ScheduleRow::MaxParts> parts;
    QString unplaced;

    bool isEmpty() const;
    bool operator==(const PartCellTexts &) const = default;
};

// Why a value of a cell is not simply its part's.
enum class PartCellProblem {
    NoSuchPart,       // on the line of a part the row does not have (kept on that line)
    FitsNoPart,       // a lone line none of the row's parts can take
    FitsSeveralParts, // a lone line that can be more than one part's
    BeyondLastPart,   // a line after the fifth (one note for the first of them)
};

struct PartCellNote {
    PartColumn column = PartColumn::ActualStart;
    int line = 1; // from 1; the lone line of a cell is line 1
    QString text;
    PartCellProblem problem = PartCellProblem::FitsNoPart;
};

struct PartCellsReading {
    PartCellTexts actualStart;
    PartCellTexts transferBasis;
    PartCellTexts expectedStart;
    std::vector<PartCellNote> notes;

    const PartCellTexts &of(PartColumn column) const;
};

// The cells of columns 7, 8 and 9 of `row` read against its parts (those isStated calls so). A
// cell with a line break gives line k to part k. A cell of one line goes to the row's only part,
// or to part 1 when the row has none (noted). In a row of several parts a lone line goes, each
// step on what the steps before placed:
//   column 9, a date: to the one part whose planned period (column 6, both ends included) holds it;
//   column 8: to the one part that has an expected start, a move being both;
//   column 9, still unplaced: to the one part that has a basis;
//   column 7, a date: to the one part whose planned period holds it or whose expected start it is;
// and stays unplaced when none or several of the parts could take it.
PartCellsReading readPartCells(const QString &actualStart, const QString &transferBasis, const QString &expectedStart,
                               const ScheduleRow &row);

// The texts put on the row's parts (actualStart, transferBasis, expectedStart), what no part takes
// on the row's `unplaced`.
void applyPartCells(ScheduleRow &row, const PartCellsReading &reading);

// What the row holds for one column: its parts' texts and what of the cell is no part's.
PartCellTexts partCellTextsOf(const ScheduleRow &row, PartColumn column);

// Whether two rows hold the same texts in columns 7 to 9, character for character.
bool samePartCells(const ScheduleRow &a, const ScheduleRow &b);

// The cell of a column, as readPartCells reads it back against the same row: every part up to the
// row's last one that holds a vacation or a value gets a line; a cell whose only value is part 1's
// in a row of at most one part is that one line; a cell with nothing is empty. What belongs to no
// part is written alone when no part has a value and it is one line, else after the fifth part's
// line. Each part's text is one line; the load gives no other, and the card must not.
// A save that keeps what the user typed writes a cell anew only when the row's texts are no longer
// what the cell reads as.
QString partCellText(const PartCellTexts &texts, const ScheduleRow &row);

// The words of a note for the load's warning: "column 9 gives "01.10.2027", which fits none of the
// row's periods; it is kept as it stands".
QString partCellNoteText(const PartCellNote &note);

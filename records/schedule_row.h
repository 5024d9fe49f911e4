// A row of a department's worksheet from the fifth on: an employee with their fields and vacation
// parts, or a row that holds no employee (a blank row, the signature under the table, a note).
// The fields are the texts the workbook gives, kept as they stand; the typed reading of them is
// in the accessors, so that a rule that tests a text untrimmed still sees it so.
#pragma once

#include "records/line_form.h"
#include "records/vacation_part.h"

#include <QString>
#include <array>

// What the row's cells of columns 7, 8 and 9 hold that belongs to none of its parts, kept as it
// stood so that the save writes it back (records/part_cells.h).
struct UnplacedPartCells {
    QString actualStart;
    QString transferBasis;
    QString expectedStart;

    bool isEmpty() const { return actualStart.isEmpty() && transferBasis.isEmpty() && expectedStart.isEmpty(); }
    bool operator==(const UnplacedPartCells &) const = default;
};

class ScheduleRow {
public:
    static constexpr int MaxParts = 5;

    QString sheetIndex;      // the worksheet's place in the workbook, the skipped one counted
    QString sourceRow;       // the worksheet row it was loaded from (5 and on); it moves with the row
    QString mark;            // "x" as loaded, "W" after a recalculation met a part before the year
    QString orderNumber;     // worksheet column 1
    QString position;        // column 2
    QString fullName;        // column 3
    QString personnelNumber; // column 4
    QString lineCount;       // how many text lines the list gives the row (at least 2)
    std::array<VacationPart, MaxParts> parts;
    QString spare; // the record line's field 24, copied by every writer
    UnplacedPartCells unplaced;

    // Part k, from 1 to MaxParts.
    VacationPart &part(int k) { return parts[size_t(k - 1)]; }
    const VacationPart &part(int k) const { return parts[size_t(k - 1)]; }

    // A row with a name or a personnel number; the others are kept and saved, but are no one's.
    bool holdsEmployee() const;
    // A day count, a period or a kind on any part, blanks aside: a row without a full name that
    // holds one is something the user meant to plan, and the checks say so rather than pass it by.
    bool holdsVacationData() const;
    // How many parts have a day count (a text of blanks counts), as the card counts its periods.
    int dayCountParts() const;
    // How many text lines the list gives the row: its line count read as a whole number, 2 when it
    // is empty, no number or below 2.
    int shownLineCount() const;

    LineForm form() const { return m_form; }
    // The writer's form; a row read in no form forgets the text it was read as.
    void setForm(LineForm form);
    // The text of a row read as a line in none of the forms (LineForm::Verbatim).
    const QString &verbatimLine() const { return m_verbatim; }
    void keepVerbatim(QString line);
    // Columns 7 to 9 as `other` holds them (each part's, and what of them is no part's), which no
    // field of the record line carries: a row made again from its line takes them back so.
    void takePartCellsOf(const ScheduleRow &other);

    // Two rows are the same when their record lines are and the parts agree on what the lines do
    // not hold (columns 7 to 9, what of them is no part's among it): the loaded form and the 24-field one of an empty spare field are
    // one text, so a row the computation rewrote to what it was is no change.
    bool operator==(const ScheduleRow &other) const;

private:
    LineForm m_form = LineForm::Loaded;
    QString m_verbatim;
};

// The sum of a row's day counts, each read as a whole number once its blanks are trimmed (the
// list's), or as it stands, a trailing blank making it no number (the card's computation); empty
// ones count nothing. `firstBad` is the first that is no number (the sum then leaves it out), so a
// caller can refuse, show "?" or count on, each as its rule says.
struct DayCountSum {
    int days = 0;
    QString firstBad;
    bool valid() const { return firstBad.isNull(); }
};
enum class DayCountText { Trimmed, AsItStands };
DayCountSum sumDayCounts(const ScheduleRow &row, DayCountText text = DayCountText::Trimmed);

// How the program names an employee in its messages and views: the full name, or for an employee
// without one the personnel number ("personnel No. 0117").
QString employeeLabel(const ScheduleRow &row);

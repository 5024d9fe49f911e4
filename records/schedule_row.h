// A row of a department's worksheet from the fifth on: an employee with their fields and vacation
// parts, or a row that holds no employee (a blank row, the signature under the table, a note).
// The fields are the texts the workbook gives, kept as they stand; the typed reading of them is
// in the accessors, so that a rule that tests a text untrimmed still sees it so.
#pragma once

#include "records/line_form.h"
#include "records/vacation_part.h"

#include <QString>
#include <array>

class ScheduleRow {
public:
    static constexpr int MaxParts = 5;

    QString sheetIndex;       // the worksheet's place in the workbook, the skipped one counted
    QString sourceRow;        // the worksheet row it was loaded from (5 and on); it moves with the row
    QString mark;             // "x" as loaded, "W" after a recalculation met a part before the year
    QString orderNumber;      // worksheet column 1
    QString position;         // column 2
    QString fullName;         // column 3
    QString personnelNumber;  // column 4
    QString lineCount;        // how many text lines the list gives the row (at least 2)
    std::array<VacationPart, MaxParts> parts;
    QString spare;            // the record line's field 24, copied by every writer

    // Part k, from 1 to MaxParts.
    VacationPart &part(int k) { return parts[size_t(k - 1)]; }
    const VacationPart &part(int k) const { return parts[size_t(k - 1)]; }

    // A row with a name or a personnel number; the others are kept and saved, but are no one's.
    bool holdsEmployee() const;
    // How many parts have a day count (a text of blanks counts), as the card counts its periods.
    int dayCountParts() const;

    LineForm form() const { return m_form; }
    // The writer's form; a row read in no form forgets the text it was read as.
    void setForm(LineForm form);
    // The text of a row read as a line in none of the forms (LineForm::Verbatim).
    const QString &verbatimLine() const { return m_verbatim; }
    void keepVerbatim(QString line);

    bool operator==(const ScheduleRow &) const = default;

private:
    LineForm m_form = LineForm::Loaded;
    QString m_verbatim;
};

// The sum of a row's day counts, each read as a whole number once its blanks are trimmed; empty
// ones count nothing. `firstBad` is the first that is no number (the sum then leaves it out), so a
// caller can refuse, show "?" or count on, each as its rule says.
struct DayCountSum {
    int days = 0;
    QString firstBad;
    bool valid() const { return firstBad.isNull(); }
};
DayCountSum sumDayCounts(const ScheduleRow &row);

// The kinds of vacation the program knows, in the kinds menu's order: the name the workbook
// gives (column 10), the full wording the T-7's column 10 and the notices print, and the fewest
// days a year the Labour Code grants of it, where it sets a number.
#pragma once

#include "calendar/vacation_kinds.h"

#include <QString>
#include <array>

struct VacationKindRule {
    QString name;        // «Основной», «Дополн», ...
    QString fullName;    // «ежегодный основной оплачиваемый отпуск», ...
    int minimumDays = 0; // a year; 0 where the law sets no number of its own
    int article = 0;     // the article of the Labour Code that sets it, 0 for none
    bool isBasic() const { return name == VacationKinds::main(); }
};

const std::array<VacationKindRule, 6> &vacationKindTable();

// The rule of a kind as the workbook may write it: blanks around it aside, in any case; nullptr for
// a kind the program does not know (and for an empty one).
const VacationKindRule *findVacationKind(const QString &kind);

// The full wording of a kind for the documents; a kind the program does not know is given after
// «отпуск», an empty one as the annual paid leave.
QString kindFullName(const QString &kind);
// The T-7's column 10: a known kind's full wording, any other (or none) as it stands.
QString kindColumnWording(const QString &kind);

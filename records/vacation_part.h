// One vacation part of an employee: the texts the workbook gives for it, kept as they stand, so
// that every rule that reads them trimmed or untrimmed sees what the worksheet holds.
#pragma once

#include <QString>
#include <QStringView>

struct VacationPart {
    QString days;          // the day count (worksheet column 5)
    QString period;        // "dd.mm.yyyy-dd.mm.yyyy" (column 6); its first 10 characters are the start
    QString kind;          // "Основной", "Дополн", ... (column 10)
    QString actualStart;   // the date the part actually began (column 7)
    QString transferBasis; // the document the part was moved on (column 8)
    QString expectedStart; // where a move put the part (column 9)

    // The start as the period states it: its first 10 characters.
    QStringView startText() const { return QStringView(period).left(10); }
    // Neither a day count nor a period nor a kind, blanks aside.
    bool isBlank() const;
    // A day count or a period that is not blank: what the checks and the documents call a part.
    bool isStated() const;

    bool operator==(const VacationPart &) const = default;
};

// The names the user reads for the fields of an employee's row and the history's events, shared
// by the dialog of a refused save and the card's history.
#pragma once

#include <QString>

// "ФИО", "Дни" for a column of row_columns.h or an event of the history; the column itself for
// one the program does not know.
QString fieldCaption(const QString &column);
// "Часть 2, Дни": a part's field named with its part.
QString fieldCaption(int part, const QString &column);

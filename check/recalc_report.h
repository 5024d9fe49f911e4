// What "Расчёт" tells the user when it is done: how many employees it computed, which rows it
// could not finish and why, and how many employees the checks have findings about.
#pragma once

#include "calendar/recalculate_all.h"
#include "check/schedule_check.h"

#include <QString>
#include <QStringList>
#include <vector>

struct RecalcReport {
    int employees = 0; // rows that hold an employee
    int computed = 0;  // of them, those recalculated to the end
    int withFindings = 0;
    QStringList failures; // "Склад, строка 7, Иванов И.И.: '1x' is not a valid integer value"

    QString text() const;
};

RecalcReport recalcReport(const Schedule &schedule, const std::vector<RecalcFailure> &failures,
                          const std::vector<Finding> &findings);

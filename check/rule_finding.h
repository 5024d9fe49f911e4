// What one of the schedule's rules finds, before the schedule check places it: its code, the
// period it is about (0 for none) and its sentence, which the check puts after the employee's
// name, or for a worksheet's own finding into sheetFindingText, as it does with its own.
#pragma once

#include "check/schedule_check.h"
#include "records/schedule.h"

#include <QString>

struct RuleFinding {
    FindingCode code = FindingCode::NoKind;
    int period = 0;
    QString text;

    bool operator==(const RuleFinding &) const = default;
};

// A rule's finding about one row of a schedule.
struct RowFinding {
    RowRef row;
    RuleFinding finding;

    bool operator==(const RowFinding &) const = default;
};

// The stretches of rest a split leave makes: parts of any kinds that follow each other without a
// day between are one rest, as art. 125's part of at least 14 days is meant. A public holiday
// between two parts does not part them: inside one vacation it would not have counted either.
#pragma once

#include "calendar/effective_part.h"
#include "calendar/working_days.h"
#include "check/rule_finding.h"

#include <QDate>
#include <optional>
#include <vector>

struct RestStretch {
    QDate first;              // the first day that counts of its first part
    QDate last;               // the end of its last part
    int days = 0;             // the days of its parts added up
    std::vector<int> periods; // its parts, in date order
};

// The stretches of the parts of `year` with a whole number of days, in date order. A part without
// an end is a stretch of its own days (first and last invalid): it cannot be placed beside another.
std::vector<RestStretch> restStretches(const std::vector<EffectivePart> &parts, int year, const WorkingDays &days);

// no-part-of-14: the leave of `year` is split into two parts or more and no stretch has 14 days.
std::optional<RuleFinding> noLongRestFinding(const std::vector<EffectivePart> &parts, int year,
                                             const WorkingDays &days);

// The additional kinds the Labour Code grants a least number of days a year: at least 7 days for
// harmful work (art. 117), at least 3 for an irregular working day (art. 119). The basic leave's
// norm is a setting of the schedule check (basic-below-28).
#pragma once

#include "calendar/effective_part.h"
#include "check/rule_finding.h"

#include <vector>

// kind-below-minimum, once for each such kind of which the parts of `year` give some days but
// fewer than its minimum (the days of all its parts of the year added up); about its first part.
std::vector<RuleFinding> kindMinimumFindings(const std::vector<EffectivePart> &parts, int year);

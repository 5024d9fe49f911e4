// The rules each vacation part of an employee is held to on its own: a kind the program knows, a
// day count that is a number of days, a start that is no public holiday, and a move that stays in
// its year (art. 124 allows the next one, the finding names it).
#pragma once

#include "calendar/effective_part.h"
#include "check/rule_finding.h"

#include <vector>

// For each part in turn: no-kind, unknown-kind, days-not-number (a text that is no number) or
// days-not-positive (0 or less), starts-on-holiday (naming the first day that counts) and
// moved-to-next-year.
std::vector<RuleFinding> partFindings(const std::vector<EffectivePart> &parts);

// The written forms of an employee line. There is no single joining routine in the program's
// rules: each writer uses one of these forms, and the comparisons of the card depend on which.
#pragma once

#include "sep_rec.h"

// Fields 1..23 joined by "~", then "~~" (what loading writes).
QString JoinLoaded(const TSepRec &rec);
// Each of fields 1..24 followed by "~" (reordering, the computation, recalculate-all).
QString Join24(const TSepRec &rec);
// Each of fields 1..23 followed by "~" (the card's own edits).
QString Join23(const TSepRec &rec);

bool IsHeaderLine(const TSepRec &rec);

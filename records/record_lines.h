// The written forms of an employee line. There is no single joining routine in the program's
// rules: each writer uses one of these forms, and the comparisons of the card depend on which.
#pragma once

#include "records/record_fields.h"

// Fields 1..23 joined by "~", then "~~" (what loading writes).
QString joinLoaded(const RecordFields &rec);
// Each of fields 1..24 followed by "~" (reordering, the computation, recalculate-all).
QString joinFields24(const RecordFields &rec);
// Each of fields 1..23 followed by "~" (the card's own edits).
QString joinFields23(const RecordFields &rec);

bool isHeaderLine(const RecordFields &rec);

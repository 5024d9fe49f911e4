// How a row is written as a record line. The three forms differ only in their trailing
// separators, yet the card counts a row written in another form as changed, so the form travels
// with the row from the writer that made it.
#pragma once

enum class LineForm {
    Loaded,   // fields 1..23 joined by "~", then "~~": what a load makes
    Fields24, // each of fields 1..24 followed by "~": reordering, the computation, recalculate-all
    Fields23, // each of fields 1..23 followed by "~": the card's own edits
    Verbatim, // a line read as text that is in none of the forms, kept as it came until rewritten
};

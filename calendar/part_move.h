// Moving a vacation part to another start at the employee's request or the employer's need (art.
// 124, 125): the planned dates stay in column 6, the move's basis and new start go into columns 8
// and 9, and a move that takes only some of the part's days leaves the rest a part of its own where
// the part stood. The card calls this on its working copy; each refusal is a CoreError whose
// message the user reads.
#pragma once

#include "calendar/working_days.h"
#include "records/earlier_moves.h"
#include "records/schedule_row.h"
#include "records/transfer_basis.h"

#include <QDate>
#include <optional>

struct PartMove {
    QDate newStart;
    int days = 0; // how many of the part's days move; 0 moves them all
    TransferBasis basis;
};

struct PartMoveResult {
    // The part that holds the days that stay; 0 when every day moved.
    int restPart = 0;
    // The move this one replaces, for «Переносы отпусков»; the caller names its worksheet.
    std::optional<EarlierMove> replaced;
};

// Moves part `part` (1..5) of `row`. Refused: a part that holds no vacation, has no start or no
// whole number of days above zero, or has begun; a new start that is no date, lies before the
// planning year or is where the part already starts; a number of days that is not 1 to all of
// them; a count that does not end within the calendar; a basis without its date or with a number
// of more than one word; and a move of some of the days when the row has no free part for the rest.
// A move into the year after is allowed (art. 124); EffectivePart::movedToNextYear names it.
PartMoveResult movePart(ScheduleRow &row, int part, const PartMove &move, const WorkingDays &days);

// The first part after `part` that holds nothing at all (no day count, period, kind or any of
// columns 7 to 9), else the first such before it; 0 when all five are in use.
int freePartFor(const ScheduleRow &row, int part);

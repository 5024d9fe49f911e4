// The changes of a schedule's rows, each one transaction: a card's save, a recalculation's or a
// year switch's save of many rows, a move of an employee up or down. Each is made against the
// versions the rows were shown at and refused whole (StoreConflict) when someone else changed one
// of them since; each writes its history and, on PostgreSQL, tells the other windows in the same
// transaction.
#pragma once

#include "records/schedule_row.h"
#include "store/row_stamp.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class StoreConnection;

// A row as the user means it to be saved, and the version it was shown at.
struct RowEdit {
    RowStamp shown;
    ScheduleRow row;
};

// Rows written so far of all, for a progress bar.
using SaveProgress = std::function<void(qsizetype done, qsizetype total)>;

// The channel of PostgreSQL's notifications; the payload is "SCHEDULE_ID REVISION".
inline const QString ChangeChannel = QStringLiteral("otpusk_changes");
// The other clients told, inside the transaction that made it (PostgreSQL delivers it at the
// commit), that the schedule is at `revision` now; nothing on SQLite, whose clients look.
void notifyChange(StoreConnection &connection, qint64 scheduleId, qint64 revision);

namespace RowSaves {

// Saves the rows; an edit whose row is the same as stored keeps its version. Returns the stamps
// the rows have now, in the order of the edits. planningYear, when given, becomes the schedule's
// in the same transaction (a year switch). Throws StoreConflict (nothing written) when a row
// changed since it was shown, StoreAccessDenied when the database refuses a row to this user.
std::vector<RowStamp> save(StoreConnection &connection, qint64 scheduleId, const std::vector<RowEdit> &edits,
                           const QString &basis = QString(), std::optional<int> planningYear = std::nullopt,
                           const SaveProgress &progress = {});

// Exchanges the places of two rows of one worksheet and saves them as given (the reordering
// renumbers them). Returns their new stamps.
std::pair<RowStamp, RowStamp> move(StoreConnection &connection, qint64 scheduleId, const RowEdit &first,
                                   const RowEdit &second, const QString &basis = QString());

// Marks the schedule approved by the current user; on PostgreSQL only a personnel officer may.
void approve(StoreConnection &connection, qint64 scheduleId);

} // namespace RowSaves

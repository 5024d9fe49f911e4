// The store's refusals and failures: every one a CoreError with the message the user sees, and
// the ones a caller answers differently (a conflict, a refusal of rights, a password to ask for, a
// name already taken) as types of their own.
#pragma once

#include "records/core_error.h"
#include "records/schedule_row.h"
#include "store/row_stamp.h"

#include <vector>

class StoreError : public CoreError {
public:
    using CoreError::CoreError;
};

// One row that someone else changed after it was shown: the row as this user meant to save it,
// and the row as the store holds it now with its version, so that the two can be set side by side
// and the user's choice saved against `theirs`.
struct RowConflict {
    RowStamp shown; // what the user's row was read at
    ScheduleRow mine;
    RowStamp theirs; // the stored row's version now
    ScheduleRow stored;
};

// A save refused because rows changed since they were shown; nothing of the save was written.
class StoreConflict : public StoreError {
public:
    StoreConflict(const QString &message, std::vector<RowConflict> conflicts)
        : StoreError(message), m_conflicts(std::move(conflicts))
    {}
    const std::vector<RowConflict> &conflicts() const { return m_conflicts; }

private:
    std::vector<RowConflict> m_conflicts;
};

// The database refused the user the change (a department head outside their department).
class StoreAccessDenied : public StoreError {
public:
    using StoreError::StoreError;
};

// The server wants a password that neither the address, a service file nor .pgpass gave: the
// window asks for it and opens again with it; the program keeps it nowhere.
class StorePasswordNeeded : public StoreError {
public:
    using StoreError::StoreError;
};

// An import under a name the store already holds, without leave to replace it.
class ScheduleExists : public StoreError {
public:
    using StoreError::StoreError;
};

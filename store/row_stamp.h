// Which stored row a row of an opened schedule is, and the version it was read at: what a save of
// that row is made against, so that a change someone else made meanwhile is not overwritten.
#pragma once

#include <QtGlobal>

// A row's place in the store and the version it was read at; what a save is made against.
struct RowStamp {
    qint64 id = 0;
    qint64 version = 0;
    bool isValid() const { return id > 0; }
    bool operator==(const RowStamp &) const = default;
};

// The store's tables, versioned: schema_version holds the version a database is at, and the
// program brings an older one up to its own, one migration after another, each in a transaction
// of its own (so a migration is wholly done or not at all, also when two programs start at once).
#pragma once

class StoreConnection;

namespace StoreSchema {

// The version this program writes and reads.
inline constexpr int CurrentVersion = 3;

// 0 for a database without the store's tables.
int versionOf(StoreConnection &connection);

// Brings the database up to version upTo (tests stop early to make an older store). Throws
// StoreError when the database is of a later version than this program knows, or a migration fails.
void migrate(StoreConnection &connection, int upTo = CurrentVersion);

} // namespace StoreSchema

// What kind of file system a folder is on, as far as SQLite's locking cares: on a network file
// system (NFS, SMB/CIFS, sshfs, ...) its file locks are not safe, and two users of one database
// file there can corrupt it. The probe is a function so that a test can stand in for the network.
#pragma once

#include <QString>
#include <functional>

struct FileSystemKind {
    bool network = false;
    QString name; // "NFS", "SMB/CIFS", "sshfs (FUSE)", ...; empty for a local one
};

using FileSystemProbe = std::function<FileSystemKind(const QString &folder)>;

// statfs's magic number of the folder's file system; for a FUSE one, its type in
// /proc/self/mountinfo (sshfs, rclone, ...). A folder that cannot be examined counts as local:
// opening the database then says what is wrong with it.
FileSystemKind probeFileSystem(const QString &folder);

// Throws StoreError, naming the file system, why SQLite is not safe there and PostgreSQL as the
// way to share a schedule, when the folder of databasePath (the nearest that exists) is on a
// network file system.
void refuseNetworkFileSystem(const QString &databasePath, const FileSystemProbe &probe);

// How a workbook stood on disk when it was loaded or last saved: its size, its modification time
// and a hash of its bytes, so that a save into it can tell whether someone else (another program,
// another officer, a second window of ours) has written it meanwhile.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

struct FileFingerprint {
    qint64 size = -1; // -1: no regular file was there
    QDateTime modified;
    QByteArray hash; // BLAKE2b-256 of the bytes (five times as fast as SHA-256 here)

    bool isNull() const { return size < 0; }
};

// The file at path as it stands now, its bytes read and hashed; a null fingerprint when no regular
// file can be read there (a pipe or a device is never opened for reading, so it cannot stall us).
FileFingerprint fingerprintOf(const QString &path);
// The same without reading the file again: `bytes` are what it is known to hold.
FileFingerprint fingerprintOf(const QString &path, QByteArrayView bytes);

// True when the file at path is no longer the one `taken` describes: gone, no regular file, of
// another size or other bytes. A file only touched (a new time, the same bytes) is unchanged; the
// bytes are read only when the size and the time leave it open.
bool changedSince(const FileFingerprint &taken, const QString &path);

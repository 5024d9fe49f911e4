// Where the working copy of the chosen workbook lives: "Temp_Excel.xls" in a directory of this
// process's own beneath the temporary folder, made afresh so that two programs loading at once
// never share a copy and nobody else can plant a file or a link there. A workbook holds personnel
// data: the directory goes when the program ends, and one left by a program that did not end
// normally is removed by the next start.
#pragma once

#include <QByteArray>
#include <QString>

// The folder for temporary files: TMPDIR when it names a directory we may write in, otherwise
// the system's own "/tmp". (Qt's QDir::tempPath() gives an empty path for a TMPDIR that names
// no folder, which would put our directory in the file system's root.)
QString temporaryFolder();

// One private directory, "otpusk-UID-PID-XXXXXX" beneath a base folder, made with mkdtemp (owner
// only, a name nobody held) on first use and removed, with what it holds, by remove() or the
// destructor. While it exists the process holds a lock on its "owner" file: that lock, released
// by the system however the process ends, is how a later start tells a directory of a process
// that still runs from one left behind.
class WorkingCopyFolder {
public:
    // An empty base means temporaryFolder(), looked up at first use.
    explicit WorkingCopyFolder(const QString &base = QString());
    ~WorkingCopyFolder();
    WorkingCopyFolder(const WorkingCopyFolder &) = delete;
    WorkingCopyFolder &operator=(const WorkingCopyFolder &) = delete;

    // The directory, made when it does not exist (also when someone removed it meanwhile). Before
    // making it, the directories of dead processes beneath the base are removed. Throws CoreError
    // "Cannot create file "BASE/otpusk-...". REASON" naming the folder when it cannot be made.
    QString path();
    // path() + "/Temp_Excel.xls".
    QString workingCopyPath();
    // Removes the working copy and the directory now; path() makes a new one.
    void remove();

private:
    friend WorkingCopyFolder &processWorkingCopies();

    QString m_base;
    bool m_isProcessFolder = false; // removed on a terminating signal too
    QString m_path;
    QByteArray m_encodedPath;
    int m_lock = -1;
};

// The process's own working-copy folder. It is removed when the process exits normally and, when
// no one else handles them, on SIGINT, SIGTERM and SIGHUP.
WorkingCopyFolder &processWorkingCopies();

// processWorkingCopies().path() and .workingCopyPath().
QString workingCopyDir();
QString workingCopyPath();
// workingCopyDir() + "/Temp_Excel.xlsx": the working copy of an Excel 2007 workbook keeps the
// extension of what it holds, so any program that opens it takes it for what it is.
QString xlsxWorkingCopyPath();

// Removes the working-copy directories beneath base that belong to this user and to processes
// that no longer run, and returns how many it removed. A directory of a running process, of
// another user, or reached through a link is left alone.
int removeStaleWorkingCopies(const QString &base);

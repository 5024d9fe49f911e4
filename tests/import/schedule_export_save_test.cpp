// Saving to disk: the write replaces a file whole or not at all, a failure names the system's
// reason, and the loaded workbook and its working copy are never written over, under whatever
// name they are reached.
#include "support/qstring_printer.h"
#include "import/atomic_file.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "import/load_xls.h"
#include "import/schedule_export.h"
#include "import/workbook_save.h"
#include "records/record_line.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString casesFixture = QStringLiteral(OTPUSK_TEST_DATA "/import/schedule_cases.xls");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

template <class F>
QString errorOf(F &&f)
{
    try {
        f();
    } catch (const std::exception &error) {
        return errorText(error);
    }
    return QStringLiteral("(no error)");
}

// A file size limit makes every write past it fail with EFBIG, as a full disk would, even for
// a user whom permissions do not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST(writeFileAtomically, ReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("график_расчет.xls"));
    writeAll(target, QByteArray(100000, 'o'));
    writeFileAtomically(target, QByteArray("new"));
    EXPECT_EQ(readAll(target), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"график_расчет.xls"});
}

TEST(writeFileAtomically, AFailureLeavesTheFileAsItWasAndSaysWhy)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("расчет.xls"));
    const QByteArray old(1000, 'o');
    writeAll(target, old);

    QString message;
    {
        FileSizeLimit limit(64 * 1024);
        message = errorOf([&] { writeFileAtomically(target, QByteArray(1 << 20, 'n')); });
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("too large"), Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_EQ(readAll(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"расчет.xls"});

    const QString missingFolder = dir.filePath(QStringLiteral("нет/расчет.xls"));
    message = errorOf([&] { writeFileAtomically(missingFolder, QByteArray("x")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(missingFolder)));
    EXPECT_GT(message.size(), QStringLiteral("Cannot create file \"%1\". ").arg(missingFolder).size());

    if (geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("закрыто"));
        ASSERT_TRUE(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        message = errorOf([&] { writeFileAtomically(locked + QStringLiteral("/расчет.xls"), QByteArray("x")); });
        EXPECT_TRUE(message.contains(QStringLiteral("ermission"))) << message.toStdString();
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(SaveWorkbook, NeverWritesOverTheLoadedWorkbookOrItsWorkingCopy)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("график.xls"));
    const QString workingCopy = dir.filePath(QStringLiteral("Temp_Excel.xls"));
    ASSERT_TRUE(QFile::copy(casesFixture, source));
    ASSERT_TRUE(QFile::copy(casesFixture, workingCopy));
    const QString symlink = dir.filePath(QStringLiteral("ссылка.xls"));
    ASSERT_TRUE(QFile::link(source, symlink));
    const QString hardLink = dir.filePath(QStringLiteral("жесткая.xls"));
    ASSERT_EQ(::link(QFile::encodeName(workingCopy).constData(), QFile::encodeName(hardLink).constData()), 0);

    const LoadResult loaded = loadXls(source);
    const QByteArray original = readAll(source);
    const WorkbookSource kept{original, loaded.schedule};
    for (const QString &target :
         {source, workingCopy, symlink, hardLink, dir.path() + QStringLiteral("/./график.xls")}) {
        SCOPED_TRACE(target.toStdString());
        const QString message = errorOf([&] {
            saveWorkbook(target, {source, workingCopy}, kept, loaded.schedule, loaded.sheets, 2013);
        });
        EXPECT_EQ(message, QStringLiteral("The schedule is not saved over \"%1\": it is the loaded "
                                          "workbook or its working copy")
                               .arg(target));
    }
    EXPECT_EQ(readAll(source), original);
    EXPECT_EQ(readAll(workingCopy), original);

    const QString beside = dir.filePath(QStringLiteral("график_расчет.xls"));
    saveWorkbook(beside, {source, workingCopy}, kept, loaded.schedule, loaded.sheets, 2013);
    EXPECT_EQ(RecordLine::linesOf(loadXls(beside).schedule), RecordLine::linesOf(loaded.schedule));
}

} // namespace

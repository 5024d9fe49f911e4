// A load or save told to stop by its progress callback stops: a load leaves no working copy and
// gives nothing, a save writes nothing (no target, no temporary file, no backup, the workbook as
// it was) wherever it is stopped, also in the middle of writing the file; uncancelled, the
// progress only grows and ends whole.
#include "support/qstring_printer.h"
#include "import/operation_progress.h"
#include "import/workbook_file.h"
#include "import/workbook_loader.h"
#include "import/workbook_save.h"
#include "import/working_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString sampleWorkbook = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString xlsxWorkbook = QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every value told, and a "no" from the first one at or past `stopAt` (never with -1).
struct Recorder {
    int stopAt = -1;
    std::vector<int> told;
    OperationProgress callback()
    {
        return [this](int permille) {
            told.push_back(permille);
            return stopAt < 0 || permille < stopAt;
        };
    }
};

bool grows(const std::vector<int> &values)
{
    return std::is_sorted(values.begin(), values.end()) && !values.empty() && values.front() >= 0
           && values.back() <= 1000;
}

// The schedule as loaded with its first employee's first part given other days: every save
// writes something new.
struct Edited {
    LoadResult loaded;
    Schedule schedule;
};
Edited editedLoad(const QString &path)
{
    Edited out{loadWorkbook(path), {}};
    out.loaded.source.stored = out.loaded.schedule;
    out.schedule = out.loaded.schedule;
    for (Worksheet &sheet : out.schedule.worksheets)
        for (ScheduleRow &row : sheet.rows)
            if (row.holdsEmployee()) {
                row.part(1).days = QStringLiteral("13");
                return out;
            }
    return out;
}

struct Stops {
    const char *name;
    int stopAt;
};
// At its start, with the rows planned, with the workbook laid out, while it is read back, while
// the file is written.
const Stops stops[] = {{"start", 0}, {"planned", 50}, {"laid out", 350}, {"read back", 600}, {"writing", 901}};

TEST(CancelledSave, ACopyIsNotWrittenWhereverItStops)
{
    for (const QString &workbook : {sampleWorkbook, xlsxWorkbook}) {
        const Edited edited = editedLoad(workbook);
        for (const Stops &stop : stops) {
            SCOPED_TRACE(std::string(stop.name) + " " + QFileInfo(workbook).fileName().toStdString());
            QTemporaryDir dir;
            const QString target = dir.filePath(QStringLiteral("копия.") + QFileInfo(workbook).suffix());
            Recorder progress{stop.stopAt, {}};
            EXPECT_THROW(saveWorkbook(target, {}, edited.loaded.source, edited.schedule, edited.loaded.sheets, 2013,
                                      nullptr, progress.callback()),
                         OperationCancelled);
            EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty())
                << QDir(dir.path())
                       .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                       .join(QChar(u' '))
                       .toStdString();
            EXPECT_GE(progress.told.back(), stop.stopAt);
        }
    }
}

TEST(CancelledSave, AnExistingFileAndTheWorkbookItselfStayAsTheyWere)
{
    const Edited edited = editedLoad(sampleWorkbook);
    for (const Stops &stop : stops) {
        SCOPED_TRACE(stop.name);
        QTemporaryDir dir;
        // Save as over a file that is there: the user agreed to replace it, then cancelled.
        const QString other = dir.filePath(QStringLiteral("другой.xls"));
        ASSERT_TRUE(QFile::copy(sampleWorkbook, other));
        Recorder progress{stop.stopAt, {}};
        EXPECT_THROW(saveWorkbook(other, {}, edited.loaded.source, edited.schedule, edited.loaded.sheets, 2013, nullptr,
                                  progress.callback()),
                     OperationCancelled);
        EXPECT_EQ(readAll(other), readAll(sampleWorkbook));

        // In place, at the first save (a backup would be kept).
        const QString workbook = dir.filePath(QStringLiteral("график.xls"));
        ASSERT_TRUE(QFile::copy(sampleWorkbook, workbook));
        const FileFingerprint onDisk = fingerprintOf(workbook);
        Recorder inPlace{stop.stopAt, {}};
        EXPECT_THROW(saveWorkbookInPlace(workbook, {}, onDisk, true, edited.loaded.source, edited.schedule,
                                         edited.loaded.sheets, 2013, nullptr, inPlace.callback()),
                     OperationCancelled);
        EXPECT_EQ(readAll(workbook), readAll(sampleWorkbook));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList({QStringLiteral("график.xls"), QStringLiteral("другой.xls")}));
    }
}

TEST(CancelledSave, AnUncancelledSaveTellsItsProgressToTheEnd)
{
    for (const QString &workbook : {sampleWorkbook, xlsxWorkbook}) {
        SCOPED_TRACE(workbook.toStdString());
        const Edited edited = editedLoad(workbook);
        QTemporaryDir dir;
        Recorder progress;
        saveWorkbook(dir.filePath(QStringLiteral("копия.") + QFileInfo(workbook).suffix()), {}, edited.loaded.source,
                     edited.schedule, edited.loaded.sheets, 2013, nullptr, progress.callback());
        EXPECT_TRUE(grows(progress.told));
        EXPECT_EQ(progress.told.back(), 1000);
    }
}

TEST(CancelledLoad, GivesNothingAndLeavesNoWorkingCopy)
{
    for (const QString &workbook : {sampleWorkbook, xlsxWorkbook}) {
        SCOPED_TRACE(workbook.toStdString());
        for (const int stopAt : {0, 500, 950}) {
            Recorder progress{stopAt, {}};
            EXPECT_THROW(WorkbookFile::load(workbook, progress.callback()), OperationCancelled) << stopAt;
            EXPECT_FALSE(QFileInfo::exists(workingCopyPath()));
            EXPECT_FALSE(QFileInfo::exists(xlsxWorkingCopyPath()));
        }
        Recorder whole;
        const WorkbookFile::Loaded loaded = WorkbookFile::load(workbook, whole.callback());
        EXPECT_FALSE(loaded.schedule.isEmpty());
        EXPECT_TRUE(grows(whole.told));
    }
}

} // namespace

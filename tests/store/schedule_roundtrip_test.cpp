// A schedule through the store and back: the sample imported gives the lines its workbook gives,
// the export writes the workbook as saving it does, hostile texts stay data, and an import does
// not overwrite a schedule unless asked to.
#include "store_fixture.h"

#include "import/load_xls.h"
#include "import/workbook_save.h"
#include "records/record_line.h"
#include "store/store_error.h"
#include "store/store_export.h"

#include <QDir>
#include <QFile>

namespace {

using RoundTrip = StoreTest;

// The schedule of a workbook's bytes, as a load of the file gives it.
Schedule scheduleOfBytes(const QByteArray &bytes)
{
    // One name in the temporary folder serves each call: Truncate drops what an earlier call
    // wrote, so a shorter workbook leaves no tail of a longer one behind it.
    const QString path = QDir::tempPath() + QStringLiteral("/exported.xls");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The load opens the path anew, so the buffered bytes have to reach the disk first; closing
    // flushes them.
    file.close();
    return loadXls(path).schedule;
}

// The sample is loaded afresh on one side and goes through import and open on the other. The two
// are compared as schedules and again as record lines, the form in which a line's layout counts
// too.
TEST_P(RoundTrip, TheSampleComesBackAsItsWorkbookLoads)
{
    auto store = openStore();
    const qint64 id = importSample(*store, QStringLiteral("График 2027"));
    const StoredSchedule stored = store->open(QStringLiteral("График 2027"));
    EXPECT_EQ(stored.id, id);
    EXPECT_EQ(stored.planningYear, 2027);
    EXPECT_EQ(stored.templateName, QStringLiteral("график_отпусков.xls"));
    EXPECT_EQ(stored.schedule, sampleLoad().schedule);
    EXPECT_EQ(RecordLine::linesOf(stored.schedule), RecordLine::linesOf(sampleLoad().schedule));
    // This stops the test rather than letting it go on, since the loop below looks a stamp up for
    // every row and needs the stamps to run parallel to the worksheets.
    ASSERT_EQ(stored.stamps.size(), stored.schedule.worksheets.size());
    stored.schedule.forEachRow([&](RowRef ref, const ScheduleRow &) {
        // Ids start above 0 because the history uses a row id of 0 for a row that is gone. A row
        // just imported is at version 1, and find() must lead from the id back to the very place
        // the stamp was taken from.
        EXPECT_GT(stored.stamp(ref).id, 0);
        EXPECT_EQ(stored.stamp(ref).version, 1);
        EXPECT_EQ(stored.find(stored.stamp(ref).id), ref);
    });
    const ScheduleTemplate workbook = store->templateOf(id);
    EXPECT_EQ(workbook.bytes, sampleLoad().source.bytes);
    EXPECT_EQ(workbook.loadedSchedule, sampleLoad().schedule);
    EXPECT_EQ(store->scheduleNames(), QStringList{QStringLiteral("График 2027")});
}

// Export and direct save are compared byte by byte, which also catches a difference that a load of
// the workbook would not show.
TEST_P(RoundTrip, TheExportWritesTheWorkbookAsSavingItDoes)
{
    auto store = openStore();
    const qint64 id = importSample(*store, QStringLiteral("2027"));
    StoredSchedule stored = store->open(QStringLiteral("2027"));
    const LoadResult &sample = sampleLoad();
    // The workbook as a save into it takes it: its rows told apart from the schedule it holds.
    WorkbookSource source = sample.source;
    source.stored = sample.schedule;

    const SavedWorkbook unchanged = exportedWorkbook(stored, store->templateOf(id));
    EXPECT_EQ(unchanged.bytes, scheduleIntoWorkbook(source, sample.schedule, sample.sheets, 2027).bytes);
    // Equal bytes alone would not do, as both ways could lose the same text; loading the export
    // shows that the content is whole.
    EXPECT_EQ(scheduleOfBytes(unchanged.bytes), sample.schedule);

    // A change made in the store reaches the workbook as the same change made to the schedule does.
    const RowRef ref{1, 2};
    // A RowRef is worksheet first, then row, both counted from 0, so {1, 2} is the third row of
    // the second worksheet. The row is a copy: changing it leaves the opened schedule as it was
    // until the store is read again.
    ScheduleRow row = stored.schedule.row(ref);
    row.part(1).days = QStringLiteral("21");
    row.setForm(LineForm::Fields23);
    store->saveRow(id, stored.stamp(ref), row);
    // The opened schedule is replaced by a fresh reading, so what is compared next is what the
    // store holds and not what the test put together.
    stored = store->open(QStringLiteral("2027"));
    Schedule expected = sample.schedule;
    expected.row(ref) = row;
    EXPECT_EQ(RecordLine::linesOf(stored.schedule), RecordLine::linesOf(expected));
    const SavedWorkbook changed = exportedWorkbook(stored, store->templateOf(id));
    EXPECT_EQ(changed.bytes, scheduleIntoWorkbook(source, expected, sample.sheets, 2027).bytes);
    // Without this, the comparison above would also pass if neither way of writing took up the
    // change.
    EXPECT_NE(changed.bytes, unchanged.bytes);
}

// The store keeps no service worksheet: an export takes them from the template as imported, and a
// line of columns 7 to 9 that is no part's with them, rather than writing them empty.
TEST_P(RoundTrip, TheExportKeepsTheTemplatesServiceWorksheets)
{
    // A workbook with a filled register is made first, by saving the altered sample into the
    // sample's own bytes and loading the result. That workbook is then imported, exported and
    // loaded once more, and the register must have lasted through all of it.
    const LoadResult &sample = sampleLoad();
    Schedule withRegister = sample.schedule;
    withRegister.noticeRegisterRows = {{QStringLiteral("№"), QStringLiteral("Лист")},
                                       {QStringLiteral("1"), QStringLiteral("Склад")}};
    withRegister.row(RowRef{1, 2}).unplaced.expectedStart = QStringLiteral("01.01.2030");
    WorkbookSource source = sample.source;
    source.stored = sample.schedule;
    LoadResult book;
    // The load result is put together by hand: its bytes come from this save, its schedule and
    // sheets from reading the same bytes back, so that the three agree when the import takes them.
    book.source.bytes = scheduleIntoWorkbook(source, withRegister, sample.sheets, 2027).bytes;
    const QString path = QDir::tempPath() + QStringLiteral("/with_register.xls");
    {
        // The inner block ends the file's life, and so closes it, before the load reads the same
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(book.source.bytes);
    }
    const LoadResult read = loadXls(path);
    book.schedule = read.schedule;
    book.sheets = read.sheets;
    book.sourcePath = path;
    // If the register had not reached the workbook, the checks at the end would blame the store
    // for it, so the test stops here.
    ASSERT_EQ(book.schedule.noticeRegisterRows, withRegister.noticeRegisterRows);

    auto store = openStore();
    const qint64 id = store->importWorkbook(QStringLiteral("register"), importedWorkbookOf(book, 2027));
    const Schedule exported =
        scheduleOfBytes(exportedWorkbook(store->open(QStringLiteral("register")), store->templateOf(id)).bytes);
    EXPECT_EQ(exported.noticeRegisterRows, withRegister.noticeRegisterRows);
    EXPECT_EQ(exported.row(RowRef{1, 2}).unplaced.expectedStart, "01.01.2030");
}

// Texts that would break SQL built from them, the character PostgreSQL's text cannot hold, and the
// ones SQLite reads as a byte order mark at a text's start.
const QString Hostile[] = {
    QStringLiteral("O'Brien"),
    QStringLiteral("\"quoted\" and 'single'"),
    QStringLiteral("x'); DROP TABLE schedules; --"),
    QStringLiteral("-- comment ; /* open"),
    QString::fromUtf16(u"nul\0inside", 10),
    QString(QChar(u'\0')),
    QStringLiteral("\uFFFEswapped mark first"),
    QStringLiteral("\uFEFFbyte order mark first"),
    QStringLiteral("\uFDD0the escape's own mark first \uFDD0u0041"),
    QStringLiteral("noncharacters \uFFFF and \uFFFE, lone surrogates ") + QChar(0xD800) + QChar(0xDC00) + QChar(0xDC00)
        + QChar(0xD800) + QStringLiteral(" and a pair \U0001F600"),
    QStringLiteral("back\\slash $1 ? :name %s"),
    QStringLiteral("Тальвиса\tтаб\nстрока"),
};

// Builds one worksheet without a header and then one for each hostile text. The headless one comes
// first, so the text Hostile[n] is found in worksheet n + 1: Hostile[2] in worksheet 3.
Schedule hostileSchedule()
{
    Schedule schedule;
    // Lines before any header line, kept in a worksheet without one.
    Worksheet headless;
    headless.hasHeader = false;
    headless.rows.push_back(RecordLine::rowOf(QStringLiteral("a line in no form")));
    schedule.worksheets.push_back(headless);
    int n = 0;
    for (const QString &text : Hostile) {
        Worksheet sheet;
        sheet.sheetIndex = QString::number(n);
        sheet.name = text;
        sheet.rowCount = QStringLiteral("6");
        // One worksheet alone carries a header kept word for word, so both its presence and its
        // absence have to come back.
        if (n == 2)
            sheet.verbatimHeader = QStringLiteral("2~0~") + text;
        ScheduleRow row;
        row.sheetIndex = sheet.sheetIndex;
        row.sourceRow = QStringLiteral("5");
        row.mark = QStringLiteral("x");
        row.fullName = text;
        // Doubling the text puts its first character in the middle as well, where a mark that
        // matters at the start has to be kept just the same.
        row.position = text + text;
        row.personnelNumber = QStringLiteral("'; --");
        row.lineCount = QStringLiteral("2");
        row.part(1).kind = text;
        row.part(2).period = text;
        row.part(5).transferBasis = text;
        // Odd texts take one form and even ones the other: n = 3 gives Fields24, n = 2 gives
        // Loaded.
        row.setForm(n % 2 ? LineForm::Fields24 : LineForm::Loaded);
        sheet.rows.push_back(row);
        schedule.worksheets.push_back(sheet);
        ++n;
    }
    return schedule;
}

// Each text serves in turn as schedule name and template name, while all of them together fill the
// content. The schedules pile up in one store, and the import is not allowed to replace: two names
// the store took for one would end in ScheduleExists.
TEST_P(RoundTrip, HostileNamesAndTextsComeBackAsData)
{
    auto store = openStore();
    const Schedule schedule = hostileSchedule();
    for (const QString &name : Hostile) {
        SCOPED_TRACE(name.toStdString());
        ImportedWorkbook workbook;
        workbook.schedule = schedule;
        workbook.templateName = name;
        workbook.planningYear = 2013;
        const qint64 id = store->importWorkbook(name, workbook);
        const StoredSchedule stored = store->open(name);
        EXPECT_EQ(stored.id, id);
        EXPECT_EQ(stored.name, name);
        EXPECT_EQ(stored.templateName, name);
        EXPECT_EQ(stored.schedule, schedule);
        EXPECT_EQ(RecordLine::linesOf(stored.schedule), RecordLine::linesOf(schedule));
    }
    QStringList names;
    for (const QString &name : Hostile)
        names.append(name);
    // QStringList sorts by UTF-16 code units, so the store has to list its names in that order and
    // not in one of the database's collation.
    names.sort();
    EXPECT_EQ(store->scheduleNames(), names);

    // A save and its history keep them too.
    const StoredSchedule stored = store->open(Hostile[2]);
    // Worksheet 3 is that of Hostile[2], the headless one being worksheet 0; its name and its
    // employee are both that text, as the history is expected to say.
    const RowRef ref{3, 0};
    ScheduleRow row = stored.schedule.row(ref);
    row.part(3).days = Hostile[4];
    row.mark = Hostile[6];
    store->saveRow(stored.id, stored.stamp(ref), row, Hostile[3]);
    EXPECT_EQ(store->open(Hostile[2]).schedule.row(ref), row);
    const std::vector<HistoryEntry> history = store->history(stored.id, stored.stamp(ref).id);
    // Asked for one row, the history leaves out the import. Two fields were changed, so there are
    // two entries, the row's own field before the part's.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].field, QStringLiteral("mark"));
    EXPECT_EQ(history[0].newValue, Hostile[6]);
    EXPECT_EQ(history[0].worksheet, Hostile[2]);
    EXPECT_EQ(history[0].employee, Hostile[2]);
    EXPECT_EQ(history[0].basis, Hostile[3]);
    EXPECT_EQ(history[1].part, 3);
    EXPECT_EQ(history[1].newValue, Hostile[4]);
}

// The first schedule gets a saved change before anything is imported over it, so that there is a
// history to keep.
TEST_P(RoundTrip, AnImportReplacesAScheduleOnlyWhenAskedAndKeepsItsHistory)
{
    auto store = openStore();
    const qint64 id = importSample(*store, QStringLiteral("2027"));
    StoredSchedule stored = store->open(QStringLiteral("2027"));
    ScheduleRow row = stored.schedule.row({0, 0});
    row.fullName = QStringLiteral("Сменили Фамилию");
    store->saveRow(id, stored.stamp({0, 0}), row);

    ImportedWorkbook other;
    other.schedule = hostileSchedule();
    other.planningYear = 2028;
    EXPECT_THROW(store->importWorkbook(QStringLiteral("2027"), other), ScheduleExists);
    // The refused import must have left the schedule untouched, the saved change included.
    EXPECT_EQ(store->open(QStringLiteral("2027")).schedule.row({0, 0}), row);

    // The revision is taken before the replacement, as an open window would hold it.
    const qint64 revision = store->revisionOf(id);
    // The id stays the same through a replacement; the history and the windows that hold the id
    // depend on it.
    EXPECT_EQ(store->importWorkbook(QStringLiteral("2027"), other, ImportMode::Replace), id);
    stored = store->open(QStringLiteral("2027"));
    EXPECT_EQ(stored.schedule, other.schedule);
    EXPECT_EQ(stored.planningYear, 2028);
    // The new import brought no workbook, so the old template must be gone too, or an export would
    // write the new schedule into the old workbook's bytes.
    EXPECT_TRUE(store->templateOf(id).bytes.isEmpty());
    // A window that kept the old schedule open is told to read it anew.
    EXPECT_TRUE(store->changesSince(id, revision).reloadNeeded);
    const std::vector<HistoryEntry> history = store->history(id);
    // Entries run from the oldest: the import, the changed name, the replacement.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].field, QStringLiteral("imported"));
    EXPECT_EQ(history[1].newValue, QStringLiteral("Сменили Фамилию"));
    EXPECT_EQ(history[1].rowId, 0); // the row went with the old worksheets
    EXPECT_EQ(history[2].field, QStringLiteral("replaced"));
}

// An empty schedule opens as one without worksheets, while a name the store does not know throws,
// so a caller need not guess from an empty result.
TEST_P(RoundTrip, AScheduleWithoutWorksheetsAndAMissingOneAreToldApart)
{
    auto store = openStore();
    ImportedWorkbook empty;
    empty.planningYear = 2013;
    store->importWorkbook(QStringLiteral("пусто"), empty);
    EXPECT_TRUE(store->open(QStringLiteral("пусто")).schedule.isEmpty());
    try {
        store->open(QStringLiteral("нет такого"));
        ADD_FAILURE() << "opened";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("holds no schedule \"нет такого\"")))
            << error.message().toStdString();
    }
    // A name of nothing but spaces is refused at the import.
    EXPECT_THROW(store->importWorkbook(QStringLiteral("  "), empty), StoreError);
}

INSTANTIATE_STORE_TEST(RoundTrip);

} // namespace

#include "import/workbook_save.h"

#include "import/atomic_file.h"
#include "import/record_text.h"
#include "import/save_read_back.h"
#include "import/schedule_conversion.h"
#include "import/schedule_export.h"
#include "import/workbook_replacement.h"
#include "records/core_error.h"
#include "records/part_cells.h"
#include "records/service_worksheets.h"
#include "records/record_line.h"
#include "records/text_conversions.h"
#include "sheets/byte_source.h"
#include "sheets/schedule_layout.h"
#include "sheets/workbook_rewriter.h"
#include "sheets/xlsx_workbook_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <map>
#include <new>
#include <optional>

namespace {

using namespace ScheduleLayout;

constexpr std::uint32_t XlsLastRow = 0xFFFF;
constexpr std::uint32_t XlsxLastRow = 0xFFFFF;

CellChange textChange(std::uint16_t column, const QString &text)
{
    CellChange change;
    change.column = column;
    if (!text.isEmpty()) {
        change.kind = CellChange::Kind::Text;
        change.text = text.toStdU16String();
    }
    return change;
}

// A number where the load reads the number back as the same text.
CellChange valueChange(std::uint16_t column, const QString &text)
{
    double number = 0;
    if (!plainWholeNumber(text, number))
        return textChange(column, text);
    CellChange change;
    change.column = column;
    change.kind = CellChange::Kind::Number;
    change.number = number;
    return change;
}

bool sameGroup(const ScheduleRow &a, const ScheduleRow &b, QString VacationPart::*group)
{
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        if (a.part(k).*group != b.part(k).*group)
            return false;
    return true;
}

QString joinedGroup(const ScheduleRow &row, QString VacationPart::*group)
{
    QStringList values;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        values.append(row.part(k).*group);
    return joinCellValues(values);
}

constexpr std::array<std::pair<PartColumn, std::uint16_t>, 3> PartColumns{{
    {PartColumn::ActualStart, ActualStartColumn},
    {PartColumn::TransferBasis, TransferBasisColumn},
    {PartColumn::ExpectedStart, ExpectedStartColumn},
}};

// Columns 7 to 9 as the row holds them. A lone line is read against the row's parts and the other
// two columns, so once any of that changes, every one of the three cells that holds something is
// written anew in the form that reads back the same against the row as it now is; a cell typed by
// hand stays as it was while nothing it is read against changed.
void appendPartCellChanges(std::vector<CellChange> &changes, const ScheduleRow &row, const ScheduleRow &loaded)
{
    bool changed = !sameGroup(row, loaded, &VacationPart::days) || !sameGroup(row, loaded, &VacationPart::period);
    std::array<PartCellTexts, 3> texts;
    std::array<bool, 3> loadedEmpty{};
    for (std::size_t c = 0; c < PartColumns.size(); ++c) {
        texts[c] = partCellTextsOf(row, PartColumns[c].first);
        const PartCellTexts was = partCellTextsOf(loaded, PartColumns[c].first);
        loadedEmpty[c] = was.isEmpty();
        changed = changed || texts[c] != was;
    }
    if (!changed)
        return;
    for (std::size_t c = 0; c < PartColumns.size(); ++c)
        if (!texts[c].isEmpty() || !loadedEmpty[c])
            changes.push_back(textChange(PartColumns[c].second, partCellText(texts[c], row)));
}

// The cells of one employee's row that the row changed against the row as loaded; a row the
// load did not make (none loaded) gets every cell the row has.
std::vector<CellChange> changedCells(const ScheduleRow &row, const ScheduleRow &loaded)
{
    std::vector<CellChange> changes;
    if (row.orderNumber != loaded.orderNumber)
        changes.push_back(valueChange(OrderColumn, row.orderNumber));
    if (row.position != loaded.position)
        changes.push_back(textChange(PositionColumn, row.position));
    if (row.fullName != loaded.fullName)
        changes.push_back(textChange(NameColumn, row.fullName));
    if (row.personnelNumber != loaded.personnelNumber)
        changes.push_back(valueChange(PersonnelColumn, row.personnelNumber));
    if (!sameGroup(row, loaded, &VacationPart::days))
        changes.push_back(valueChange(DaysColumn, joinedGroup(row, &VacationPart::days)));
    if (!sameGroup(row, loaded, &VacationPart::period))
        changes.push_back(textChange(PeriodsColumn, joinedGroup(row, &VacationPart::period)));
    if (!sameGroup(row, loaded, &VacationPart::kind))
        changes.push_back(textChange(KindsColumn, joinedGroup(row, &VacationPart::kind)));
    appendPartCellChanges(changes, row, loaded);
    return changes;
}

struct Plan {
    std::vector<SheetRows> sheets;
    int employees = 0;
    std::vector<IntendedSheet> intended; // what a load of the written workbook must give
};

// A whole number of a field, the way the rows' sheet indices and row numbers are read here.
bool numberOf(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// Where each row goes: the rows of a worksheet fill its rows from the fifth on in the list's
// order, each taking the cells of the row it was loaded from (its sheet index and row number).
// The rows a worksheet holds are those of the format written: 65,536 in Excel 97-2003, 1,048,576
// in Excel 2007.
Plan planRows(const Schedule &loaded, const Schedule &schedule, bool xlsx)
{
    // The load gives each worksheet its rows from the fifth in order, so the loaded row a row names
    // is found from its worksheet; the row found is checked all the same.
    QHash<int, int> loadedSheetAt;
    for (size_t s = 0; s < loaded.worksheets.size(); ++s) {
        int index = 0;
        if (loaded.worksheets[s].hasHeader && numberOf(loaded.worksheets[s].sheetIndex, index))
            loadedSheetAt.insert(index, int(s));
    }
    const auto loadedRowOf = [&](int sheet, int row) -> RowRef {
        const auto at = loadedSheetAt.constFind(sheet);
        if (at == loadedSheetAt.cend() || row <= 0)
            return {};
        const RowRef ref{*at, row - int(FirstEmployeeRow) - 1};
        if (!loaded.contains(ref))
            return {};
        int rowSheet = 0;
        int rowNumber = 0;
        const ScheduleRow &found = loaded.row(ref);
        return numberOf(found.sheetIndex, rowSheet) && numberOf(found.sourceRow, rowNumber) && rowSheet == sheet
                       && rowNumber == row
                   ? ref
                   : RowRef{};
    };
    std::vector<std::vector<bool>> used(loaded.worksheets.size());
    for (size_t s = 0; s < loaded.worksheets.size(); ++s)
        used[s].assign(loaded.worksheets[s].rows.size(), false);

    Plan plan;
    QHash<int, std::size_t> sheetAt;
    // The worksheets as the load found them, in their order; a row of a worksheet the load did
    // not find gets an entry of its own, which the read-back then cannot find.
    QHash<int, std::size_t> intendedAt;
    for (const Worksheet &sheet : loaded.worksheets) {
        int index = 0;
        if (sheet.hasHeader && numberOf(sheet.sheetIndex, index))
            plan.intended.push_back(IntendedSheet{index, sheet.name, {}});
    }
    std::stable_sort(plan.intended.begin(), plan.intended.end(),
                     [](const IntendedSheet &a, const IntendedSheet &b) { return a.sheetIndex < b.sheetIndex; });
    for (std::size_t i = 0; i < plan.intended.size(); ++i)
        intendedAt.insert(plan.intended[i].sheetIndex, i);
    const ScheduleRow none;
    for (size_t s = 0; s < schedule.worksheets.size(); ++s) {
        for (size_t r = 0; r < schedule.worksheets[s].rows.size(); ++r) {
            const RowRef ref{int(s), int(r)};
            const ScheduleRow &row = schedule.row(ref);
            int sheet = 0;
            if (!numberOf(row.sheetIndex, sheet) || sheet < 0)
                continue;
            auto at = sheetAt.find(sheet);
            if (at == sheetAt.end()) {
                at = sheetAt.insert(sheet, plan.sheets.size());
                plan.sheets.push_back({std::size_t(sheet), {}});
            }
            SheetRows &rows = plan.sheets[*at];
            RowPlacement placement;
            placement.target = FirstEmployeeRow + std::uint32_t(rows.rows.size());
            if (placement.target > (xlsx ? XlsxLastRow : XlsLastRow))
                throw CoreError(
                    xlsx ? QCoreApplication::translate("WorkbookSave", "The worksheet %1 has more rows than an "
                                                                       "Excel 2007 worksheet holds (1,048,576)")
                               .arg(sheet)
                         : QCoreApplication::translate("WorkbookSave", "The worksheet %1 has more employees than an "
                                                                       "Excel 97-2003 worksheet holds")
                               .arg(sheet));
            int number = 0;
            const RowRef from = numberOf(row.sourceRow, number) ? loadedRowOf(sheet, number) : RowRef{};
            auto intended = intendedAt.find(sheet);
            if (intended == intendedAt.end()) {
                intended = intendedAt.insert(sheet, plan.intended.size());
                plan.intended.push_back(IntendedSheet{sheet, QString(), {}});
            }
            // A row names its loaded row once; a second row naming it (made by hand) gets a row of its own.
            const bool keepsRow = from.isValid() && !used[size_t(from.sheet)][size_t(from.row)];
            plan.intended[*intended].setRow(int(placement.target) + 1, IntendedRow{ref, keepsRow ? from : RowRef{}});
            if (keepsRow) {
                used[size_t(from.sheet)][size_t(from.row)] = true;
                placement.source = number - 1;
                // Most rows of a recalculated schedule are what they were loaded as.
                const ScheduleRow &was = loaded.row(from);
                if (!RecordLine::sameLine(row, was) || !samePartCells(row, was))
                    placement.changes = changedCells(row, was);
            } else {
                placement.changes = changedCells(row, none);
            }
            rows.rows.push_back(std::move(placement));
            if (row.holdsEmployee())
                ++plan.employees;
        }
    }
    // Below the last row a worksheet's rows fill, the loaded rows no row took stay as they were.
    for (size_t s = 0; s < loaded.worksheets.size(); ++s) {
        for (size_t r = 0; r < loaded.worksheets[s].rows.size(); ++r) {
            const ScheduleRow &was = loaded.worksheets[s].rows[r];
            int sheet = 0;
            int row = 0;
            if (used[s][r] || !numberOf(was.sheetIndex, sheet) || !numberOf(was.sourceRow, row) || sheet < 0 || row <= 0
                || !rowHoldsAnything(was))
                continue;
            const auto intended = intendedAt.constFind(sheet);
            if (intended == intendedAt.cend())
                continue;
            const auto placed = sheetAt.constFind(sheet);
            const std::uint32_t filled = placed == sheetAt.cend()
                                             ? FirstEmployeeRow
                                             : FirstEmployeeRow + std::uint32_t(plan.sheets[*placed].rows.size());
            if (row > int(filled))
                plan.intended[*intended].setRow(row, IntendedRow{RowRef{}, RowRef{int(s), int(r)}});
        }
    }
    // A worksheet whose rows all stay where they were, unchanged, is copied as it stands.
    std::erase_if(plan.sheets, [](const SheetRows &s) {
        return std::all_of(s.rows.begin(), s.rows.end(), [](const RowPlacement &p) {
            return p.source == std::int64_t(p.target) && p.changes.empty();
        });
    });
    return plan;
}

// A service worksheet the save writes: its name, its place in the loaded workbook (-1: it is added
// after the last sheet), and its rows from the first.
struct ServiceSheet {
    QString name;
    ServiceSheetPlace place;
    QList<QStringList> rows;
};

// The service worksheets whose content the schedule changed against the workbook as loaded; a
// workbook that never had one and still needs none gets none.
std::vector<ServiceSheet> changedServiceSheets(const Schedule &loaded, const Schedule &schedule)
{
    std::vector<ServiceSheet> changed;
    if (!(schedule.earlierMoves == loaded.earlierMoves)
        && (loaded.servicePlaces.moves.sheet >= 0 || !schedule.earlierMoves.moves.empty()
            || !schedule.earlierMoves.unreadableRows.empty()))
        changed.push_back({ServiceWorksheets::moves(), loaded.servicePlaces.moves, schedule.earlierMoves.rows()});
    if (schedule.noticeRegisterRows != loaded.noticeRegisterRows
        && (loaded.servicePlaces.noticeRegister.sheet >= 0 || !schedule.noticeRegisterRows.isEmpty()))
        changed.push_back(
            {ServiceWorksheets::noticeRegister(), loaded.servicePlaces.noticeRegister, schedule.noticeRegisterRows});
    return changed;
}

// The rows of a service worksheet written over what it held (`heldRows` rows): each row its texts
// and nothing after them, the rows it held beyond the new ones emptied, every cell keeping its look.
SheetRows serviceSheetRows(std::size_t sheet, const QList<QStringList> &rows, const ServiceSheetPlace &held)
{
    SheetRows out{sheet, {}};
    const qsizetype heldRows = held.sheet >= 0 ? held.rows : 0;
    int columns = held.sheet >= 0 ? held.columns : 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    for (qsizetype r = 0; r < std::max(rows.size(), heldRows); ++r) {
        RowPlacement placement;
        placement.target = std::uint32_t(r);
        placement.source = r < heldRows ? r : -1;
        const QStringList texts = r < rows.size() ? rows.at(r) : QStringList();
        for (int c = 0; c < columns; ++c)
            placement.changes.push_back(textChange(std::uint16_t(c), c < texts.size() ? texts.at(c) : QString()));
        out.rows.push_back(std::move(placement));
    }
    return out;
}

QByteArray toByteArray(const std::vector<std::uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// What a load gives of the workbook the schedule is laid out in when there is no source: the
// worksheets in the order of the selector's entries, each of their rows written anew from row 5.
std::vector<IntendedSheet> intendedSchedule(const Schedule &schedule, const std::vector<SheetEntry> &sheets)
{
    std::vector<IntendedSheet> intended;
    QHash<int, std::size_t> at;
    for (const SheetEntry &entry : sheets) {
        at.insert(entry.sheetIndex, intended.size());
        intended.push_back(IntendedSheet{int(intended.size()), recordSafeText(entry.caption), {}});
    }
    std::vector<int> filled(intended.size(), int(FirstEmployeeRow));
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        int sheet = 0;
        if (!numberOf(row.sheetIndex, sheet))
            return;
        const auto entry = at.constFind(sheet);
        if (entry == at.cend())
            return;
        intended[*entry].setRow(++filled[*entry], IntendedRow{ref, RowRef{}});
    });
    return intended;
}

bool isCompoundFile(const QByteArray &bytes)
{
    static const QByteArray signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    return bytes.startsWith(signature);
}

} // namespace

bool isXlsxWorkbook(const WorkbookSource &source)
{
    return source.bytes.startsWith(QByteArrayView("PK\x03\x04", 4));
}

QString SaveReport::message() const
{
    // After a save into the workbook itself the list names the file already; the bar has room for
    // where its previous version went.
    QString text =
        backup.isEmpty()
            ? QCoreApplication::translate("WorkbookSave", "Saved into \"%1\": %2 employees, %3 worksheets.")
                  .arg(QFileInfo(target).fileName(), QString::number(employees), QString::number(worksheets))
            : QCoreApplication::translate("WorkbookSave",
                                          "Saved: %1 employees, %2 worksheets; the previous version is in \"%3\".")
                  .arg(QString::number(employees), QString::number(worksheets), QFileInfo(backup).fileName());
    if (converted)
        text = QCoreApplication::translate("WorkbookSave", "%1 The file was converted to the Excel 97-2003 format.")
                   .arg(text);
    else if (rebuilt)
        text = QCoreApplication::translate("WorkbookSave",
                                           "%1 The workbook was written anew from its cell values: some of its "
                                           "formatting may be lost.")
                   .arg(text);
    return text;
}

namespace {

// The service worksheets a workbook does not have yet, as the conversion adds them.
std::vector<AddedSheet> addedSheets(const std::vector<ServiceSheet> &services)
{
    std::vector<AddedSheet> added;
    for (const ServiceSheet &service : services)
        if (service.place.sheet < 0)
            added.push_back({service.name.toStdU16String(), serviceSheetRows(0, service.rows, service.place).rows});
    return added;
}

SavedWorkbook writtenWorkbook(const WorkbookSource &source, const Plan &plan, const std::vector<ServiceSheet> &services,
                              const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear)
{
    const std::vector<AddedSheet> added = addedSheets(services);
    SavedWorkbook saved;
    saved.report.employees = plan.employees;
    if (isXlsxWorkbook(source)) {
        // An Excel 2007 workbook stays one: its package is copied, the worksheets whose rows
        // change rewritten and those it lacks added as parts of their own.
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t *>(source.bytes.constData()),
                                                 std::size_t(source.bytes.size()));
        std::vector<xlsx::AddedWorksheet> newSheets;
        for (const AddedSheet &sheet : added)
            newSheets.push_back({sheet.name, sheet.rows});
        saved.bytes = toByteArray(xlsx::rewriteWorkbook(view, plan.sheets, newSheets));
        saved.report.worksheets = int(xlsx::sheetCount(view) + newSheets.size());
        return saved;
    }
    bool biff8 = false;
    // A worksheet added to an Excel 97-2003 workbook takes the conversion below, which writes it
    // anew from its values: the record rewrite keeps the sheets the workbook has. The rewrite is
    // still tried, to tell an Excel 97-2003 workbook from an older one.
    if (!source.bytes.isEmpty() && isCompoundFile(source.bytes)) {
        const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t *>(source.bytes.constData()),
                                                 std::size_t(source.bytes.size()));
        std::optional<biff8::CompoundRewrite> rewrite = biff8::rewriteCompoundFile(file, plan.sheets, biff8);
        if (rewrite && added.empty()) {
            saved.bytes = toByteArray(rewrite->bytes);
            saved.report.worksheets = rewrite->worksheets;
            return saved;
        }
    }
    if (!source.bytes.isEmpty()) {
        ConvertedWorkbook converted = convertWorkbook(source.bytes, plan.sheets, added);
        saved.bytes = std::move(converted.bytes);
        saved.report.worksheets = converted.worksheets;
        // An Excel 97-2003 workbook whose records the rewrite cannot keep is written anew
        // from its values; any other is converted.
        saved.report.converted = !biff8;
        saved.report.rebuilt = biff8;
        return saved;
    }
    // Nothing was loaded from a file: the schedule in a workbook of its own.
    saved.bytes = scheduleXls(schedule, sheets, planningYear, added);
    saved.report.worksheets = int(sheets.size() + added.size());
    return saved;
}

// Where a save stands, in thousandths: the rows planned, the workbook laid out, its bytes read
// back, and the file written.
constexpr int PlannedAt = 50;
constexpr int LaidOutAt = 350;
constexpr int ReadBackAt = 900;
constexpr int WrittenAt = 1000;

std::function<void(qint64, qint64)> writing(const OperationProgress &progress)
{
    if (!progress)
        return {};
    return
        [&progress](qint64 written, qint64 total) { reportProgress(progress, ReadBackAt, WrittenAt, written, total); };
}

void describeWritten(WorkbookSource *written, const QString &path, SavedWorkbook &saved, const Schedule &schedule)
{
    if (!written)
        return;
    written->onDisk = fingerprintOf(path, saved.bytes);
    written->bytes = std::move(saved.bytes);
    written->stored = scheduleAsSaved(schedule);
}

} // namespace

SavedWorkbook scheduleIntoWorkbook(const WorkbookSource &source, const Schedule &schedule,
                                   const std::vector<SheetEntry> &sheets, int planningYear,
                                   const OperationProgress &progress)
{
    reportProgress(progress, 0, 0, 0, 0);
    Plan plan = planRows(source.stored, schedule, isXlsxWorkbook(source));
    const std::vector<ServiceSheet> services = source.bytes.isEmpty() ? changedServiceSheets(Schedule(), schedule)
                                                                      : changedServiceSheets(source.stored, schedule);
    for (const ServiceSheet &service : services)
        if (service.place.sheet >= 0)
            plan.sheets.push_back(serviceSheetRows(std::size_t(service.place.sheet), service.rows, service.place));
    const std::vector<IntendedSheet> intended =
        source.bytes.isEmpty() ? intendedSchedule(schedule, sheets) : plan.intended;
    reportProgress(progress, 0, PlannedAt, 1, 1);
    SavedWorkbook saved = writtenWorkbook(source, plan, services, schedule, sheets, planningYear);
    reportProgress(progress, 0, LaidOutAt, 1, 1);
    // The read-back is as long as a load of the bytes, the most of a save.
    const auto reading = [&progress](qint64 position, qint64 total) {
        reportProgress(progress, LaidOutAt, ReadBackAt, position, total);
    };
    // Whatever wrote the bytes, nothing leaves here that would load as less than the list holds.
    const bool rewritten =
        !source.bytes.isEmpty() && !isXlsxWorkbook(source) && !saved.report.converted && !saved.report.rebuilt;
    try {
        checkReadBack(saved.bytes, intended, schedule, source.stored, reading);
        return saved;
    } catch (const CoreError &difference) {
        if (!rewritten)
            throw;
        // The rewrite copies the BIFF records as they stand, and a damaged one the reader read past
        // (a length running into the next record) can take the rows behind it along. The values
        // the reader found are then written anew, as for a workbook the rewrite cannot keep; if
        // that does not read back either, the rewrite's difference is the one reported.
        SavedWorkbook rebuilt;
        try {
            ConvertedWorkbook converted = convertWorkbook(source.bytes, plan.sheets, addedSheets(services));
            rebuilt.bytes = std::move(converted.bytes);
            rebuilt.report.worksheets = converted.worksheets;
            checkReadBack(rebuilt.bytes, intended, schedule, source.stored, reading);
        } catch (const std::bad_alloc &) {
            throw;
        } catch (const std::exception &) {
            throw difference;
        }
        rebuilt.report.employees = plan.employees;
        rebuilt.report.rebuilt = true;
        return rebuilt;
    }
}

SaveReport saveWorkbook(const QString &target, const QStringList &protectedFiles, const WorkbookSource &source,
                        const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear,
                        WorkbookSource *written, const OperationProgress &progress)
{
    checkSaveTarget(target, protectedFiles);
    SavedWorkbook saved = scheduleIntoWorkbook(source, schedule, sheets, planningYear, progress);
    writeFileAtomically(target, saved.bytes, writing(progress));
    saved.report.target = target;
    describeWritten(written, target, saved, schedule);
    return saved.report;
}

SaveReport saveWorkbookInPlace(const QString &path, const QStringList &protectedFiles, const FileFingerprint &onDisk,
                               bool keepBackup, const WorkbookSource &source, const Schedule &schedule,
                               const std::vector<SheetEntry> &sheets, int planningYear, WorkbookSource *written,
                               const OperationProgress &progress)
{
    checkSaveTarget(path, protectedFiles);
    // Without the bytes as loaded (a workbook too large to keep) the schedule could only be laid
    // out in a workbook of its own, which would take the place of everything else the user's
    // workbook holds.
    if (source.bytes.isEmpty())
        throw CoreError(QCoreApplication::translate("WorkbookSave",
                                                    "The workbook \"%1\" is too large to be saved "
                                                    "into; save the schedule into a new workbook instead")
                            .arg(QDir::toNativeSeparators(path)));
    SavedWorkbook saved = scheduleIntoWorkbook(source, schedule, sheets, planningYear, progress);
    const QString backup = backupPathOf(path);
    replaceWorkbookFile(path, saved.bytes, onDisk, keepBackup ? backup : QString(), writing(progress));
    saved.report.target = path;
    // A backup kept by an earlier save of this session still holds the workbook as it was loaded.
    if (QFileInfo(backup).isFile())
        saved.report.backup = backup;
    describeWritten(written, path, saved, schedule);
    return saved.report;
}

Schedule scheduleAsSaved(const Schedule &schedule)
{
    // planRows counts the rows so: every row that names a worksheet, in the list's order.
    Schedule saved = schedule;
    QHash<int, std::uint32_t> placed;
    saved.forEachRow([&](RowRef, ScheduleRow &row) {
        int sheet = 0;
        if (!numberOf(row.sheetIndex, sheet) || sheet < 0)
            return;
        const QString number = QString::number(FirstEmployeeRow + placed[sheet]++ + 1);
        if (row.sourceRow == number)
            return;
        // The row's line changes in that field only, also a line in none of the written forms.
        if (row.form() == LineForm::Verbatim) {
            const QString line = RecordLine::lineOf(row);
            const QStringView field = RecordLine::Fields(line).field(RecordLine::Field::RowNumber);
            if (field.data() == nullptr)
                return;
            const qsizetype start = field.data() - line.constData();
            ScheduleRow renumbered = RecordLine::rowOf(line.left(start) + number + line.mid(start + field.size()));
            // Columns 7 to 9 are no field of the line: they stay the row's.
            renumbered.takePartCellsOf(row);
            row = std::move(renumbered);
            return;
        }
        row.sourceRow = number;
    });
    return saved;
}

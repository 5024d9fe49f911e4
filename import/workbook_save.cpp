#include "import/workbook_save.h"

#include "import/atomic_file.h"
#include "import/workbook_replacement.h"
#include "sheets/byte_source.h"
#include "records/core_error.h"
#include "records/employee_line.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "import/schedule_conversion.h"
#include "import/save_read_back.h"
#include "import/schedule_export.h"
#include "import/record_text.h"
#include "records/record_fields.h"
#include "sheets/schedule_layout.h"
#include "sheets/workbook_rewriter.h"
#include "sheets/xlsx_workbook_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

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

bool sameFields(const RecordFields &a, const RecordFields &b, int (*field)(int))
{
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (a.field(field(k)) != b.field(field(k)))
            return false;
    return true;
}

QString joinedFields(const RecordFields &rec, int (*field)(int))
{
    QStringList values;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        values.append(rec.field(field(k)));
    return joinCellValues(values);
}

// The cells of one employee's row that the line changed against the row as loaded; a row the
// load did not make (no loaded line) gets every cell the line has.
std::vector<CellChange> changedCells(const RecordFields &line, const RecordFields &loaded)
{
    std::vector<CellChange> changes;
    auto differs = [&](int field) { return line.field(field) != loaded.field(field); };
    if (differs(Field::OrderNumber))
        changes.push_back(valueChange(OrderColumn, line.field(Field::OrderNumber)));
    if (differs(Field::Position))
        changes.push_back(textChange(PositionColumn, line.field(Field::Position)));
    if (differs(Field::FullName))
        changes.push_back(textChange(NameColumn, line.field(Field::FullName)));
    if (differs(Field::PersonnelNumber))
        changes.push_back(valueChange(PersonnelColumn, line.field(Field::PersonnelNumber)));
    if (!sameFields(line, loaded, Field::days))
        changes.push_back(valueChange(DaysColumn, joinedFields(line, Field::days)));
    if (!sameFields(line, loaded, Field::period))
        changes.push_back(textChange(PeriodsColumn, joinedFields(line, Field::period)));
    if (!sameFields(line, loaded, Field::kind))
        changes.push_back(textChange(KindsColumn, joinedFields(line, Field::kind)));
    return changes;
}

struct Plan {
    std::vector<SheetRows> sheets;
    int employees = 0;
    std::vector<IntendedSheet> intended;  // what a load of the written workbook must give
};

// Field n of a line as splitRecord cuts it (a separator inside double quotes is text), found
// without cutting the whole line.
QStringView fieldOf(QStringView line, int n)
{
    qsizetype start = 0;
    bool quoted = false;
    int field = 1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == RecordSeparator && !quoted) {
            if (field == n)
                return line.mid(start, i - start);
            ++field;
            start = i + 1;
        }
    }
    return field == n ? line.mid(start) : QStringView();
}

// The line with field n replaced by text, the rest of it as it stands; a line without field n as it is.
QString withField(const QString &line, int n, const QString &text)
{
    const QStringView field = fieldOf(line, n);
    if (field.data() == nullptr)
        return line;
    const qsizetype start = field.data() - line.constData();
    return line.left(start) + text + line.mid(start + field.size());
}

// The worksheet and row a line names, packed into one key; -1 for a header line or a line
// that names none.
qint64 rowKey(QStringView line)
{
    bool sheetOk = false, rowOk = false;
    const int sheet = fieldOf(line, Field::SheetIndex).toInt(&sheetOk);
    const int row = fieldOf(line, Field::RowNumber).toInt(&rowOk);
    if (!sheetOk || !rowOk || sheet < 0 || row <= 0)
        return -1;
    return (qint64(sheet) << 32) | qint64(row);
}

// Where each employee line goes: the employees of a worksheet fill its rows from the fifth on in
// the list's order, each taking the cells of the row it was loaded from (field 2). The rows a
// worksheet holds are those of the format written: 65,536 in Excel 97-2003, 1,048,576 in Excel 2007.
Plan planRows(const QStringList &loadedRecords, const QStringList &records, bool xlsx)
{
    // The load writes each worksheet's header line, then its rows from the fifth in order, so the
    // loaded line of a row is found from its header line; the line found is checked all the same.
    QHash<int, qsizetype> headerAt;
    for (qsizetype i = 0; i < loadedRecords.size(); ++i) {
        const QString &line = loadedRecords.at(i);
        if (fieldOf(line, Field::HeaderMarker) == u"0")
            headerAt.insert(fieldOf(line, Field::SheetIndex).toInt(), i);
    }
    auto loadedLineOf = [&](qint64 key) -> qsizetype {
        const auto header = headerAt.constFind(int(key >> 32));
        if (header == headerAt.cend())
            return -1;
        const qsizetype at = *header + (key & 0xFFFFFFFF) - qsizetype(FirstEmployeeRow);
        return at > *header && at < loadedRecords.size() && rowKey(loadedRecords.at(at)) == key ? at : -1;
    };
    std::vector<bool> used(std::size_t(loadedRecords.size()), false);

    Plan plan;
    QHash<int, std::size_t> sheetAt;
    // The worksheets as the load found them, in their order; a line of a worksheet without a
    // header line gets an entry of its own, which the read-back then cannot find.
    QHash<int, std::size_t> intendedAt;
    for (const qsizetype header : headerAt) {
        const QString &line = loadedRecords.at(header);
        IntendedSheet sheet;
        sheet.sheetIndex = fieldOf(line, Field::SheetIndex).toInt();
        sheet.caption = fieldOf(line, Field::SheetName).toString();
        plan.intended.push_back(sheet);
    }
    std::sort(plan.intended.begin(), plan.intended.end(),
              [](const IntendedSheet &a, const IntendedSheet &b) { return a.sheetIndex < b.sheetIndex; });
    for (std::size_t i = 0; i < plan.intended.size(); ++i)
        intendedAt.insert(plan.intended[i].sheetIndex, i);
    RecordFields rec, loaded;
    const RecordFields none;
    for (const QString &line : records) {
        bool isNumber = false;
        const int sheet = fieldOf(line, Field::SheetIndex).toInt(&isNumber);
        if (!isNumber || sheet < 0 || fieldOf(line, Field::HeaderMarker) == u"0")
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
            throw CoreError(xlsx ? QCoreApplication::translate("WorkbookSave", "The worksheet %1 has more rows than an "
                                                               "Excel 2007 worksheet holds (1,048,576)").arg(sheet)
                                 : QCoreApplication::translate("WorkbookSave", "The worksheet %1 has more employees than an "
                                                               "Excel 97-2003 worksheet holds").arg(sheet));
        const qint64 key = rowKey(line);
        const qsizetype from = key >= 0 ? loadedLineOf(key) : -1;
        auto intended = intendedAt.find(sheet);
        if (intended == intendedAt.end()) {
            intended = intendedAt.insert(sheet, plan.intended.size());
            plan.intended.push_back(IntendedSheet{sheet, QString(), {}});
        }
        const bool keepsRow = from >= 0 && !used[std::size_t(from)];
        const QString meant = intendedLine(line, sheet, int(placement.target) + 1,
                                           keepsRow ? loadedRecords.at(from) : QString());
        if (lineHoldsAnything(meant))
            plan.intended[*intended].setRow(int(placement.target) + 1, meant);
        // A line names its row once; a second line naming it (made by hand) gets a row of its own.
        if (keepsRow) {
            used[std::size_t(from)] = true;
            placement.source = (key & 0xFFFFFFFF) - 1;
            // Most lines of a recalculated schedule are the text they were loaded as.
            if (loadedRecords.at(from) != line) {
                splitRecord(line, RecordSeparator, rec);
                splitRecord(loadedRecords.at(from), RecordSeparator, loaded);
                placement.changes = changedCells(rec, loaded);
            }
        } else {
            splitRecord(line, RecordSeparator, rec);
            placement.changes = changedCells(rec, none);
        }
        rows.rows.push_back(std::move(placement));
        if (isEmployeeLine(LineFields(line, Field::PersonnelNumber)))
            ++plan.employees;
    }
    // Below the last row a worksheet's lines fill, the rows no line took stay as they were.
    for (qsizetype i = 0; i < loadedRecords.size(); ++i) {
        const qint64 key = rowKey(loadedRecords.at(i));
        if (key < 0 || used[std::size_t(i)] || !lineHoldsAnything(loadedRecords.at(i)))
            continue;
        const auto intended = intendedAt.constFind(int(key >> 32));
        if (intended == intendedAt.cend())
            continue;
        const auto placed = sheetAt.constFind(int(key >> 32));
        const std::uint32_t filled = placed == sheetAt.cend() ? FirstEmployeeRow
                                                              : FirstEmployeeRow + std::uint32_t(plan.sheets[*placed].rows.size());
        const int row = int(key & 0xFFFFFFFF);
        if (row > int(filled))
            plan.intended[*intended].setRow(row, loadedRecords.at(i));
    }
    // A worksheet whose rows all stay where they were, unchanged, is copied as it stands.
    std::erase_if(plan.sheets, [](const SheetRows &s) {
        return std::all_of(s.rows.begin(), s.rows.end(), [](const RowPlacement &p) {
            return p.source == std::int64_t(p.target) && p.changes.empty();
        });
    });
    return plan;
}

QByteArray toByteArray(const std::vector<std::uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// What a load gives of the workbook the schedule is laid out in when there is no source: the
// worksheets in the order of the selector's entries, each employee line written anew from row 5.
std::vector<IntendedSheet> intendedSchedule(const QStringList &records, const std::vector<SheetEntry> &sheets)
{
    std::vector<IntendedSheet> intended;
    QHash<int, std::size_t> at;
    for (const SheetEntry &entry : sheets) {
        at.insert(entry.sheetIndex, intended.size());
        intended.push_back(IntendedSheet{int(intended.size()), recordSafeText(entry.caption), {}});
    }
    std::vector<int> filled(intended.size(), int(FirstEmployeeRow));
    for (const QString &line : records) {
        bool isNumber = false;
        const int sheet = fieldOf(line, Field::SheetIndex).toInt(&isNumber);
        const auto entry = at.constFind(sheet);
        if (!isNumber || fieldOf(line, Field::HeaderMarker) == u"0" || entry == at.cend())
            continue;
        const int row = ++filled[*entry];
        const QString meant = intendedLine(line, intended[*entry].sheetIndex, row, QString());
        if (lineHoldsAnything(meant))
            intended[*entry].setRow(row, meant);
    }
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
    QString text = backup.isEmpty()
        ? QCoreApplication::translate("WorkbookSave", "Записано в «%1»: сотрудников — %2, листов — %3.")
              .arg(QFileInfo(target).fileName(), QString::number(employees), QString::number(worksheets))
        : QCoreApplication::translate("WorkbookSave", "Saved: %1 employees, %2 worksheets; the previous version is in \"%3\".")
              .arg(QString::number(employees), QString::number(worksheets), QFileInfo(backup).fileName());
    if (converted)
        text = QCoreApplication::translate("WorkbookSave", "%1 Файл преобразован в формат Excel 97-2003.").arg(text);
    else if (rebuilt)
        text = QCoreApplication::translate("WorkbookSave",
                                           "%1 Книга записана заново по значениям ячеек: часть оформления могла "
                                           "не сохраниться.")
                   .arg(text);
    return text;
}

namespace {

SavedWorkbook writtenWorkbook(const WorkbookSource &source, const Plan &plan, const QStringList &records,
                              const std::vector<SheetEntry> &sheets, int planningYear)
{
    SavedWorkbook saved;
    saved.report.employees = plan.employees;
    if (isXlsxWorkbook(source)) {
        // An Excel 2007 workbook stays one: its package is copied, the worksheets whose rows
        // change rewritten.
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t *>(source.bytes.constData()),
                                                 std::size_t(source.bytes.size()));
        saved.bytes = toByteArray(xlsx::rewriteWorkbook(view, plan.sheets));
        saved.report.worksheets = int(xlsx::sheetCount(view));
        return saved;
    }
    bool biff8 = false;
    if (!source.bytes.isEmpty() && isCompoundFile(source.bytes)) {
        const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t *>(source.bytes.constData()),
                                                 std::size_t(source.bytes.size()));
        if (std::optional<biff8::CompoundRewrite> rewrite = biff8::rewriteCompoundFile(file, plan.sheets, biff8)) {
            saved.bytes = toByteArray(rewrite->bytes);
            saved.report.worksheets = rewrite->worksheets;
            return saved;
        }
    }
    if (!source.bytes.isEmpty()) {
        ConvertedWorkbook converted = convertWorkbook(source.bytes, plan.sheets);
        saved.bytes = std::move(converted.bytes);
        saved.report.worksheets = converted.worksheets;
        // An Excel 97-2003 workbook whose records the rewrite cannot keep is written anew
        // from its values; any other is converted.
        saved.report.converted = !biff8;
        saved.report.rebuilt = biff8;
        return saved;
    }
    // Nothing was loaded from a file: the schedule in a workbook of its own.
    saved.bytes = scheduleXls(records, sheets, planningYear);
    saved.report.worksheets = int(sheets.size());
    return saved;
}

void describeWritten(WorkbookSource *written, const QString &path, SavedWorkbook &saved, const QStringList &records)
{
    if (!written)
        return;
    written->onDisk = fingerprintOf(path, saved.bytes);
    written->bytes = std::move(saved.bytes);
    written->loadedRecords = linesAsSaved(records);
}

} // namespace

SavedWorkbook scheduleIntoWorkbook(const WorkbookSource &source, const QStringList &records,
                                   const std::vector<SheetEntry> &sheets, int planningYear)
{
    const Plan plan = planRows(source.loadedRecords, records, isXlsxWorkbook(source));
    const std::vector<IntendedSheet> intended = source.bytes.isEmpty() ? intendedSchedule(records, sheets) : plan.intended;
    SavedWorkbook saved = writtenWorkbook(source, plan, records, sheets, planningYear);
    // Whatever wrote the bytes, nothing leaves here that would load as less than the list holds.
    const bool rewritten = !source.bytes.isEmpty() && !isXlsxWorkbook(source) && !saved.report.converted &&
                           !saved.report.rebuilt;
    try {
        checkReadBack(saved.bytes, intended);
        return saved;
    } catch (const CoreError &difference) {
        if (!rewritten)
            throw;
        // The rewrite copies the records as they stand, and a damaged one the reader read past
        // (a length running into the next record) can take the rows behind it along. The values
        // the reader found are then written anew, as for a workbook the rewrite cannot keep; if
        // that does not read back either, the rewrite's difference is the one reported.
        SavedWorkbook rebuilt;
        try {
            ConvertedWorkbook converted = convertWorkbook(source.bytes, plan.sheets);
            rebuilt.bytes = std::move(converted.bytes);
            rebuilt.report.worksheets = converted.worksheets;
            checkReadBack(rebuilt.bytes, intended);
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

SaveReport saveWorkbook(const QString &target, const QStringList &protectedFiles,
                        const WorkbookSource &source, const QStringList &records,
                        const std::vector<SheetEntry> &sheets, int planningYear, WorkbookSource *written)
{
    checkSaveTarget(target, protectedFiles);
    SavedWorkbook saved = scheduleIntoWorkbook(source, records, sheets, planningYear);
    writeFileAtomically(target, saved.bytes);
    saved.report.target = target;
    describeWritten(written, target, saved, records);
    return saved.report;
}

SaveReport saveWorkbookInPlace(const QString &path, const QStringList &protectedFiles, const FileFingerprint &onDisk,
                               bool keepBackup, const WorkbookSource &source, const QStringList &records,
                               const std::vector<SheetEntry> &sheets, int planningYear, WorkbookSource *written)
{
    checkSaveTarget(path, protectedFiles);
    // Without the bytes as loaded (a workbook too large to keep) the schedule could only be laid
    // out in a workbook of its own, which would take the place of everything else the user's
    // workbook holds.
    if (source.bytes.isEmpty())
        throw CoreError(QCoreApplication::translate("WorkbookSave", "The workbook \"%1\" is too large to be saved "
                                                                   "into; save the schedule into a new workbook instead")
                            .arg(QDir::toNativeSeparators(path)));
    SavedWorkbook saved = scheduleIntoWorkbook(source, records, sheets, planningYear);
    const QString backup = backupPathOf(path);
    replaceWorkbookFile(path, saved.bytes, onDisk, keepBackup ? backup : QString());
    saved.report.target = path;
    // A backup kept by an earlier save of this session still holds the workbook as it was loaded.
    if (QFileInfo(backup).isFile())
        saved.report.backup = backup;
    describeWritten(written, path, saved, records);
    return saved.report;
}

QStringList linesAsSaved(const QStringList &records)
{
    // planRows counts the rows so: every line of a worksheet but its header, in the list's order.
    QStringList lines = records;
    QHash<int, std::uint32_t> placed;
    for (QString &line : lines) {
        bool isNumber = false;
        const int sheet = fieldOf(line, Field::SheetIndex).toInt(&isNumber);
        if (!isNumber || sheet < 0 || fieldOf(line, Field::HeaderMarker) == u"0")
            continue;
        const QString row = QString::number(FirstEmployeeRow + placed[sheet]++ + 1);
        if (fieldOf(line, Field::RowNumber) != row)
            line = withField(line, Field::RowNumber, row);
    }
    return lines;
}

#include "import/schedule_export.h"

#include "import/atomic_file.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "records/text_conversions.h"
#include "sheets/schedule_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

using namespace ScheduleLayout;

constexpr int LoadFoldsUpTo = 8; // blanks the load folds into one

const QStringList &columnTitles()
{
    static const QStringList titles{
        QStringLiteral("№ п/п"),
        QStringLiteral("Должность"),
        QStringLiteral("Фамилия, имя, отчество"),
        QStringLiteral("Табельный номер"),
        QStringLiteral("Количество календарных дней"),
        QStringLiteral("Период отпуска"),
        QString(), // columns 7 to 9 are not read
        QString(),
        QString(),
        QStringLiteral("Вид отпуска"),
    };
    return titles;
}

constexpr std::uint16_t ColumnWidths[] = {7, 28, 34, 11, 12, 46, 0, 0, 0, 24};

} // namespace

// Fifteen digits are exact in a double, so the digits are summed as they stand.
bool plainWholeNumber(const QString &text, double &value)
{
    if (text.isEmpty() || text.size() > 15 || (text.size() > 1 && text.front() == u'0'))
        return false;
    double sum = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        sum = sum * 10 + (c.unicode() - u'0');
    }
    value = sum;
    return true;
}

namespace {

class SheetBuilder {
public:
    explicit SheetBuilder(xls::Worksheet &sheet) : m_sheet(sheet) {}

    void text(std::uint32_t row, std::uint16_t column, const QString &value,
              xls::CellStyle style = xls::CellStyle::Normal)
    {
        if (!value.isEmpty())
            add(row, column, style).value = value.toStdU16String();
    }
    void number(std::uint32_t row, std::uint16_t column, double value, xls::CellStyle style = xls::CellStyle::Normal)
    {
        add(row, column, style).value = value;
    }
    // A number when the text is one the load gives back unchanged, else the text.
    void value(std::uint32_t row, std::uint16_t column, const QString &value)
    {
        double number = 0;
        if (plainWholeNumber(value, number))
            this->number(row, column, number);
        else
            text(row, column, value);
    }
    // The load counts rows up to the last stored value, so an empty employee line at the end
    // still needs a cell; an empty text is one.
    void keepRow(std::uint32_t row)
    {
        if (m_sheet.cells.empty() || m_sheet.cells.back().row != row)
            add(row, 0, xls::CellStyle::Normal);
    }

private:
    // A cell made in place: GCC 12 takes a cell built from a braced list, whose value is a
    // variant, for one read before it is set, and stops an optimised build that treats warnings
    // as errors.
    xls::Cell &add(std::uint32_t row, std::uint16_t column, xls::CellStyle style)
    {
        xls::Cell &cell = m_sheet.cells.emplace_back();
        cell.row = row;
        cell.column = column;
        cell.style = style;
        return cell;
    }

    xls::Worksheet &m_sheet;
};

void writeHeadings(SheetBuilder &out, const QString &department, int planningYear)
{
    out.text(0, 0, department, xls::CellStyle::Bold);
    out.text(1, 0, QStringLiteral("График отпусков на %1 год").arg(planningYear), xls::CellStyle::Bold);
    const QStringList &titles = columnTitles();
    for (int c = 0; c < titles.size(); ++c) {
        out.text(2, std::uint16_t(c), titles.at(c), xls::CellStyle::Bold);
        out.number(3, std::uint16_t(c), c + 1);
    }
}

// The joining of joinCellValues over any sequence of values, so a row's values are joined
// where they stand.
template <class Value>
QString joinValues(int count, Value &&valueAt)
{
    QString joined;
    qsizetype pendingEmpty = 0; // empty values met since the last non-empty one
    bool any = false;
    for (int i = 0; i < count; ++i) {
        // Blanks at a value's ends would change the length of the runs that separate values.
        const QString value = trimBlanks(valueAt(i));
        if (value.isEmpty()) {
            ++pendingEmpty;
            continue;
        }
        if (!any)
            joined += QString(pendingEmpty, QChar(RecordLine::Separator));
        else
            joined += QString(1 + LoadFoldsUpTo * pendingEmpty, QChar(u' '));
        joined += value;
        pendingEmpty = 0;
        any = true;
    }
    return joined;
}

QString joinGroup(const ScheduleRow &row, QString VacationPart::*group)
{
    return joinValues(ScheduleRow::MaxParts, [&](int i) { return row.part(i + 1).*group; });
}

void writeEmployee(SheetBuilder &out, std::uint32_t at, const ScheduleRow &row)
{
    out.value(at, OrderColumn, row.orderNumber);
    out.text(at, PositionColumn, row.position);
    out.text(at, NameColumn, row.fullName);
    out.value(at, PersonnelColumn, row.personnelNumber);
    out.value(at, DaysColumn, joinGroup(row, &VacationPart::days));
    out.text(at, PeriodsColumn, joinGroup(row, &VacationPart::period));
    out.text(at, KindsColumn, joinGroup(row, &VacationPart::kind));
}

} // namespace

QString joinCellValues(const QStringList &values)
{
    return joinValues(int(values.size()), [&](int i) { return values.at(i); });
}

xls::Workbook scheduleWorkbook(const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear)
{
    xls::Workbook book;
    book.sheets.reserve(sheets.size());
    struct Target {
        std::size_t sheet;
        std::uint32_t employees = 0;
    };
    QHash<QString, Target> bySheetIndex;
    for (const SheetEntry &entry : sheets) {
        bySheetIndex.insert(QString::number(entry.sheetIndex), Target{book.sheets.size()});
        xls::Worksheet &sheet = book.sheets.emplace_back();
        sheet.name = entry.caption.toStdU16String();
        for (std::uint16_t c = 0; c < std::size(ColumnWidths); ++c)
            if (ColumnWidths[c] != 0)
                sheet.columnWidths.push_back({c, std::uint16_t(ColumnWidths[c] * 256)});
        SheetBuilder out(sheet);
        writeHeadings(out, entry.caption, planningYear);
    }

    // One pass in the list's order, each row to the worksheet its sheet index names: a row
    // moved keeps the sheet index it was loaded with, so the order is the list's, not that of the
    // row numbers.
    schedule.forEachRow([&](RowRef, const ScheduleRow &row) {
        const auto target = bySheetIndex.find(row.sheetIndex);
        if (target == bySheetIndex.end())
            return;
        const std::uint32_t at = HeadingRows + target->employees++;
        if (at < xls::MaxRows) {
            SheetBuilder out(book.sheets[target->sheet]);
            writeEmployee(out, at, row);
        }
    });

    for (const SheetEntry &entry : sheets) {
        const Target &target = bySheetIndex[QString::number(entry.sheetIndex)];
        if (HeadingRows + target.employees > xls::MaxRows)
            throw CoreError(QCoreApplication::translate("ScheduleExport", "The worksheet \"%1\" has %2 employees; an "
                                                                          "Excel 97-2003 worksheet holds at most %3")
                                .arg(entry.caption, QString::number(target.employees),
                                     QString::number(xls::MaxRows - HeadingRows)));
        if (target.employees > 0)
            SheetBuilder(book.sheets[target.sheet]).keepRow(HeadingRows + target.employees - 1);
    }
    return book;
}

QByteArray scheduleXls(const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear,
                       const std::vector<AddedSheet> &added)
{
    xls::Workbook book = scheduleWorkbook(schedule, sheets, planningYear);
    for (const AddedSheet &sheet : added) {
        xls::Worksheet &out = book.sheets.emplace_back();
        out.name = sheet.name;
        SheetBuilder builder(out);
        for (const RowPlacement &row : sheet.rows)
            for (const CellChange &change : row.changes)
                if (change.kind == CellChange::Kind::Text)
                    builder.text(row.target, change.column, QString::fromStdU16String(change.text));
    }
    const std::vector<std::uint8_t> bytes = xls::writeXls(book);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void checkSaveTarget(const QString &target, const QStringList &protectedFiles)
{
    for (const QString &kept : protectedFiles)
        if (isSameFile(target, kept))
            throw CoreError(QCoreApplication::translate("ScheduleExport", "The schedule is not saved over \"%1\": it "
                                                                          "is the loaded workbook or its working copy")
                                .arg(QDir::toNativeSeparators(target)));
    requireRegularFileOrNone(target);
}

void saveSchedule(const QString &target, const QStringList &protectedFiles, const Schedule &schedule,
                  const std::vector<SheetEntry> &sheets, int planningYear)
{
    checkSaveTarget(target, protectedFiles);
    const std::vector<std::uint8_t> bytes = xls::writeXls(scheduleWorkbook(schedule, sheets, planningYear));
    writeFileAtomically(target, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString proposedSaveName(const QString &srcPath)
{
    const QFileInfo source(srcPath);
    const QString suffix = source.suffix();
    const QString base = suffix.isEmpty() ? source.fileName() : source.completeBaseName();
    const QString name =
        base + QStringLiteral("_расчет") + (suffix.isEmpty() ? QStringLiteral(".xls") : QLatin1Char('.') + suffix);
    return QDir(source.absolutePath()).filePath(name);
}

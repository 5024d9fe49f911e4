/*
 * Converts the register to worksheet rows and back without losing rows it cannot read. entryOf
 * accepts a row whole or not at all; noticeRegisterOfRows puts refused rows aside, and
 * noticeRegisterRows writes them after the notices. reconciledRegisterOf reads the schedule's
 * stored rows first and then reconciles them, so that existing notices keep their numbers and
 * signing days.
 */
#include "check/notice_register_sheet.h"

#include "records/schedule_row.h"
#include "records/text_conversions.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <set>

namespace {

// The order is the worksheet's layout: the heading and the cells written by noticeRegisterRows
// must follow it, or entryOf reads the wrong cells.
enum Column {
    Number,
    Worksheet,
    PersonnelNumber,
    FullName,
    Period,
    Start,
    Days,
    Kind,
    Deadline,
    HandedOver,
    Void,
    ColumnCount
};

QString cellAt(const QStringList &cells, int column)
{
    // A row may be shorter than the heading; a cell beyond its end counts as empty.
    return column < cells.size() ? cells.at(column) : QString();
}

QString voidText(const NoticeEntry &entry)
{
    if (!entry.isVoid)
        return {};
    return entry.replacedBy > 0 ? QStringLiteral("заменено № %1").arg(entry.replacedBy) : QStringLiteral("да");
}

// A date cell: empty gives an invalid date and true, a text that is no date false.
bool readDate(const QString &text, QDate &date)
{
    // The date is cleared first, so a blank cell cannot leave an earlier value in it.
    date = QDate();
    return isBlank(text) || tryParseDate(text, date);
}

std::optional<NoticeEntry> entryOf(const QStringList &cells)
{
    NoticeEntry entry;
    if (!tryParseInteger(trimBlanks(cellAt(cells, Number)), entry.number) || entry.number < 1
        || entry.number > NoticeRegister::MaxNumber)
        return std::nullopt;
    if (!tryParseInteger(trimBlanks(cellAt(cells, Period)), entry.period) || entry.period < 1
        || entry.period > ScheduleRow::MaxParts)
        return std::nullopt;
    if (!tryParseInteger(trimBlanks(cellAt(cells, Days)), entry.days) || entry.days < 1)
        return std::nullopt;
    // The start is required, while the deadline and the signing day may be blank. A text in any of
    // the three that is no date refuses the row.
    if (!readDate(cellAt(cells, Start), entry.start) || !entry.start.isValid()
        || !readDate(cellAt(cells, Deadline), entry.deadline) || !readDate(cellAt(cells, HandedOver), entry.handedOver))
        return std::nullopt;
    // Text to the right of the known columns has no field to hold it. Refusing the row keeps that
    // text for the next save.
    for (int c = ColumnCount; c < cells.size(); ++c)
        if (!isBlank(cells.at(c)))
            return std::nullopt;
    entry.worksheet = cellAt(cells, Worksheet);
    entry.personnelNumber = cellAt(cells, PersonnelNumber);
    entry.fullName = cellAt(cells, FullName);
    entry.kind = cellAt(cells, Kind);
    const QString voided = trimBlanks(cellAt(cells, Void));
    // Any text in this column makes the notice void. «заменено № 12» also sets replacedBy to 12,
    // while «да» has no number and leaves it 0.
    entry.isVoid = !voided.isEmpty();
    static const QRegularExpression replaced(QStringLiteral("№\\s*([0-9]+)"));
    if (const QRegularExpressionMatch match = replaced.match(voided); match.hasMatch())
        entry.replacedBy = match.captured(1).toInt();
    return entry;
}

} // namespace

QStringList noticeRegisterHeading()
{
    return {QStringLiteral("№"),       QStringLiteral("Лист"),        QStringLiteral("Таб. номер"),
            QStringLiteral("Ф.И.О."),  QStringLiteral("Часть"),       QStringLiteral("Начало отпуска"),
            QStringLiteral("Дней"),    QStringLiteral("Вид отпуска"), QStringLiteral("Вручить не позднее"),
            QStringLiteral("Вручено"), QStringLiteral("Аннулировано")};
}

QList<QStringList> noticeRegisterRows(const NoticeRegister &reg)
{
    QList<QStringList> rows{noticeRegisterHeading()};
    const std::vector<NoticeEntry> entries = reg.byNumber();
    for (const NoticeEntry &e : entries)
        rows.append({QString::number(e.number), e.worksheet, e.personnelNumber, e.fullName, QString::number(e.period),
                     formatDate(e.start), QString::number(e.days), e.kind, formatDate(e.deadline),
                     formatDate(e.handedOver), voidText(e)});
    for (const QStringList &row : reg.unreadableRows)
        rows.append(row);
    return rows;
}

NoticeRegister noticeRegisterOfRows(const QList<QStringList> &rows)
{
    NoticeRegister reg;
    std::set<int> numbers;
    // Row 0 is the heading. An empty list or a heading alone gives an empty register.
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &cells = rows.at(r);
        if (std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return isBlank(cell); }))
            continue;
        const std::optional<NoticeEntry> entry = entryOf(cells);
        // The first readable row with a number wins and a later one with the same number is put
        // aside. A refused row does not reserve its number, since insert runs only for a readable
        // one.
        if (entry && numbers.insert(entry->number).second)
            reg.entries.push_back(*entry);
        else
            reg.unreadableRows.push_back(cells);
    }
    return reg;
}

NoticeRegister reconciledRegisterOf(const Schedule &schedule, const WorkingDays &days)
{
    NoticeRegister reg = noticeRegisterOfRows(schedule.noticeRegisterRows);
    reg.reconcile(noticeSubjects(schedule, days), days);
    return reg;
}

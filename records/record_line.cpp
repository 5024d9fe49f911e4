#include "records/record_line.h"

#include "records/text_conversions.h"

namespace RecordLine {

namespace {

// The texts of a row's fields 1..24 in field order.
template <typename Row, typename Visit>
void visitFields(Row &row, Visit visit)
{
    visit(Field::SheetIndex, row.sheetIndex);
    visit(Field::RowNumber, row.sourceRow);
    visit(Field::Mark, row.mark);
    visit(Field::OrderNumber, row.orderNumber);
    visit(Field::Position, row.position);
    visit(Field::FullName, row.fullName);
    visit(Field::PersonnelNumber, row.personnelNumber);
    visit(Field::LineCount, row.lineCount);
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        visit(Field::days(k), row.part(k).days);
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        visit(Field::period(k), row.part(k).period);
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        visit(Field::kind(k), row.part(k).kind);
    visit(Field::Spare, row.spare);
}

QString joined(const ScheduleRow &row, LineForm form)
{
    const int last = form == LineForm::Fields24 ? Field::Last : Field::Last - 1;
    qsizetype length = Field::Last + 1;
    visitFields(row, [&](int, const QString &text) { length += text.size(); });
    QString line;
    line.reserve(length);
    visitFields(row, [&](int n, const QString &text) {
        if (n <= last) {
            line += text;
            line += Separator;
        }
    });
    if (form == LineForm::Loaded)
        line += Separator;
    return line;
}

} // namespace

Fields::Fields(QStringView line)
{
    bool quoted = false;
    qsizetype start = 0;
    int n = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == Separator && !quoted) {
            if (++n <= Field::Last)
                m_fields[size_t(n)] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
    if (++n <= Field::Last)
        m_fields[size_t(n)] = line.sliced(start);
    m_count = n;
}

QStringView Fields::field(int n) const
{
    return n >= 1 && n <= m_count && n <= Field::Last ? m_fields[size_t(n)] : QStringView();
}

bool isHeaderLine(QStringView line)
{
    return Fields(line).isHeader();
}

ScheduleRow rowOf(const QString &line)
{
    const Fields fields(line);
    ScheduleRow row;
    visitFields(row, [&](int n, QString &text) { text = fields.field(n).toString(); });
    for (LineForm form : {LineForm::Loaded, LineForm::Fields24, LineForm::Fields23}) {
        if (joined(row, form) == line) {
            row.setForm(form);
            return row;
        }
    }
    row.keepVerbatim(line);
    return row;
}

QString lineOf(const ScheduleRow &row)
{
    return row.form() == LineForm::Verbatim ? row.verbatimLine() : joined(row, row.form());
}

bool sameLine(const ScheduleRow &a, const ScheduleRow &b)
{
    if (a.form() == LineForm::Verbatim || b.form() == LineForm::Verbatim)
        return lineOf(a) == lineOf(b);
    // After field 23 a line holds nothing (23 fields), the empty field 24 the loaded form ends
    // with, or field 24 as it stands.
    const auto tail = [](const ScheduleRow &row) -> QStringView {
        return row.form() == LineForm::Fields24 ? QStringView(row.spare) : QStringView(u"");
    };
    if ((a.form() == LineForm::Fields23) != (b.form() == LineForm::Fields23)
        || (a.form() != LineForm::Fields23 && tail(a) != tail(b)))
        return false;
    if (!sameText(a.sheetIndex, b.sheetIndex) || !sameText(a.sourceRow, b.sourceRow) || !sameText(a.mark, b.mark)
        || !sameText(a.orderNumber, b.orderNumber) || !sameText(a.position, b.position)
        || !sameText(a.fullName, b.fullName) || !sameText(a.personnelNumber, b.personnelNumber)
        || !sameText(a.lineCount, b.lineCount))
        return false;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const VacationPart &p = a.part(k);
        const VacationPart &q = b.part(k);
        if (!sameText(p.days, q.days) || !sameText(p.period, q.period) || !sameText(p.kind, q.kind))
            return false;
    }
    return true;
}

Worksheet worksheetOf(const QString &headerLine)
{
    const Fields fields(headerLine);
    Worksheet sheet;
    sheet.sheetIndex = fields.field(Field::SheetIndex).toString();
    sheet.name = fields.field(3).toString();
    sheet.rowCount = fields.field(4).toString();
    if (headerLineOf(sheet) != headerLine)
        sheet.verbatimHeader = headerLine;
    return sheet;
}

QString headerLineOf(const Worksheet &worksheet)
{
    if (!worksheet.verbatimHeader.isNull())
        return worksheet.verbatimHeader;
    return worksheet.sheetIndex + Separator + u'0' + Separator + worksheet.name + Separator + worksheet.rowCount;
}

Schedule scheduleOf(const QStringList &lines)
{
    Schedule schedule;
    for (const QString &line : lines) {
        if (isHeaderLine(line)) {
            schedule.worksheets.push_back(worksheetOf(line));
            continue;
        }
        if (schedule.worksheets.empty()) {
            Worksheet headless;
            headless.hasHeader = false;
            schedule.worksheets.push_back(std::move(headless));
        }
        schedule.worksheets.back().rows.push_back(rowOf(line));
    }
    return schedule;
}

QStringList linesOf(const Schedule &schedule)
{
    QStringList lines;
    lines.reserve(schedule.rowCount() + qsizetype(schedule.worksheets.size()));
    for (const Worksheet &sheet : schedule.worksheets) {
        if (sheet.hasHeader)
            lines.append(headerLineOf(sheet));
        for (const ScheduleRow &row : sheet.rows)
            lines.append(lineOf(row));
    }
    return lines;
}

bool splitsBack(const ScheduleRow &row)
{
    // Asked of every row a recalculation rewrites: a field without a quote or a separator (all of
    // them, in a loaded schedule) is passed at the speed of a search for either; only a field that
    // holds one is cut.
    bool back = true;
    visitFields(row, [&](int, const QString &text) {
        if (!back || (!text.contains(u'"') && !text.contains(Separator)))
            return;
        back = text.count(u'"') % 2 == 0 && Fields(text).count() == 1;
    });
    return back;
}

void settle(ScheduleRow &row)
{
    // The line stays the text it was written as, and its fields are what cutting it gives; the
    // row keeps that text, since joining those fields again would make another.
    if (splitsBack(row))
        return;
    // Columns 7 to 9 are no field of the line: they stay the row's.
    ScheduleRow settled = rowOf(lineOf(row));
    settled.takePartCellsOf(row);
    row = std::move(settled);
}

} // namespace RecordLine

// `otpusk records [--year YEAR] FILE` and `otpusk recalc [--year YEAR] FILE|-`: the record lines of
// the schedule as a load leaves it, and after recalculating it.
#include "cli/year_option.h"
#include "cli/workbook_input.h"
#include "cli/command_line.h"
#include "cli/store_input.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "calendar/recalculate_all.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

namespace Cli {

namespace {

// The lines as UTF-8, one a line: a schedule may run to a hundred thousand of them, so they are
// converted in blocks and written at once, when the whole schedule has been read.
class PrintedLines {
public:
    void add(const QString &line)
    {
        m_block += line;
        m_block += QLatin1Char('\n');
        if (m_block.size() >= BlockSize)
            flushBlock();
    }
    void print()
    {
        flushBlock();
        errno = 0;
        if (std::fwrite(m_bytes.constData(), 1, size_t(m_bytes.size()), stdout) != size_t(m_bytes.size())
            || std::fflush(stdout) != 0)
            throwOutputFailure(errno != 0 ? errno : EIO);
    }

private:
    static constexpr qsizetype BlockSize = 1 << 16;
    void flushBlock()
    {
        m_bytes += m_block.toUtf8();
        m_block.resize(0);
    }
    QString m_block;
    QByteArray m_bytes;
};

// The lines of a load as it makes them: the schedule itself is never kept whole.
class LinePrinter : public LoadSink {
public:
    explicit LinePrinter(PrintedLines &out) : m_out(out) {}
    void worksheet(Worksheet &&header) override { m_out.add(RecordLine::headerLineOf(header)); }
    void row(ScheduleRow &&row) override { m_out.add(RecordLine::lineOf(row)); }

private:
    PrintedLines &m_out;
};

void printSchedule(const Schedule &schedule)
{
    PrintedLines out;
    for (const Worksheet &sheet : schedule.worksheets) {
        if (sheet.hasHeader)
            out.add(RecordLine::headerLineOf(sheet));
        for (const ScheduleRow &row : sheet.rows)
            out.add(RecordLine::lineOf(row));
    }
    out.print();
}

} // namespace

int runRecords(const QStringList &arguments)
{
    // The year is checked like everywhere else, though loading computes nothing with it.
    QStringList args = arguments;
    takeYearOption(args);
    if (args.size() != 1 || args.at(0) == QLatin1String("-"))
        throw UsageError(QStringLiteral("usage: otpusk records [--year YEAR] FILE"));
    if (isStoreArgument(args.at(0))) {
        printSchedule(scheduleOf(args.at(0)));
        return Ok;
    }
    PrintedLines out;
    LinePrinter printer(out);
    loadWorkbookArgument(args.at(0), printer);
    out.print();
    return Ok;
}

int runRecalc(const QStringList &arguments)
{
    QStringList args = arguments;
    const ProductionCalendar &calendar = takeCalendar(args);
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk recalc [--year YEAR] FILE|-"));
    Schedule schedule = scheduleOf(args.at(0));
    recalculateNamingFailure(schedule, calendar, args.at(0));
    printSchedule(schedule);
    return Ok;
}

} // namespace Cli

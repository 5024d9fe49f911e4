#include "calendar/recalculate_all.h"

#include "calendar/vacation_kinds.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "records/text_conversions.h"

#include <algorithm>

namespace {

// The marks of a column are cleared before every period of every row; only the stretch the last
// scan could have marked needs it.
class MarkColumns {
public:
    explicit MarkColumns(PeriodMarkTable &marks) : m_marks(marks)
    {
        m_low.fill(1);
        m_high.fill(ProductionCalendar::DayCount);
    }
    void clear(int column)
    {
        for (int day = m_low[column]; day <= m_high[column]; ++day)
            m_marks[day][column] = 0;
        m_low[column] = ProductionCalendar::DayCount + 1;
        m_high[column] = 0;
    }
    void touched(int column, int firstDay, int lastDay)
    {
        m_low[column] = std::max(firstDay, 1);
        m_high[column] = std::min(lastDay, ProductionCalendar::DayCount);
    }

private:
    PeriodMarkTable &m_marks;
    std::array<int, 6> m_low{};
    std::array<int, 6> m_high{};
};

// "dd.mm.yyyy" of every day of the calendar, written once per run instead of twice per period.
class DayTexts {
public:
    explicit DayTexts(const ProductionCalendar &calendar)
    {
        for (int day = 1; day <= ProductionCalendar::DayCount; ++day)
            m_texts[size_t(day)] = formatDate(calendar.dateOf(day));
    }
    QString period(int startDay, int endDay) const
    {
        QString text;
        text.reserve(21);
        text += m_texts[size_t(startDay)];
        text += QChar(u'-');
        text += m_texts[size_t(endDay)];
        return text;
    }

private:
    std::array<QString, ProductionCalendar::DayCount + 1> m_texts;
};

const QString &countText(int n)
{
    static const std::array<QString, ScheduleRow::MaxParts + 1> texts = [] {
        std::array<QString, ScheduleRow::MaxParts + 1> made;
        for (int i = 0; i <= ScheduleRow::MaxParts; ++i)
            made[size_t(i)] = QString::number(i);
        return made;
    }();
    return texts[size_t(std::clamp(n, 0, ScheduleRow::MaxParts))];
}

int digit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : -1;
}

// The start of a period as parseDate reads it. The form every computed period has, "dd.mm.yyyy",
// is read here; any other text (and every error, with its message) takes parseDate's way.
QDate startDate(QStringView period)
{
    const QStringView text = period.left(10);
    if (text.size() == 10 && text.at(2) == u'.' && text.at(5) == u'.') {
        const int positions[] = {0, 1, 3, 4, 6, 7, 8, 9};
        int values[8];
        bool digits = true;
        for (int i = 0; i < 8 && digits; ++i)
            digits = (values[i] = digit(text.at(positions[i]))) >= 0;
        if (digits) {
            const int year = values[4] * 1000 + values[5] * 100 + values[6] * 10 + values[7];
            const QDate date(year, values[2] * 10 + values[3], values[0] * 10 + values[1]);
            if (year >= 1 && date.isValid())
                return date;
        }
    }
    return parseDate(text.toString());
}

// A day count of plain digits; false for anything parseInteger has to look at (signs, blanks, hex,
// errors).
bool plainCount(QStringView text, int &value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    value = 0;
    for (QChar c : text) {
        const int d = digit(c);
        if (d < 0)
            return false;
        value = value * 10 + d;
    }
    return true;
}

} // namespace

// One run's shared state: the texts it writes, written once.
class RowRecalculation::Run {
public:
    Run(const ProductionCalendar &calendar, RecalcScratch &scratch)
        : m_calendar(calendar), m_scratch(scratch), m_columns(scratch.marks), m_dayTexts(calendar)
    {}

    void run(ScheduleRow &row);
    void passHeader()
    {
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
            m_columns.clear(k);
    }

private:
    const ProductionCalendar &m_calendar;
    RecalcScratch &m_scratch;
    MarkColumns m_columns;
    const DayTexts m_dayTexts;
    const QString m_beforeYear = QStringLiteral("W");
    const QString m_asLoaded = QStringLiteral("x");
};

void RowRecalculation::Run::run(ScheduleRow &row)
{
    // A row that is no employee (a blank row, the signature under the table) goes back into the
    // workbook as it was: nothing is computed or marked on it.
    if (!row.holdsEmployee())
        return;
    // The rule rewrites the line after each period and cuts it again. A row whose fields all come
    // back as they are need not be cut; one with an unpaired double quote (read from standard
    // input) is, after every rewrite, as its line would be.
    const bool settles = !RecordLine::splitsBack(row);
    const auto rewritten = [&] {
        row.setForm(LineForm::Fields24);
        if (settles)
            RecordLine::settle(row);
    };
    bool startsBeforeYear = false;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        m_columns.clear(k);
        const VacationPart &part = row.part(k);
        if (isBlank(part.days) || isBlank(part.period))
            continue;
        m_scratch.periodStart = startDate(part.period);
        if (m_scratch.periodStart >= m_calendar.calendarStart) {
            const int startDay = m_calendar.dayNumber(m_scratch.periodStart);
            m_scratch.periodStartDay = startDay;
            m_columns.touched(k, startDay, startDay + 366);
            int count = 0;
            const int endDay = plainCount(part.days, count)
                                   ? scanPeriod(m_calendar, startDay, count, m_scratch.marks, k)
                                   : scanPeriod(m_calendar, startDay, part.days, m_scratch.marks, k);
            if (endDay == 0)
                continue;
            m_columns.touched(k, startDay, endDay);
            m_scratch.periodEnd = m_calendar.dateOf(endDay);
            if (k == 1 && row.part(1).kind.isEmpty())
                row.part(1).kind = VacationKinds::main();
            row.lineCount = countText(k <= 2 ? 2 : row.dayCountParts());
            row.part(k).period = m_dayTexts.period(startDay, endDay);
        } else {
            // The row keeps room for every period it lists: a line count of the periods computed
            // so far (none, for a row wholly before the year) would cut the list's row down and
            // hide the later ones.
            startsBeforeYear = true;
            row.mark = m_beforeYear;
            row.lineCount = countText(row.dayCountParts());
        }
        rewritten();
    }
    // The mark says how the row stands against the year computed now: one that no longer has a
    // period before it (another planning year, a period moved on the card) loses it.
    if (!startsBeforeYear && row.mark == m_beforeYear) {
        row.mark = m_asLoaded;
        rewritten();
    }
}

RowRecalculation::RowRecalculation(const ProductionCalendar &calendar, RecalcScratch &scratch)
    : m_run(std::make_unique<Run>(calendar, scratch))
{}

RowRecalculation::~RowRecalculation() = default;

void RowRecalculation::run(ScheduleRow &row)
{
    m_run->run(row);
}

void RowRecalculation::passHeader()
{
    m_run->passHeader();
}

void recalculateAll(Schedule &schedule, const ProductionCalendar &calendar, RecalcScratch &scratch,
                    std::vector<RecalcFailure> *failures)
{
    RowRecalculation recalculation(calendar, scratch);
    for (size_t s = 0; s < schedule.worksheets.size(); ++s) {
        if (schedule.worksheets[s].hasHeader)
            recalculation.passHeader();
        std::vector<ScheduleRow> &rows = schedule.worksheets[s].rows;
        for (size_t r = 0; r < rows.size(); ++r) {
            try {
                recalculation.run(rows[r]);
            } catch (const CoreError &error) {
                if (!failures)
                    throw;
                failures->push_back({RowRef{int(s), int(r)}, error.message()});
            }
        }
    }
}

#include "calendar/recalculate_all.h"

#include "records/core_error.h"
#include "records/employee_line.h"
#include "records/line_fields.h"
#include "records/field_numbers.h"
#include "records/text_conversions.h"
#include "calendar/vacation_kinds.h"

#include <algorithm>

namespace {

// A recalculation visits every field of every line of a record list that may hold a hundred
// thousand employees, so a line is cut into views of its stored text, only the fields it rewrites
// get texts of their own, and it is joined once when its last period is done.
class EditedLine {
public:
    void split(const QString &line)
    {
        m_text = line; // shared, not copied: the views below look into it
        const LineFields fields(m_text);
        for (int n = 1; n <= Field::LastField; ++n)
            m_view[size_t(n)] = fields.field(n);
        m_fastPath = splitsBackUnchanged();
        m_employee = isEmployeeLine(fields);
    }

    bool isEmployee() const { return m_employee; }

    QStringView field(int n) const { return m_view[size_t(n)]; }
    // A constant text is shared, not copied.
    void set(int n, QString text)
    {
        m_own[size_t(n)] = std::move(text);
        m_view[size_t(n)] = m_own[size_t(n)];
    }

    // Each of fields 1..24 followed by "~".
    QString join24() const
    {
        qsizetype length = Field::LastField;
        for (int n = 1; n <= Field::LastField; ++n)
            length += m_view[size_t(n)].size();
        QString line;
        line.reserve(length);
        for (int n = 1; n <= Field::LastField; ++n) {
            line += m_view[size_t(n)];
            line += QChar(RecordSeparator);
        }
        return line;
    }

    // Splitting a line written from fields whose double quotes all pair up gives those fields back
    // unchanged, so such a line need not be split again after each rewrite. A field with an odd
    // number of quotes (the rest of a line after an unmatched quote) would swallow what follows it
    // once written out; those lines take the long way and are split anew as stored.
    bool fastPath() const { return m_fastPath; }

private:
    bool splitsBackUnchanged() const
    {
        if (!m_text.contains(QChar(u'"')))
            return true;
        for (int n = 1; n <= Field::LastField; ++n)
            if (m_view[size_t(n)].count(QChar(u'"')) % 2 != 0)
                return false;
        return true;
    }

    QString m_text;
    std::array<QStringView, Field::LastField + 1> m_view{};
    std::array<QString, Field::LastField + 1> m_own{};
    bool m_fastPath = true;
    bool m_employee = false;
};

// The marks of a column are cleared before every period of every line; only the stretch the last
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
    static const std::array<QString, Field::MaxPeriods + 1> texts = [] {
        std::array<QString, Field::MaxPeriods + 1> made;
        for (int i = 0; i <= Field::MaxPeriods; ++i)
            made[size_t(i)] = QString::number(i);
        return made;
    }();
    return texts[size_t(std::clamp(n, 0, Field::MaxPeriods))];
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

int periodCount(const EditedLine &rec)
{
    int count = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (!rec.field(Field::days(k)).isEmpty())
            ++count;
    return count;
}

} // namespace

void recalculateAll(QStringList &records, const ProductionCalendar &calendar, RecalcScratch &scratch,
             std::vector<RecalcFailure> *failures)
{
    MarkColumns columns(scratch.marks);
    const DayTexts dayTexts(calendar);
    const QString beforeYear = QStringLiteral("W");
    const QString asLoaded = QStringLiteral("x");
    EditedLine rec;
    for (qsizetype i = 0; i < records.size(); ++i) {
        rec.split(records.at(i));
        bool unstored = false;
        const auto store = [&] {
            const bool resplit = !rec.fastPath();
            records[i] = rec.join24();
            unstored = false;
            if (resplit)
                rec.split(records.at(i));
        };
        const auto rewritten = [&] {
            if (rec.fastPath())
                unstored = true;
            else
                store();
        };

        const bool header = rec.field(Field::HeaderMarker) == u"0";
        // A line that is no employee (a blank row, the signature under the table) goes back into
        // the workbook as it was: nothing is computed or marked on it.
        if (!header && !rec.isEmployee())
            continue;
        bool startsBeforeYear = false;
        try {
            for (int k = 1; k <= Field::MaxPeriods; ++k) {
                columns.clear(k);
                if (header)
                    continue;
                const QStringView days = rec.field(Field::days(k));
                const QStringView period = rec.field(Field::period(k));
                if (isBlank(days) || isBlank(period))
                    continue;
                scratch.periodStart = startDate(period);
                if (scratch.periodStart >= calendar.calendarStart) {
                    const int startDay = calendar.dayNumber(scratch.periodStart);
                    scratch.periodStartDay = startDay;
                    columns.touched(k, startDay, startDay + 366);
                    int count = 0;
                    const int endDay = plainCount(days, count)
                        ? scanPeriod(calendar, startDay, count, scratch.marks, k)
                        : scanPeriod(calendar, startDay, days.toString(), scratch.marks, k);
                    if (endDay == 0)
                        continue;
                    columns.touched(k, startDay, endDay);
                    scratch.periodEnd = calendar.dateOf(endDay);
                    if (k == 1 && rec.field(Field::kind(1)).isEmpty())
                        rec.set(Field::kind(1), VacationKinds::main());
                    rec.set(Field::LineCount, countText(k <= 2 ? 2 : periodCount(rec)));
                    rec.set(Field::period(k), dayTexts.period(startDay, endDay));
                } else {
                    // The row keeps room for every period it lists: a line count of the periods
                    // computed so far (none, for a line wholly before the year) would cut the list's
                    // row down and hide the later ones.
                    startsBeforeYear = true;
                    rec.set(Field::Mark, beforeYear);
                    rec.set(Field::LineCount, countText(periodCount(rec)));
                }
                rewritten();
            }
            // The mark says how the line stands against the year computed now: one that no longer
            // has a period before it (another planning year, a period moved on the card) loses it.
            if (!header && !startsBeforeYear && rec.field(Field::Mark) == beforeYear) {
                rec.set(Field::Mark, asLoaded);
                rewritten();
            }
            if (unstored)
                store();
        } catch (const CoreError &error) {
            if (unstored)
                records[i] = rec.join24();
            if (!failures)
                throw;
            failures->push_back({i, error.message()});
        } catch (...) {
            if (unstored)
                records[i] = rec.join24();
            throw;
        }
    }
}

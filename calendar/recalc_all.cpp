#include "recalc_all.h"

#include "core_error.h"
#include "record_fields.h"
#include "record_lines.h"
#include "text_conversions.h"
#include "vacation_kinds.h"

#include <algorithm>

namespace {

// Splitting a line written from fields whose double quotes all pair up gives those fields back
// unchanged, so such a line need not be split again after each rewrite. A field with an odd
// number of quotes (the rest of a line after an unmatched quote) would swallow what follows it
// once written out; those lines take the long way and are split anew as stored.
bool splitsBackUnchanged(const TSepRec &rec)
{
    for (int n = 1; n <= Field::LastField; ++n)
        if (rec.field(n).count(QChar(u'"')) % 2 != 0)
            return false;
    return true;
}

// The marks of a column are cleared before every period of every line; only the stretch the last
// scan could have marked needs it.
class MarkColumns {
public:
    explicit MarkColumns(TPeriodMarks &marks) : m_marks(marks)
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
    void touched(int column, int firstDay)
    {
        m_low[column] = std::max(firstDay, 1);
        m_high[column] = std::min(firstDay + 366, ProductionCalendar::DayCount);
    }

private:
    TPeriodMarks &m_marks;
    std::array<int, 6> m_low{};
    std::array<int, 6> m_high{};
};

} // namespace

void CalkDoc(QStringList &records, const ProductionCalendar &calendar, RecalcScratch &scratch,
             std::vector<RecalcFailure> *failures)
{
    MarkColumns columns(scratch.PeriodMarks);
    TSepRec rec;
    for (qsizetype i = 0; i < records.size(); ++i) {
        SplitRec(records.at(i), RecordSeparator, rec);
        bool fastPath = splitsBackUnchanged(rec);
        bool unstored = false;
        const auto store = [&] {
            records[i] = Join24(rec);
            unstored = false;
            if (!fastPath) {
                SplitRec(records.at(i), RecordSeparator, rec);
                fastPath = splitsBackUnchanged(rec);
            }
        };
        const auto rewritten = [&] {
            if (fastPath)
                unstored = true;
            else
                store();
        };

        int periodCount = 0;
        try {
            for (int k = 1; k <= Field::MaxPeriods; ++k) {
                columns.clear(k);
                if (IsHeaderLine(rec))
                    continue;
                const QString days = rec.field(Field::days(k));
                const QString period = rec.field(Field::period(k));
                if (IsBlank(days) || IsBlank(period))
                    continue;
                scratch.PerStart = StrToDate(period.left(10));
                if (scratch.PerStart >= calendar.CalStart) {
                    scratch.PerStartDay = calendar.dayNumber(scratch.PerStart);
                    columns.touched(k, scratch.PerStartDay);
                    const int endDay = ScanPeriod(calendar, scratch.PerStartDay, days, scratch.PeriodMarks, k);
                    if (endDay == 0)
                        continue;
                    scratch.PerEnd = calendar.dateOf(endDay);
                    periodCount = PeriodCount(rec);
                    if (k == 1 && rec.field(Field::kind(1)).isEmpty())
                        rec.setField(Field::kind(1), VacationKinds::main());
                    rec.setField(Field::LineCount, k <= 2 ? QStringLiteral("2") : QString::number(periodCount));
                    rec.setField(Field::period(k), PeriodText(scratch.PerStart, scratch.PerEnd));
                } else {
                    rec.setField(Field::Mark, QStringLiteral("W"));
                    rec.setField(Field::LineCount, QString::number(periodCount));
                }
                rewritten();
            }
            if (unstored)
                store();
        } catch (const CoreError &error) {
            if (unstored)
                records[i] = Join24(rec);
            if (!failures)
                throw;
            failures->push_back({i, error.message()});
        } catch (...) {
            if (unstored)
                records[i] = Join24(rec);
            throw;
        }
    }
}

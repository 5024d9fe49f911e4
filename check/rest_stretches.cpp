#include "check/rest_stretches.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The part of art. 125 that no setting changes.
constexpr int LongestPartMinimum = 14;

// Nothing but public holidays between the day after `last` and `next`.
bool follows(const QDate &last, const QDate &next, const WorkingDays &days)
{
    for (QDate day = last.addDays(1); day < next; day = day.addDays(1))
        if (!days.isHoliday(day))
            return false;
    return true;
}

// "into 2 parts", "на 2 части", "на 5 частей": Russian takes the genitive singular after 2, 3 and
// 4 (but not 12 to 14), told apart for the translator by the comment.
QString partsText(int count)
{
    const int last = count % 10;
    const bool few = last >= 2 && last <= 4 && (count % 100 < 12 || count % 100 > 14);
    return QStringLiteral("%1 %2").arg(count).arg(
        few ? QCoreApplication::translate("ScheduleCheck", "parts", "after 2, 3 or 4")
            : QCoreApplication::translate("ScheduleCheck", "parts"));
}

} // namespace

std::vector<RestStretch> restStretches(const std::vector<EffectivePart> &parts, int year, const WorkingDays &days)
{
    std::vector<const EffectivePart *> placed;
    std::vector<RestStretch> stretches;
    for (const EffectivePart &p : parts) {
        if (!countsTowardYear(p, year))
            continue;
        if (p.hasEnd() && p.firstDay.isValid())
            placed.push_back(&p);
        else
            stretches.push_back(RestStretch{{}, {}, p.dayCount.days, {p.number}});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const EffectivePart *a, const EffectivePart *b) { return a->firstDay < b->firstDay; });

    std::vector<RestStretch> joined;
    for (const EffectivePart *p : placed) {
        if (!joined.empty() && (p->firstDay <= joined.back().last || follows(joined.back().last, p->firstDay, days))) {
            RestStretch &stretch = joined.back();
            // Parts that overlap (a finding of their own) rest no day twice: of a part that begins
            // inside the stretch only its counted days after the stretch's end add to it.
            if (p->firstDay <= stretch.last) {
                for (QDate day = stretch.last.addDays(1); day <= p->end; day = day.addDays(1))
                    stretch.days += days.isHoliday(day) ? 0 : 1;
            } else {
                stretch.days += p->dayCount.days;
            }
            stretch.last = std::max(stretch.last, p->end);
            stretch.periods.push_back(p->number);
        } else {
            joined.push_back(RestStretch{p->firstDay, p->end, p->dayCount.days, {p->number}});
        }
    }
    joined.insert(joined.end(), stretches.begin(), stretches.end());
    return joined;
}

std::optional<RuleFinding> noLongRestFinding(const std::vector<EffectivePart> &parts, int year, const WorkingDays &days)
{
    const int count = int(std::count_if(parts.begin(), parts.end(),
                                        [year](const EffectivePart &p) { return countsTowardYear(p, year); }));
    if (count < 2)
        return std::nullopt;
    for (const RestStretch &stretch : restStretches(parts, year, days))
        if (stretch.days >= LongestPartMinimum)
            return std::nullopt;
    return RuleFinding{FindingCode::NoPartOf14, 0,
                       QCoreApplication::translate("ScheduleCheck",
                                                   "the leave is split into %1, and no part of it, alone or together "
                                                   "with the parts right before and after it, is 14 days long")
                           .arg(partsText(count))};
}

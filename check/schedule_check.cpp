#include "check/schedule_check.h"

#include "check/away_count.h"
#include "check/duplicate_employees.h"
#include "check/employee_periods.h"
#include "check/approval_dates.h"
#include "check/kind_minimum_rule.h"
#include "check/notice_findings.h"
#include "check/notice_register_sheet.h"
#include "check/part_rules.h"
#include "check/rest_stretches.h"
#include "calendar/recalculate_all.h"
#include "records/core_error.h"
#include "records/text_conversions.h"
#include "calendar/vacation_kinds.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <set>

QString findingCodeName(FindingCode code)
{
    switch (code) {
    case FindingCode::NoName:
        return QStringLiteral("no-name");
    case FindingCode::DaysNotNumber:
        return QStringLiteral("days-not-number");
    case FindingCode::NoStart:
        return QStringLiteral("no-start");
    case FindingCode::NoDays:
        return QStringLiteral("no-days");
    case FindingCode::NoEnd:
        return QStringLiteral("no-end");
    case FindingCode::BeforeYear:
        return QStringLiteral("before-year");
    case FindingCode::AfterYear:
        return QStringLiteral("after-year");
    case FindingCode::Overlap:
        return QStringLiteral("overlap");
    case FindingCode::BasicBelowNorm:
        return QStringLiteral("basic-below-28");
    case FindingCode::NoPartOf14:
        return QStringLiteral("no-part-of-14");
    case FindingCode::NoKind:
        return QStringLiteral("no-kind");
    case FindingCode::UnknownKind:
        return QStringLiteral("unknown-kind");
    case FindingCode::DaysNotPositive:
        return QStringLiteral("days-not-positive");
    case FindingCode::StartsOnHoliday:
        return QStringLiteral("starts-on-holiday");
    case FindingCode::MovedToNextYear:
        return QStringLiteral("moved-to-next-year");
    case FindingCode::KindBelowMinimum:
        return QStringLiteral("kind-below-minimum");
    case FindingCode::DuplicateEmployee:
        return QStringLiteral("duplicate-employee");
    case FindingCode::NoticeOverdue:
        return QStringLiteral("notice-overdue");
    case FindingCode::NoticeLate:
        return QStringLiteral("notice-late");
    case FindingCode::ApprovedLate:
        return QStringLiteral("approved-late");
    case FindingCode::DrawnAfterApproval:
        return QStringLiteral("drawn-after-approval");
    case FindingCode::AwayLimit:
        return QStringLiteral("away-limit");
    }
    return {};
}

QString findingCodeWords(FindingCode code)
{
    // Beside the codes and without a default: a code without words does not compile.
    switch (code) {
    case FindingCode::NoName:
        return ScheduleCheck::tr("no full name");
    case FindingCode::DaysNotNumber:
        return ScheduleCheck::tr("day count not a whole number");
    case FindingCode::NoStart:
        return ScheduleCheck::tr("no valid start date");
    case FindingCode::NoDays:
        return ScheduleCheck::tr("no day count");
    case FindingCode::NoEnd:
        return ScheduleCheck::tr("no end within the calendar");
    case FindingCode::BeforeYear:
        return ScheduleCheck::tr("before the planning year");
    case FindingCode::AfterYear:
        return ScheduleCheck::tr("after the planning year");
    case FindingCode::Overlap:
        return ScheduleCheck::tr("periods overlap");
    case FindingCode::BasicBelowNorm:
        return ScheduleCheck::tr("basic leave below the norm");
    case FindingCode::NoPartOf14:
        return ScheduleCheck::tr("no part of 14 days");
    case FindingCode::NoKind:
        return ScheduleCheck::tr("no kind of vacation");
    case FindingCode::UnknownKind:
        return ScheduleCheck::tr("unknown kind of vacation");
    case FindingCode::DaysNotPositive:
        return ScheduleCheck::tr("day count not above zero");
    case FindingCode::StartsOnHoliday:
        return ScheduleCheck::tr("starts on a public holiday");
    case FindingCode::MovedToNextYear:
        return ScheduleCheck::tr("moved into the next year");
    case FindingCode::KindBelowMinimum:
        return ScheduleCheck::tr("below its legal minimum");
    case FindingCode::DuplicateEmployee:
        return ScheduleCheck::tr("employee on two rows");
    case FindingCode::NoticeOverdue:
        return ScheduleCheck::tr("notice not handed over in time");
    case FindingCode::NoticeLate:
        return ScheduleCheck::tr("notice handed over late");
    case FindingCode::ApprovedLate:
        return ScheduleCheck::tr("approved late");
    case FindingCode::DrawnAfterApproval:
        return ScheduleCheck::tr("drawn up after its approval");
    case FindingCode::AwayLimit:
        return ScheduleCheck::tr("more away than the limit");
    }
    return {};
}

AwayLimit CheckSettings::awayLimitOf(const QString &sheetName) const
{
    return sheetAwayLimits.value(sheetName, awayLimit);
}

QString sheetFindingText(const QString &sheetName, const QString &what)
{
    // One multi-argument arg(), so a "%1" in the sheet's name stays text.
    return QCoreApplication::translate("ScheduleCheck", "Worksheet \"%1\": %2").arg(sheetName, what);
}

namespace {

// "of 21 employees", "из 21 сотрудника", "из 5 сотрудников": Russian takes the genitive singular
// after a count ending in 1 (but not 11), so the word is chosen here and told apart for the
// translator by its comment.
QString ofEmployees(int count)
{
    const bool singular = count % 10 == 1 && count % 100 != 11;
    const QString word = count == 1 ? QCoreApplication::translate("ScheduleCheck", "employee")
                         : singular
                             ? QCoreApplication::translate("ScheduleCheck", "employees", "after 21, 31, …, not 11")
                             : QCoreApplication::translate("ScheduleCheck", "employees");
    return QStringLiteral("%1 %2").arg(count).arg(word);
}

bool isBasicKind(const QString &kind)
{
    return trimBlanks(kind).compare(VacationKinds::main(), Qt::CaseInsensitive) == 0;
}

void locate(Finding &finding, const ScheduleRow &row)
{
    tryParseInteger(row.sheetIndex, finding.sheetIndex);
    tryParseInteger(row.sourceRow, finding.row);
}

} // namespace

struct ScheduleCheck::Scratch {
    explicit Scratch(const ProductionCalendar &calendar) : recalculation(calendar, recalc) {}
    RecalcScratch recalc;
    RowRecalculation recalculation;
};

ScheduleCheck::ScheduleCheck(const ProductionCalendar &calendar, CheckSettings settings,
                             const ProductionCalendar *previousYear)
    : m_calendar(calendar), m_days(calendar, previousYear), m_settings(std::move(settings)),
      m_scratch(std::make_unique<Scratch>(calendar))
{}

ScheduleCheck::~ScheduleCheck() = default;

ScheduleRow ScheduleCheck::recalculated(const ScheduleRow &row)
{
    ScheduleRow computed = row;
    try {
        m_scratch->recalculation.run(computed);
    } catch (const CoreError &) {
        // Checked as far as it was computed: the findings say what could not be read.
    }
    return computed;
}

std::vector<Finding> ScheduleCheck::employeeFindings(const ScheduleRow &row)
{
    const ScheduleRow computed = recalculated(row);
    if (!computed.holdsEmployee())
        return unnamedFindings(computed);
    return findingsOf(computed, effectiveParts(computed, m_days));
}

std::vector<Finding> ScheduleCheck::unnamedFindings(const ScheduleRow &row) const
{
    if (!isBlank(row.fullName) || !row.holdsVacationData())
        return {};
    Finding finding;
    finding.code = FindingCode::NoName;
    locate(finding, row);
    if (row.holdsEmployee()) {
        finding.employee = employeeLabel(row);
        finding.text =
            finding.employee + QStringLiteral(": ") + tr("vacation days, dates or kinds are given, but no full name");
    } else {
        // Nothing else is checked on such a line: it is no employee until it names one.
        finding.text = tr("row %1 gives vacation days, dates or kinds but neither a full name nor a personnel "
                          "number, so it is not counted as an employee")
                           .arg(finding.row);
    }
    return {finding};
}

std::vector<Finding> ScheduleCheck::findingsOf(const ScheduleRow &row, const std::vector<EffectivePart> &all) const
{
    std::vector<Finding> findings = unnamedFindings(row);
    const QString name = employeeLabel(row);
    const auto add = [&](FindingCode code, int period, const QString &text) {
        Finding finding;
        finding.code = code;
        locate(finding, row);
        finding.employee = name;
        finding.period = period;
        finding.text = name + QStringLiteral(": ") + text;
        findings.push_back(std::move(finding));
    };
    const auto addRule = [&](const RuleFinding &rule) { add(rule.code, rule.period, rule.text); };

    const int planningYear = m_calendar.calendarYear;
    const QString year = QString::number(planningYear);
    for (const RuleFinding &rule : partFindings(all))
        addRule(rule);
    for (const EffectivePart &p : all) {
        const QString days = trimBlanks(p.daysText);
        const bool daysGiven = !days.isEmpty();
        const QString periodText = row.part(p.number).period;
        if (daysGiven && !p.start.isValid()) {
            if (isBlank(periodText))
                add(FindingCode::NoStart, p.number,
                    tr("period %1 of %2 days has no start date").arg(p.number).arg(days));
            else
                add(FindingCode::NoStart, p.number,
                    tr("period %1 of %2 days has an invalid start date \"%3\"")
                        .arg(p.number)
                        .arg(days, trimBlanks(periodText.left(10))));
        }
        if (!daysGiven && p.start.isValid())
            add(FindingCode::NoDays, p.number,
                tr("period %1 from %2 has no day count").arg(p.number).arg(formatDate(p.start)));
        // Where the year is the planning year's: one that began before it ended where it ended.
        if (p.dayCount.isPositive() && p.start.isValid() && p.year() == planningYear && !p.hasEnd())
            add(FindingCode::NoEnd, p.number,
                tr("period %1 from %2 of %3 days does not end within the production calendar")
                    .arg(p.number)
                    .arg(formatDate(p.start))
                    .arg(p.dayCount.days));
        // A move into the next year has a finding of its own; the planned start says whose it is.
        if (daysGiven && p.start.isValid() && p.year() < planningYear)
            add(FindingCode::BeforeYear, p.number,
                tr("period %1 starts on %2, before the year %3 begins").arg(p.number).arg(formatDate(p.start), year));
        if (daysGiven && p.start.isValid() && p.year() > planningYear)
            add(FindingCode::AfterYear, p.number,
                tr("period %1 starts on %2, after the year %3 ends").arg(p.number).arg(formatDate(p.start), year));
    }

    const auto span = [](const EffectivePart &p) { return formatDate(p.firstDay) + QChar(u'–') + formatDate(p.end); };
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            const EffectivePart &p = all[a];
            const EffectivePart &q = all[b];
            if (p.hasEnd() && q.hasEnd() && p.firstDay <= q.end && q.firstDay <= p.end)
                add(FindingCode::Overlap, p.number,
                    tr("periods %1 (%2) and %3 (%4) overlap").arg(p.number).arg(span(p)).arg(q.number).arg(span(q)));
        }
    }

    for (const RuleFinding &rule : kindMinimumFindings(all, planningYear))
        addRule(rule);
    int basic = 0;
    for (const EffectivePart &p : all)
        if (countsTowardYear(p, planningYear) && isBasicKind(p.kind))
            basic += p.dayCount.days;
    if (basic < m_settings.basicNorm)
        add(FindingCode::BasicBelowNorm, 0,
            tr("the basic leave is %1 days, less than %2 days").arg(basic).arg(m_settings.basicNorm));
    if (const std::optional<RuleFinding> rest = noLongRestFinding(all, planningYear, m_days))
        addRule(*rest);

    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &x, const Finding &y) { return x.code < y.code; });
    return findings;
}

void ScheduleCheck::appendRowFindings(std::vector<Finding> &findings, const Schedule &schedule,
                                      const std::vector<RowFinding> &rules) const
{
    for (const RowFinding &rule : rules) {
        if (!schedule.contains(rule.row))
            continue;
        const ScheduleRow &row = schedule.row(rule.row);
        Finding finding;
        finding.code = rule.finding.code;
        locate(finding, row);
        finding.ref = rule.row;
        finding.employee = employeeLabel(row);
        finding.period = rule.finding.period;
        finding.text = finding.employee + QStringLiteral(": ") + rule.finding.text;
        findings.push_back(std::move(finding));
    }
}

std::vector<Finding> ScheduleCheck::scheduleFindings(const Schedule &schedule)
{
    struct Sheet {
        int order = 0;
        QString name;
        int employees = 0;
        std::vector<int> awayPerDay;
    };
    // The worksheets as the rows name them: a row counts for the worksheet its sheet index says.
    std::map<int, Sheet> sheets;
    const auto sheetOf = [&sheets](int index) -> Sheet & {
        auto found = sheets.find(index);
        if (found == sheets.end())
            found = sheets.emplace(index, Sheet{int(sheets.size()), QString::number(index), 0, {}}).first;
        return found->second;
    };

    std::vector<Finding> findings;
    for (size_t s = 0; s < schedule.worksheets.size(); ++s) {
        const Worksheet &worksheet = schedule.worksheets[s];
        if (worksheet.hasHeader) {
            int index = 0;
            tryParseInteger(worksheet.sheetIndex, index);
            sheetOf(index).name = worksheet.name;
        }
        for (size_t r = 0; r < worksheet.rows.size(); ++r) {
            const RowRef ref{int(s), int(r)};
            // The checks look at the rows as "Расчёт" leaves them (see recalculated).
            const ScheduleRow row = recalculated(worksheet.rows[r]);
            if (!row.holdsEmployee()) {
                for (Finding &finding : unnamedFindings(row)) {
                    finding.ref = ref;
                    findings.push_back(std::move(finding));
                }
                continue;
            }
            int index = 0;
            tryParseInteger(row.sheetIndex, index);
            Sheet &sheet = sheetOf(index);
            ++sheet.employees;
            const std::vector<EffectivePart> periods = effectiveParts(row, m_days);
            for (Finding &finding : findingsOf(row, periods)) {
                finding.ref = ref;
                findings.push_back(std::move(finding));
            }
            if (sheet.awayPerDay.empty())
                sheet.awayPerDay.assign(ProductionCalendar::DayCount + 1, 0);
            addDaysAway(sheet.awayPerDay, periods, m_calendar);
        }
    }

    appendRowFindings(findings, schedule, duplicateEmployeeFindings(schedule));
    if (m_settings.today.isValid())
        appendRowFindings(
            findings, schedule,
            noticeFindings(noticeRegisterOfRows(schedule.noticeRegisterRows), schedule, m_settings.today));
    for (auto &[index, sheet] : sheets) {
        const auto dates = m_settings.sheetDates.constFind(index);
        if (dates == m_settings.sheetDates.cend())
            continue;
        for (const RuleFinding &rule : approvalFindings(dates->approved, dates->drawnUp, m_days)) {
            Finding finding;
            finding.code = rule.code;
            finding.sheetIndex = index;
            finding.text = sheetFindingText(sheet.name, rule.text);
            findings.push_back(std::move(finding));
        }
    }

    for (auto &[index, sheet] : sheets) {
        const AwayLimit limit = m_settings.awayLimitOf(sheet.name);
        if (!limit.isSet() || sheet.employees == 0)
            continue;
        const int allowed = limit.allowed(sheet.employees);
        const QString allowedText =
            limit.isPercent() ? QStringLiteral("%1 (%2)").arg(limit.text()).arg(allowed) : QString::number(allowed);
        for (const AwayRun &run : runsAbove(sheet.awayPerDay, allowed)) {
            Finding finding;
            finding.code = FindingCode::AwayLimit;
            finding.sheetIndex = index;
            const QString first = formatDate(m_calendar.dateOf(run.firstDay));
            const QString what = run.firstDay == run.lastDay
                                     ? tr("on %1, %2 of %3 are away at once, at most %4 are allowed")
                                           .arg(first)
                                           .arg(run.largestCount)
                                           .arg(ofEmployees(sheet.employees), allowedText)
                                     : tr("from %1 to %2, up to %3 of %4 are away at once, at most %5 are allowed")
                                           .arg(first, formatDate(m_calendar.dateOf(run.lastDay)))
                                           .arg(run.largestCount)
                                           .arg(ofEmployees(sheet.employees), allowedText);
            finding.text = sheetFindingText(sheet.name, what);
            findings.push_back(std::move(finding));
        }
    }

    for (Finding &finding : findings)
        finding.sheetName = sheetOf(finding.sheetIndex).name;
    std::stable_sort(findings.begin(), findings.end(), [&sheets](const Finding &x, const Finding &y) {
        const int xs = sheets.at(x.sheetIndex).order;
        const int ys = sheets.at(y.sheetIndex).order;
        if (xs != ys)
            return xs < ys;
        if (x.row != y.row)
            return x.row < y.row;
        return x.ref < y.ref;
    });
    return findings;
}

int employeesWithFindings(const std::vector<Finding> &findings)
{
    std::set<RowRef> employees;
    for (const Finding &finding : findings)
        if (finding.ref.isValid() && !finding.employee.isEmpty())
            employees.insert(finding.ref);
    return int(employees.size());
}

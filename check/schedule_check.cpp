#include "check/schedule_check.h"

#include "check/away_count.h"
#include "check/employee_periods.h"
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
    return QCoreApplication::translate("ScheduleCheck", "Лист «%1»: %2").arg(sheetName, what);
}

namespace {

// The part of art. 125 that no rule setting changes.
constexpr int LongestPartMinimum = 14;

// "из 21 сотрудника", "из 5 сотрудников".
QString ofEmployees(int count)
{
    const bool singular = count % 10 == 1 && count % 100 != 11;
    return QStringLiteral("%1 %2").arg(count).arg(singular ? QCoreApplication::translate("ScheduleCheck", "сотрудника")
                                                           : QCoreApplication::translate("ScheduleCheck", "сотрудников"));
}

// "на 2 части", "на 5 частей".
QString parts(int count)
{
    const int last = count % 10;
    const bool few = last >= 2 && last <= 4 && (count % 100 < 12 || count % 100 > 14);
    return QStringLiteral("%1 %2").arg(count).arg(few ? QCoreApplication::translate("ScheduleCheck", "части")
                                                      : QCoreApplication::translate("ScheduleCheck", "частей"));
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

ScheduleCheck::ScheduleCheck(const ProductionCalendar &calendar, CheckSettings settings)
    : m_calendar(calendar), m_settings(std::move(settings)), m_scratch(std::make_unique<Scratch>(calendar))
{
}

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
    return findingsOf(computed, employeePeriods(computed, m_calendar));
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
        finding.text = finding.employee + QStringLiteral(": ")
            + tr("vacation days, dates or kinds are given, but no full name");
    } else {
        // Nothing else is checked on such a line: it is no employee until it names one.
        finding.text = tr("row %1 gives vacation days, dates or kinds but neither a full name nor a personnel "
                          "number, so it is not counted as an employee")
                           .arg(finding.row);
    }
    return {finding};
}

std::vector<Finding> ScheduleCheck::findingsOf(const ScheduleRow &row, const std::vector<EmployeePeriod> &all) const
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

    using Placement = EmployeePeriod::Placement;
    const QString year = QString::number(m_calendar.calendarYear);
    for (const EmployeePeriod &p : all) {
        const QString days = trimBlanks(p.daysText);
        if (p.daysGiven && !p.daysIsNumber)
            add(FindingCode::DaysNotNumber, p.number,
                tr("число дней периода %1 («%2») не является целым числом").arg(p.number).arg(days));
        if (p.daysGiven && p.placement == Placement::NoStart) {
            if (isBlank(p.periodText))
                add(FindingCode::NoStart, p.number,
                    tr("у периода %1 на %2 дн. не указана дата начала").arg(p.number).arg(days));
            else
                add(FindingCode::NoStart, p.number,
                    tr("у периода %1 на %2 дн. неверная дата начала «%3»")
                        .arg(p.number)
                        .arg(days, trimBlanks(p.periodText.left(10))));
        }
        if (!p.daysGiven && p.placement != Placement::NoStart)
            add(FindingCode::NoDays, p.number,
                tr("у периода %1 с %2 не указано число дней").arg(p.number).arg(formatDate(p.start)));
        if (p.daysGiven && p.daysIsNumber && p.placement == Placement::InYear && !p.hasEnd())
            add(FindingCode::NoEnd, p.number,
                tr("период %1 с %2 на %3 дн. не заканчивается в пределах производственного календаря")
                    .arg(p.number)
                    .arg(formatDate(p.start))
                    .arg(p.days));
        if (p.daysGiven && p.placement == Placement::BeforeYear)
            add(FindingCode::BeforeYear, p.number,
                tr("период %1 начинается %2, до начала %3 года").arg(p.number).arg(formatDate(p.start), year));
        if (p.daysGiven && p.placement == Placement::AfterYear)
            add(FindingCode::AfterYear, p.number,
                tr("период %1 начинается %2, после конца %3 года").arg(p.number).arg(formatDate(p.start), year));
    }

    const auto span = [&](const EmployeePeriod &p) {
        return formatDate(m_calendar.dateOf(p.firstDay)) + QChar(u'–') + formatDate(m_calendar.dateOf(p.lastDay));
    };
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            const EmployeePeriod &p = all[a];
            const EmployeePeriod &q = all[b];
            if (p.hasEnd() && q.hasEnd() && p.firstDay <= q.lastDay && q.firstDay <= p.lastDay)
                add(FindingCode::Overlap, p.number,
                    tr("периоды %1 (%2) и %3 (%4) пересекаются").arg(p.number).arg(span(p)).arg(q.number).arg(span(q)));
        }
    }

    int basic = 0;
    int periods = 0;
    bool longPart = false;
    for (const EmployeePeriod &p : all) {
        if (!p.daysGiven)
            continue;
        ++periods;
        if (p.daysIsNumber && isBasicKind(p.kind))
            basic += p.days;
        if (p.daysIsNumber && p.days >= LongestPartMinimum)
            longPart = true;
    }
    if (basic < m_settings.basicNorm)
        add(FindingCode::BasicBelowNorm, 0,
            tr("основной отпуск составляет %1 дн., меньше %2 дн.").arg(basic).arg(m_settings.basicNorm));
    if (periods >= 2 && !longPart)
        add(FindingCode::NoPartOf14, 0,
            tr("отпуск разделён на %1, и ни одна из них не составляет 14 дней").arg(parts(periods)));

    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &x, const Finding &y) { return x.code < y.code; });
    return findings;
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
            const std::vector<EmployeePeriod> periods = employeePeriods(row, m_calendar);
            for (Finding &finding : findingsOf(row, periods)) {
                finding.ref = ref;
                findings.push_back(std::move(finding));
            }
            if (sheet.awayPerDay.empty())
                sheet.awayPerDay.assign(ProductionCalendar::DayCount + 1, 0);
            addDaysAway(sheet.awayPerDay, periods);
        }
    }

    for (auto &[index, sheet] : sheets) {
        const AwayLimit limit = m_settings.awayLimitOf(sheet.name);
        if (!limit.isSet() || sheet.employees == 0)
            continue;
        const int allowed = limit.allowed(sheet.employees);
        const QString allowedText = limit.isPercent()
            ? QStringLiteral("%1 (%2)").arg(limit.text()).arg(allowed)
            : QString::number(allowed);
        for (const AwayRun &run : runsAbove(sheet.awayPerDay, allowed)) {
            Finding finding;
            finding.code = FindingCode::AwayLimit;
            finding.sheetIndex = index;
            const QString first = formatDate(m_calendar.dateOf(run.firstDay));
            const QString what = run.firstDay == run.lastDay
                ? tr("%1 в отпуске одновременно %2 из %3, допустимо не больше %4")
                      .arg(first)
                      .arg(run.largestCount)
                      .arg(ofEmployees(sheet.employees), allowedText)
                : tr("с %1 по %2 в отпуске одновременно до %3 из %4, допустимо не больше %5")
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

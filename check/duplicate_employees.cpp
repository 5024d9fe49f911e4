#include "check/duplicate_employees.h"

#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <map>

namespace {

// A name or a position as officers type them: in any case, with «ё» as «е», blanks run together.
QString comparable(const QString &text)
{
    QString folded = text.simplified().toCaseFolded();
    folded.replace(QChar(u'ё'), QChar(u'е'));
    return folded;
}

// "Иванов И.И., 117": the other row's employee as both columns name him.
QString label(const ScheduleRow &row)
{
    QStringList parts;
    for (const QString &text : {trimBlanks(row.fullName), trimBlanks(row.personnelNumber)})
        if (!text.isEmpty())
            parts.append(text);
    return parts.join(QStringLiteral(", "));
}

} // namespace

std::vector<RowFinding> duplicateEmployeeFindings(const Schedule &schedule)
{
    QHash<QString, std::vector<RowRef>> byNumber;
    QHash<QString, std::vector<RowRef>> byNameAndPosition;
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!row.holdsEmployee())
            return;
        if (const QString number = trimBlanks(row.personnelNumber); !number.isEmpty())
            byNumber[number].push_back(ref);
        if (const QString name = comparable(row.fullName); !name.isEmpty()) {
            const QString key = QString::number(ref.sheet) + u'\n' + name + u'\n' + comparable(row.position);
            byNameAndPosition[key].push_back(ref);
        }
    });

    // The other rows of each row, in the schedule's order.
    std::map<RowRef, std::vector<RowRef>> others;
    const auto collect = [&](const QHash<QString, std::vector<RowRef>> &groups) {
        for (const std::vector<RowRef> &group : groups) {
            if (group.size() < 2)
                continue;
            for (RowRef ref : group)
                for (RowRef other : group)
                    if (other != ref && std::find(others[ref].begin(), others[ref].end(), other) == others[ref].end())
                        others[ref].push_back(other);
        }
    };
    collect(byNumber);
    collect(byNameAndPosition);

    std::vector<RowFinding> findings;
    for (auto &[ref, rows] : others) {
        std::sort(rows.begin(), rows.end());
        QStringList named;
        for (RowRef other : rows) {
            const Worksheet &sheet = schedule.worksheets[size_t(other.sheet)];
            const ScheduleRow &row = sheet.rows[size_t(other.row)];
            named.append(QCoreApplication::translate("ScheduleCheck", "row %1 of worksheet \"%2\" (%3)")
                             .arg(trimBlanks(row.sourceRow), sheet.name, label(row)));
        }
        findings.push_back(RowFinding{ref, RuleFinding{FindingCode::DuplicateEmployee, 0,
                                                       QCoreApplication::translate("ScheduleCheck",
                                                                                   "the employee is also on %1")
                                                           .arg(named.join(QStringLiteral("; ")))}});
    }
    return findings;
}

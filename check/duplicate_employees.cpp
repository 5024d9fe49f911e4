#include "check/duplicate_employees.h"

#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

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
    // The rows of each personnel number, of each name and position on a worksheet, and of each of
    // both at once, in the schedule's order.
    QHash<QString, std::vector<RowRef>> byNumber;
    QHash<QString, std::vector<RowRef>> byName;
    QHash<QString, std::vector<RowRef>> byBoth;
    struct Keys {
        RowRef ref;
        QString number;
        QString name;
    };
    std::vector<Keys> employees;
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!row.holdsEmployee())
            return;
        Keys keys{ref, trimBlanks(row.personnelNumber), {}};
        if (const QString name = comparable(row.fullName); !name.isEmpty())
            keys.name = QString::number(ref.sheet) + u'\n' + name + u'\n' + comparable(row.position);
        if (!keys.number.isEmpty())
            byNumber[keys.number].push_back(ref);
        if (!keys.name.isEmpty())
            byName[keys.name].push_back(ref);
        if (!keys.number.isEmpty() && !keys.name.isEmpty())
            byBoth[keys.number + u'\n' + keys.name].push_back(ref);
        employees.push_back(std::move(keys));
    });

    static const std::vector<RowRef> none;
    const auto rowsOf = [](const QHash<QString, std::vector<RowRef>> &groups,
                           const QString &key) -> const std::vector<RowRef> & {
        const auto found = groups.constFind(key);
        return key.isEmpty() || found == groups.constEnd() ? none : found.value();
    };

    std::vector<RowFinding> findings;
    for (const Keys &keys : employees) {
        const std::vector<RowRef> &sameNumber = rowsOf(byNumber, keys.number);
        const std::vector<RowRef> &sameName = rowsOf(byName, keys.name);
        const std::vector<RowRef> &sameBoth =
            keys.number.isEmpty() || keys.name.isEmpty() ? none : rowsOf(byBoth, keys.number + u'\n' + keys.name);
        const auto others = [](const std::vector<RowRef> &rows) { return rows.empty() ? 0 : rows.size() - 1; };
        const size_t count = others(sameNumber) + others(sameName) - others(sameBoth);
        if (count == 0)
            continue;

        // The first few other rows, in the schedule's order: a workbook that gives one number to
        // thousands of rows gets a sentence a row, not a list of thousands.
        constexpr size_t namedRows = 3;
        QStringList named;
        size_t a = 0;
        size_t b = 0;
        RowRef last;
        while (size_t(named.size()) < namedRows && (a < sameNumber.size() || b < sameName.size())) {
            RowRef next;
            if (b >= sameName.size() || (a < sameNumber.size() && sameNumber[a] <= sameName[b]))
                next = sameNumber[a++];
            else
                next = sameName[b++];
            if (next == keys.ref || next == last)
                continue;
            last = next;
            const Worksheet &sheet = schedule.worksheets[size_t(next.sheet)];
            const ScheduleRow &row = sheet.rows[size_t(next.row)];
            named.append(QCoreApplication::translate("ScheduleCheck", "row %1 of worksheet \"%2\" (%3)")
                             .arg(trimBlanks(row.sourceRow), sheet.name, label(row)));
        }
        QString text = QCoreApplication::translate("ScheduleCheck", "the employee is also on %1")
                           .arg(named.join(QStringLiteral("; ")));
        if (count > size_t(named.size()))
            text = QCoreApplication::translate("ScheduleCheck",
                                               "the employee is also on %1 and on other rows (other rows in all: %2)")
                       .arg(named.join(QStringLiteral("; ")), QString::number(count));
        findings.push_back(RowFinding{keys.ref, RuleFinding{FindingCode::DuplicateEmployee, 0, text}});
    }
    return findings;
}

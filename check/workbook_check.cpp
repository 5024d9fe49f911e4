/*
 * Keeps the result of the last check in two forms: the full list of findings, and their sentences
 * by row for quick lookup. Both are replaced, cleared and re-keyed together, and each such change
 * ends with the changed signal. Setting new settings does not check again; run has to be called
 * for them to show. The static methods move the norm and the limits of single worksheets to and
 * from QSettings, and nothing else of the settings.
 */
#include "check/workbook_check.h"

#include "calendar/production_calendar.h"
#include "records/workbook_settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

void WorkbookCheck::run(const Schedule &schedule, const ProductionCalendar &calendar)
{
    ScheduleCheck check(calendar, m_settings);
    m_findings = check.scheduleFindings(schedule);
    m_texts.clear();
    // Worksheets' own findings have no row and stay in the list only. The rest are appended in the
    // list's order.
    for (const Finding &finding : m_findings)
        if (finding.ref.isValid())
            m_texts[finding.ref].append(finding.text);
    emit changed();
}

void WorkbookCheck::clear()
{
    m_findings.clear();
    m_texts.clear();
    emit changed();
}

void WorkbookCheck::swapRows(RowRef a, RowRef b)
{
    for (Finding &finding : m_findings) {
        if (finding.ref == a)
            finding.ref = b;
        else if (finding.ref == b)
            finding.ref = a;
    }
    const auto take = [this](RowRef row) {
        const auto found = m_texts.find(row);
        if (found == m_texts.end())
            return QStringList();
        QStringList texts = std::move(found->second);
        m_texts.erase(found);
        return texts;
    };
    // Both lists are taken out before either is put back, because emplace leaves an existing key
    // as it is and would drop the moved sentences.
    QStringList ofA = take(a);
    QStringList ofB = take(b);
    // An empty list is not stored, since employeesWithFindings counts the map's entries.
    if (!ofA.isEmpty())
        m_texts.emplace(b, std::move(ofA));
    if (!ofB.isEmpty())
        m_texts.emplace(a, std::move(ofB));
    emit changed();
}

QStringList WorkbookCheck::textsOf(RowRef row) const
{
    // A lookup with find adds no empty entry that would be counted.
    const auto found = m_texts.find(row);
    return found == m_texts.end() ? QStringList() : found->second;
}

std::vector<Finding> WorkbookCheck::employeeFindings(const ScheduleRow &row, const ProductionCalendar &calendar) const
{
    ScheduleCheck check(calendar, m_settings);
    return check.employeeFindings(row);
}

namespace {

// The names become single keys whatever characters they hold ("/" would open a subgroup).
QString keyOf(const QString &name)
{
    // Percent-encoding leaves only ASCII, so Latin-1 loses nothing: "A/B" becomes "A%2FB", and
    // storedSettings decodes it.
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace

CheckSettings WorkbookCheck::storedSettings(QSettings &store, const QString &workbookPath)
{
    CheckSettings settings;
    store.beginGroup(workbookSettingsGroup(store, SettingsKey::Checks, workbookPath));
    bool ok = false;
    const int norm = store.value(SettingsKey::BasicNorm).toInt(&ok);
    // A missing, unreadable or negative norm leaves the default; 0 is accepted.
    if (ok && norm >= 0)
        settings.basicNorm = norm;
    store.beginGroup(SettingsKey::AwayLimit);
    for (const QString &key : store.childKeys()) {
        const std::optional<AwayLimit> limit = AwayLimit::parse(store.value(key).toString());
        if (limit && limit->isSet())
            settings.sheetAwayLimits.insert(QUrl::fromPercentEncoding(key.toLatin1()), *limit);
    }
    // Two groups were opened, so two are closed, which returns the store to the caller's group.
    store.endGroup();
    store.endGroup();
    return settings;
}

void WorkbookCheck::storeSettings(QSettings &store, const QString &workbookPath, const CheckSettings &settings)
{
    const QString group = workbookSettingsGroup(store, SettingsKey::Checks, workbookPath);
    // Clears the old group first, or limits since removed would come back at the next load.
    store.remove(group);
    store.beginGroup(group);
    store.setValue(SettingsKey::BasicNorm, settings.basicNorm);
    store.beginGroup(SettingsKey::AwayLimit);
    for (auto it = settings.sheetAwayLimits.cbegin(); it != settings.sheetAwayLimits.cend(); ++it)
        if (it.value().isSet())
            store.setValue(keyOf(it.key()), it.value().text());
    store.endGroup();
    store.endGroup();
}

QString findingsStatusText(const std::vector<Finding> &findings)
{
    QStringList texts;
    for (const Finding &finding : findings) {
        // The card names the employee in its header already.
        QString text = finding.text;
        const QString prefix = finding.employee + QStringLiteral(": ");
        // Worksheet findings name no employee and keep their full sentence.
        if (!finding.employee.isEmpty() && text.startsWith(prefix))
            text = text.mid(prefix.size());
        texts.append(text);
    }
    return texts.isEmpty()
               ? QString()
               : QCoreApplication::translate("WorkbookCheck", "Findings: %1").arg(texts.join(QStringLiteral("; ")));
}

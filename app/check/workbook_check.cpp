#include "app/check/workbook_check.h"

#include "app/workbook_settings.h"
#include "calendar/production_calendar.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

void WorkbookCheck::run(const QStringList &records, const ProductionCalendar &calendar)
{
    ScheduleCheck check(calendar, m_settings);
    m_findings = check.scheduleFindings(records);
    m_texts.clear();
    for (const Finding &finding : m_findings)
        if (finding.line >= 0)
            m_texts[finding.line].append(finding.text);
    emit changed();
}

void WorkbookCheck::clear()
{
    m_findings.clear();
    m_texts.clear();
    emit changed();
}

void WorkbookCheck::swapLines(qsizetype a, qsizetype b)
{
    for (Finding &finding : m_findings) {
        if (finding.line == a)
            finding.line = b;
        else if (finding.line == b)
            finding.line = a;
    }
    const QStringList ofA = m_texts.take(a);
    const QStringList ofB = m_texts.take(b);
    if (!ofA.isEmpty())
        m_texts.insert(b, ofA);
    if (!ofB.isEmpty())
        m_texts.insert(a, ofB);
    emit changed();
}

std::vector<Finding> WorkbookCheck::employeeFindings(const QString &line, const ProductionCalendar &calendar) const
{
    ScheduleCheck check(calendar, m_settings);
    return check.employeeFindings(line);
}

namespace {

// The names become single keys whatever characters they hold ("/" would open a subgroup).
QString keyOf(const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}


} // namespace

CheckSettings WorkbookCheck::storedSettings(QSettings &store, const QString &workbookPath)
{
    CheckSettings settings;
    store.beginGroup(workbookSettingsGroup(store, SettingsKey::Checks, workbookPath));
    bool ok = false;
    const int norm = store.value(SettingsKey::BasicNorm).toInt(&ok);
    if (ok && norm >= 0)
        settings.basicNorm = norm;
    store.beginGroup(SettingsKey::AwayLimit);
    for (const QString &key : store.childKeys()) {
        const std::optional<AwayLimit> limit = AwayLimit::parse(store.value(key).toString());
        if (limit && limit->isSet())
            settings.sheetAwayLimits.insert(QUrl::fromPercentEncoding(key.toLatin1()), *limit);
    }
    store.endGroup();
    store.endGroup();
    return settings;
}

void WorkbookCheck::storeSettings(QSettings &store, const QString &workbookPath, const CheckSettings &settings)
{
    const QString group = workbookSettingsGroup(store, SettingsKey::Checks, workbookPath);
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
        if (!finding.employee.isEmpty() && text.startsWith(prefix))
            text = text.mid(prefix.size());
        texts.append(text);
    }
    return texts.isEmpty() ? QString()
                           : QCoreApplication::translate("WorkbookCheck", "Findings: %1").arg(texts.join(QStringLiteral("; ")));
}

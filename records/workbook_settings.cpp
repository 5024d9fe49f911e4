/*
 * Finds the group that holds a workbook's settings, moving entries from the former places into it
 * on first use, and copies settings from one workbook to another. All of it works on the caller's
 * QSettings, and each helper closes the group it opens, so group paths are meant from the level
 * the caller has open.
 */
#include "records/workbook_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

QString keyOf(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The keys below group, with their values, as paths relative to it.
void copyGroup(QSettings &store, const QString &from, const QString &to)
{
    // Everything is read into memory and the group closed before the target opens, since a nested
    // beginGroup would put the target below the source.
    store.beginGroup(from);
    const QStringList keys = store.allKeys();
    QList<QVariant> values;
    values.reserve(keys.size());
    for (const QString &key : keys)
        values.append(store.value(key));
    store.endGroup();
    // Without this, keys that only the old target had would survive among the copied ones.
    store.remove(to);
    store.beginGroup(to);
    for (qsizetype i = 0; i < keys.size(); ++i)
        store.setValue(keys.at(i), values.at(i));
    store.endGroup();
}

bool holdsAnything(QSettings &store, const QString &group)
{
    store.beginGroup(group);
    const bool any = !store.allKeys().isEmpty();
    store.endGroup();
    return any;
}

} // namespace

QString workbookSettingsKey(const QString &workbookPath)
{
    const QFileInfo info(workbookPath);
    const QString canonical = info.canonicalFilePath();
    return keyOf(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
}

QString workbookSettingsGroup(QSettings &store, const WorkbookSection &section, const QString &workbookPath)
{
    const QString key = workbookSettingsKey(workbookPath);
    const QString group = SettingsKey::Workbooks + QLatin1Char('/') + key + QLatin1Char('/') + section.name;
    // Once the group holds anything it wins, and former entries are left where they are.
    if (holdsAnything(store, group))
        return group;
    const QString bareName = keyOf(QFileInfo(workbookPath).fileName());
    // The full key goes before the bare name, and the first that holds anything ends the search;
    // the two are never merged.
    for (const QString &former : {key, bareName}) {
        const QString formerGroup = section.former + QLatin1Char('/') + former;
        if (holdsAnything(store, formerGroup)) {
            copyGroup(store, formerGroup, group);
            store.remove(formerGroup);
            break;
        }
    }
    return group;
}

void copyWorkbookSettings(QSettings &store, const QString &from, const QString &to)
{
    const QString fromKey = workbookSettingsKey(from);
    const QString toKey = workbookSettingsKey(to);
    if (fromKey == toKey)
        return;
    for (const WorkbookSection *section : {&SettingsKey::Checks, &SettingsKey::T7Header}) {
        // What an earlier version kept for the one goes along; what it kept for the other is
        // replaced like the rest.
        workbookSettingsGroup(store, *section, from);
        // Left in place, these entries would be taken over by the target the next time its group
        // is asked for and found empty.
        store.remove(section->former + QLatin1Char('/') + toKey);
    }
    const QString source = SettingsKey::Workbooks + QLatin1Char('/') + fromKey;
    const QString target = SettingsKey::Workbooks + QLatin1Char('/') + toKey;
    // A source without settings leaves the target without any, too.
    if (holdsAnything(store, source))
        copyGroup(store, source, target);
    else
        store.remove(target);
}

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
    store.beginGroup(from);
    const QStringList keys = store.allKeys();
    QList<QVariant> values;
    values.reserve(keys.size());
    for (const QString &key : keys)
        values.append(store.value(key));
    store.endGroup();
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

QString workbookSettingsGroup(QSettings &store, const QString &section, const QString &workbookPath)
{
    const QString group = section + QLatin1Char('/') + workbookSettingsKey(workbookPath);
    const QString bareName = section + QLatin1Char('/') + keyOf(QFileInfo(workbookPath).fileName());
    if (bareName != group && !holdsAnything(store, group) && holdsAnything(store, bareName)) {
        copyGroup(store, bareName, group);
        store.remove(bareName);
    }
    return group;
}

void copyWorkbookSettings(QSettings &store, const QString &from, const QString &to)
{
    const QString fromKey = workbookSettingsKey(from);
    const QString toKey = workbookSettingsKey(to);
    if (fromKey == toKey)
        return;
    for (const QString &section : store.childGroups()) {
        const QString source = section + QLatin1Char('/') + fromKey;
        const QString target = section + QLatin1Char('/') + toKey;
        if (holdsAnything(store, source))
            copyGroup(store, source, target);
        else
            store.remove(target);
    }
}

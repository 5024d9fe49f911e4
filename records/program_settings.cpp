#include "records/program_settings.h"

namespace {

void takeOverFormerKeys(QSettings &store)
{
    const struct {
        const QString &former;
        const QString &now;
    } keys[] = {
        {FormerSettingsKey::WindowGeometry, SettingsKey::WindowGeometry},
        {FormerSettingsKey::PlanningYear, SettingsKey::PlanningYear},
    };
    for (const auto &key : keys) {
        if (!store.contains(key.former))
            continue;
        // A value stored since under the new key is the newer one.
        if (!store.contains(key.now))
            store.setValue(key.now, store.value(key.former));
        store.remove(key.former);
    }
}

} // namespace

QSettings programSettings()
{
    {
        // Written back when it closes; the store returned reads the same file, through the
        // cache QSettings keeps of it in the process.
        QSettings store(QStringLiteral("otpusk"), QStringLiteral("otpusk"));
        takeOverFormerKeys(store);
    }
    return QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk"));
}

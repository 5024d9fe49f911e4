// What the window's tests share: one QApplication on the offscreen platform, settings and data
// folders kept away from the user's own, the fixtures, and a window whose message boxes, dialog,
// clock and desktop hand-offs are recorded instead of shown.
#pragma once

#include "main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <memory>

namespace gui {

inline QApplication &app()
{
    static QApplication *instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Each test process gets a home of its own (its temporary folder it already has): the
        // tests run side by side, and a calendar file one of them puts into the data folder may
        // not reach the others.
        static QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        static int argc = 1;
        static char name[] = "app_tests";
        static char *argv[] = {name, nullptr};
        auto *created = new QApplication(argc, argv); // lives until the process ends
        QApplication::setOrganizationName(QStringLiteral("otpusk"));
        QApplication::setApplicationName(QStringLiteral("otpusk"));
        return created;
    }();
    return *instance;
}

inline QString fixture(const QString &name)
{
    return QStringLiteral(OTPUSK_TEST_DATA "/app/") + name;
}

// Forgets the placement and the planning year a previous test left behind.
inline void clearSettings()
{
    app();
    QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk")).clear();
}

inline bool waitUntil(const std::function<bool()> &condition, int milliseconds = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// A started window: shown, activated once, with everything it would show the user recorded.
struct Window {
    std::unique_ptr<TMF> w;
    QStringList errors;
    QStringList notices;
    QList<QUrl> opened;
    QString chosen;          // what the open dialog returns

    // keepSettings: start from what an earlier window stored (placement, planning year).
    explicit Window(bool show = true, bool keepSettings = false)
    {
        app();
        if (!keepSettings)
            clearSettings();
        w = std::make_unique<TMF>();
        w->showError = [this](const QString &message) { errors << message; };
        w->showNotice = [this](const QString &message) { notices << message; };
        w->openUrl = [this](const QUrl &url) { opened << url; };
        w->chooseWorkbook = [this] { return chosen; };
        w->clock = [] { return QDate(2013, 3, 15); };
        if (show) {
            w->show();
            waitUntil([this] { return w->formActivated(); });
        }
    }
    ~Window()
    {
        if (w)
            w->close();
    }

    // Loads a workbook the way the user does: the open button, then the dialog's answer.
    void load(const QString &path)
    {
        chosen = path;
        QTest::mouseClick(w->SB_Open, Qt::LeftButton);
    }
    void loadFixture(const QString &name) { load(fixture(name)); }

    TMF *operator->() const { return w.get(); }
};

inline bool shown(const QWidget *widget)
{
    return !widget->isHidden();
}

} // namespace gui

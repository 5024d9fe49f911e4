// Where the window stands is kept between runs, as a desktop program's window is; a stored place
// that no screen shows any more (a monitor unplugged, a window dragged mostly off the desk) is
// brought back within reach rather than restored blindly.
#include "app/window/main_window.h"

#include "records/program_settings.h"
#include "app/session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

void MainWindow::restorePlacement()
{
    QSettings settings = Session::storedSettings();
    if (!restoreGeometry(settings.value(SettingsKey::WindowGeometry).toByteArray())) {
        move(239, 59);
        return;
    }
    fitShapeToPlacement();
    keepOnScreen();
}

void MainWindow::keepOnScreen()
{
    // A placement stored on a screen since removed, or dragged mostly off the desk, would leave the
    // window out of reach: it comes back to where it starts on the nearest screen.
    const QRect window = frameGeometry();
    QScreen *nearest = QGuiApplication::screenAt(window.center());
    qint64 visible = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(window);
        visible += qint64(shown.width()) * shown.height();
    }
    if (2 * visible >= qint64(window.width()) * window.height())
        return;
    if (!nearest)
        nearest = QGuiApplication::primaryScreen();
    if (!nearest)
        return;
    const QRect desk = nearest->availableGeometry();
    QPoint place = desk.topLeft() + QPoint(239, 59);
    if (!desk.contains(QRect(place, window.size())))
        place = desk.center() - QPoint(window.width() / 2, window.height() / 2);
    move(QPoint(std::max(place.x(), desk.left()), std::max(place.y(), desk.top())));
}

void MainWindow::storePlacement()
{
    QSettings settings = Session::storedSettings();
    settings.setValue(SettingsKey::WindowGeometry, saveGeometry());
}

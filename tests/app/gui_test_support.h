// What the window's tests share: one QApplication on the offscreen platform, speaking the window's
// Russian; settings and data folders kept away from the user's own, the fixtures, a window whose
// message boxes, dialog, clock and desktop hand-offs are recorded instead of shown, and the mouse
// and keyboard of a user: clicks and keys delivered to the top-level window, never straight to a
// widget object.
#pragma once

#include "support/qstring_printer.h"

#include "app/program_translations.h"
#include "app/window/main_window.h"
#include "app/window/workbook_controller.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace gui {

inline QApplication &app()
{
    static QApplication *instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // A desk of the size an office's has, not the offscreen platform's 800 x 600, which the
        // window is larger than already: a corner dragged larger has room on it.
        static QTemporaryDir desk;
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
            QFile screens(desk.filePath(QStringLiteral("screens.json")));
            if (screens.open(QIODevice::WriteOnly))
                screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
        }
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
        // The window's language as the program sets it at start, whatever the session's: the
        // tests see the window the user sees.
        installWindowLanguage(*created);
        return created;
    }();
    return *instance;
}

inline QString fixture(const QString &name)
{
    return QStringLiteral(OTPUSK_TEST_DATA "/app/") + name;
}

// True where the system has Qt's own Russian catalogue (Debian's qt6-translations-l10n); without
// it Qt's widgets and dialogs keep their English.
inline bool qtTranslationsInstalled()
{
    QTranslator probe;
    return probe.load(qtTranslationsFile());
}

// The program's texts in their English sources for as long as it lives; the window's Russian after.
class SourceTexts {
public:
    SourceTexts()
    {
        app();
        removeProgramTranslations();
    }
    ~SourceTexts() { installProgramTranslations(true); }
    SourceTexts(const SourceTexts &) = delete;
    SourceTexts &operator=(const SourceTexts &) = delete;
};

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
    std::unique_ptr<MainWindow> w;
    QStringList errors;
    QStringList notices;
    QList<QUrl> opened;
    QString chosen; // what the open dialog returns
    // "Сохранить изменения в «…»?" as it was asked, and the button the user answers it with.
    QStringList saveQuestions;
    WorkbookController::SaveChoice saveChoice = WorkbookController::SaveChoice::Discard;
    // The yes/no questions (write over a workbook changed on disk, replace a file), and the answer.
    QStringList confirmations;
    bool agree = false;

    // keepSettings: start from what an earlier window stored (placement, planning year). today:
    // the date the window's clock gives.
    explicit Window(bool show = true, bool keepSettings = false, QDate today = QDate(2013, 3, 15))
    {
        app();
        if (!keepSettings)
            clearSettings();
        w = std::make_unique<MainWindow>(nullptr, [today] { return today; });
        w->showError = [this](const QString &message) { errors << message; };
        w->showNotice = [this](const QString &message) { notices << message; };
        w->openUrl = [this](const QUrl &url) {
            opened << url;
            return true;
        };
        w->workbook().chooseWorkbook = [this] { return chosen; };
        w->workbook().askToSave = [this](const QString &question) {
            saveQuestions << question;
            return saveChoice;
        };
        w->workbook().confirm = [this](const QString &question) {
            confirmations << question;
            return agree;
        };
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
    void load(const QString &path);
    void loadFixture(const QString &name) { load(fixture(name)); }

    MainWindow *operator->() const { return w.get(); }
};

// A control of a page by its object name, as the page objects of the tests find them: the pages keep
// their widgets to themselves, and a test knows a control only as the user does, by what it is.
template <class T = QWidget>
T *control(const QObject *scope, const char *objectName)
{
    T *found = scope->findChild<T *>(QLatin1String(objectName));
    if (!found)
        ADD_FAILURE() << "no control named " << objectName << " in " << scope->metaObject()->className();
    return found;
}

inline bool shown(const QWidget *widget)
{
    return !widget->isHidden();
}

// ---- the user's mouse and keyboard ----
//
// A click is pressed and released on the control's top-level QWindow at the point where the
// control shows on screen, as the window system delivers a real one. Qt then finds the widget under
// the point itself: a layer that is transparent for the mouse, a widget covering the control, a
// popup or a modal box open elsewhere, the focus a press gives and the order of the events are
// those the user meets. Sending the event to the control object would skip all of that.

// The top-level window a control shows in, made visible and active so that keys reach its focus.
inline QWindow *windowOf(const QWidget *control)
{
    QWidget *top = control->window();
    if (!top->isVisible())
        top->show();
    if (!QTest::qWaitForWindowExposed(top))
        ADD_FAILURE() << "the window never showed";
    return top->windowHandle();
}

// A point of a control in its top-level window's coordinates (the control's centre by default).
inline QPoint windowPoint(const QWidget *control, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    return control->mapTo(control->window(), at);
}

// The widget a real click at that point of the control reaches: the deepest visible widget there
// that is not transparent for the mouse. Null when the point is outside the window.
inline QWidget *widgetUnder(const QWidget *control, QPoint at = QPoint(-1, -1))
{
    QWidget *top = control->window();
    const QPoint point = windowPoint(control, at);
    if (!top->rect().contains(point))
        return nullptr;
    QWidget *hit = top->childAt(point);
    return hit ? hit : top;
}

// True when a click at that point of the control reaches the control or one of its children.
inline bool reachable(const QWidget *control, QPoint at = QPoint(-1, -1))
{
    const QWidget *hit = widgetUnder(control, at);
    return hit && (hit == control || control->isAncestorOf(hit));
}

namespace detail {
// "QToolButton «Сохранить изменения»": a widget as a failure message names it.
inline std::string describe(const QWidget *widget)
{
    if (!widget)
        return "nothing";
    std::string text = widget->metaObject()->className();
    QString name = widget->objectName();
    if (name.isEmpty())
        name = widget->toolTip();
    if (name.isEmpty())
        name = widget->accessibleName();
    if (name.isEmpty() && widget->parentWidget())
        return text + " in " + describe(widget->parentWidget());
    return name.isEmpty() ? text : text + " «" + name.toStdString() + "»";
}

inline void checkClickable(const QWidget *control, QPoint at)
{
    if (!control->isVisible())
        ADD_FAILURE() << "clicking " << describe(control) << ", which the user cannot see";
    else if (!reachable(control, at))
        ADD_FAILURE() << "a click on " << describe(control) << " reaches " << describe(widgetUnder(control, at))
                      << " instead";
}
} // namespace detail

inline void press(QWidget *control, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    QWindow *window = windowOf(control);
    QTest::mousePress(window, button, modifiers, windowPoint(control, at));
}

inline void release(QWidget *control, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {})
{
    QWindow *window = windowOf(control);
    QTest::mouseRelease(window, button, modifiers, windowPoint(control, at));
}

// Moves the mouse over the point first, as a hand does, then presses and releases there.
inline void click(QWidget *control, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {})
{
    QWindow *window = windowOf(control);
    detail::checkClickable(control, at);
    const QPoint point = windowPoint(control, at);
    QTest::mouseMove(window, point);
    QTest::mouseClick(window, button, modifiers, point);
}

inline void rightClick(QWidget *control, QPoint at = QPoint(-1, -1))
{
    click(control, at, Qt::RightButton);
}

// Two presses and releases in quick succession: Qt makes the second press a double click.
inline void doubleClick(QWidget *control, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton)
{
    QWindow *window = windowOf(control);
    detail::checkClickable(control, at);
    const QPoint point = windowPoint(control, at);
    QTest::mouseMove(window, point);
    QTest::mouseDClick(window, button, {}, point);
}

// Clicks on a cell of an item view: on its viewport at the cell's centre.
inline void clickCell(QAbstractItemView *view, const QModelIndex &cell, Qt::MouseButton button = Qt::LeftButton)
{
    if (!cell.isValid())
        ADD_FAILURE() << "clicking a cell that does not exist";
    click(view->viewport(), view->visualRect(cell).center(), button);
}

inline void doubleClickCell(QAbstractItemView *view, const QModelIndex &cell)
{
    if (!cell.isValid())
        ADD_FAILURE() << "double clicking a cell that does not exist";
    doubleClick(view->viewport(), view->visualRect(cell).center());
}

// A key pressed and released on the window: whatever has the focus gets it, after the window's
// shortcuts have had their say. `inWindow` names the window, any widget of it will do.
inline void key(const QWidget *inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(windowOf(inWindow), key, modifiers);
}

// Text typed character by character into whatever has the focus (Cyrillic too).
inline void type(const QWidget *inWindow, const QString &text)
{
    QWindow *window = windowOf(inWindow);
    for (const QChar character : text) {
        const QChar upper = character.toUpper();
        const Qt::Key code = character.isPrint() ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        const Qt::KeyboardModifiers modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, window, code, QString(character), modifiers);
    }
}

inline void Window::load(const QString &path)
{
    chosen = path;
    click(control<QToolButton>(w.get(), "openButton"));
}

} // namespace gui

// The window's shell as a test meets it: which page is in front (by the page's object name), the
// title, the caption buttons and the about link, found by their names and clicked through the
// top-level window as the user clicks them. The pages have page objects of their own.
#pragma once

#include "gui_test_support.h"

#include "app/widgets/background_picture.h"
#include "app/window/main_window.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

class WindowObject {
public:
    explicit WindowObject(MainWindow *window) : m_window(window) {}
    explicit WindowObject(const gui::Window &window) : m_window(window.w.get()) {}

    template <class T = QWidget>
    T *control(const char *name) const
    {
        return gui::control<T>(m_window, name);
    }

    // ---- the controls ----
    BackgroundPicture *picture() const { return control<BackgroundPicture>("windowPicture"); }
    QStackedWidget *pages() const { return control<QStackedWidget>("pages"); }
    QLabel *emblem() const { return control<QLabel>("emblem"); }
    QLabel *titleLabel() const { return control<QLabel>("titleLabel"); }
    QLabel *yearTitleLabel() const { return control<QLabel>("yearTitleLabel"); }
    QLabel *helpLabel() const { return control<QLabel>("helpLabel"); }
    QLabel *aboutLink() const { return control<QLabel>("aboutLink"); }
    QToolButton *minimizeButton() const { return control<QToolButton>("minimizeButton"); }
    QToolButton *closeButton() const { return control<QToolButton>("closeButton"); }

    // ---- what the user sees ----
    // The object name of the page in front: "listPage", "cardPage", "checkPage", "overviewPage".
    QString shownPage() const
    {
        const QWidget *shown = pages()->currentWidget();
        return shown ? shown->objectName() : QString();
    }
    QString yearTitle() const { return yearTitleLabel()->text(); }

    // ---- what the user does ----
    void clickAboutLink() const { gui::click(aboutLink()); }
    // "Х": the window closes.
    void close() const { gui::click(closeButton()); }

private:
    MainWindow *m_window;
};

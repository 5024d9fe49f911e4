// The shell: the window's own controls and their places, the start-up (prepared at construction,
// finished at the first activation), the rounded shape, and the pages with those who carry out
// their requests. Each control carries an object name, so that tests and tools find it as the user
// does, by what it is, while the window keeps it to itself.
#include "app/window/main_window.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/list/list_page.h"
#include "app/overview/overview_page.h"
#include "app/product_name.h"
#include "app/widgets/background_picture.h"
#include "app/widgets/click_label.h"
#include "app/widgets/enter_presses.h"
#include "app/widgets/guards.h"
#include "app/widgets/key_table.h"
#include "app/widgets/look.h"
#include "app/window/checks_controller.h"
#include "app/window/keys_dialog.h"
#include "app/window/navigator.h"
#include "app/window/store_controller.h"
#include "app/window/workbook_controller.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

static void initWindowResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

const QString BackgroundPictureCell = QStringLiteral(":/images/background.svg");

// The process-wide date format: every date the program shows reads "dd.mm.yyyy".
void setDateFormat()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

QToolButton *captionButton(QWidget *parent, const QString &caption, const QFont &font, QSize size)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setText(caption);
    button->setFont(font);
    button->setFixedSize(size);
    // Reached with Tab like the pages' buttons, after them; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: silver; border: none; background: transparent; }"
                       "QToolButton:hover { color: white; }"
                       "QToolButton:focus { color: white; border: 1px solid white; border-radius: 3px; }"));
    pressWithEnter(button);
    return button;
}

// "Otpusk 2027": after a load the caption names the program and the year the periods are computed
// for; a name and a number, nothing to translate.
QString yearTitle(int year)
{
    return QStringLiteral("%1 %2").arg(ProductName).arg(year);
}

} // namespace

MainWindow::MainWindow(QWidget *parent, std::function<QDate()> today) : QWidget(parent), m_session(std::move(today))
{
    initWindowResources();
    showError = [this](const QString &message) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), message);
    };
    showNotice = [this](const QString &message) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), message);
    };
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    buildWindow();
    runGuarded(this, [this] { prepareWindow(); });
    restorePlacement();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWindow()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(ProductName);
    setWindowIcon(QIcon(QStringLiteral(":/images/emblem.svg")));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(fontOf(QStringLiteral("Verdana"), 12));
    applyToolTipLook();

    auto *fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_windowPicture = new BackgroundPicture(this);
    m_windowPicture->setObjectName(QStringLiteral("windowPicture"));
    m_windowPicture->setTrim(BackgroundPicture::Trim::WindowBands);
    fill->addWidget(m_windowPicture);

    buildCaption();
    buildPages();
    layOutFrame();
}

// The four pages in their stack, and who carries out what they ask for.
void MainWindow::buildPages()
{
    m_pages = new QStackedWidget(m_windowPicture);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->hide();
    m_listPage = new ListPage(m_session);
    m_cardPage = new CardPage(m_session);
    m_overviewPage = new OverviewPage;
    m_checkPage = new CheckPanel;
    for (QWidget *page : {static_cast<QWidget *>(m_listPage), static_cast<QWidget *>(m_cardPage),
                          static_cast<QWidget *>(m_overviewPage), static_cast<QWidget *>(m_checkPage)})
        m_pages->addWidget(page);

    m_navigator = new Navigator(m_session, m_pages, m_listPage, m_cardPage, m_overviewPage, m_checkPage, this);
    m_workbook = new WorkbookController(m_session, m_listPage, this);
    m_store = new StoreController(m_session, m_listPage, m_cardPage, this);
    m_checks = new ChecksController(m_session, m_listPage, m_checkPage, m_cardPage, *m_navigator, this);
    connect(m_checks, &ChecksController::failed, this, &MainWindow::reportError);
    connectListPage();
    connectCardPage();
    connectCheckPage();
    connectOverviewPage();
    connectWorkbook();
    connectStore();
    buildPrintMenu();
}

// The caption band over the background: the emblem, the title (the version before a load, the
// planning year after one), the minimize and close buttons, and below the pages the about link;
// layOutFrame places them.
void MainWindow::buildCaption()
{
    m_emblem = new QLabel(m_windowPicture);
    m_emblem->setPixmap(QIcon(QStringLiteral(":/images/emblem.svg")).pixmap(32, 32));
    m_emblem->setAttribute(Qt::WA_TranslucentBackground);
    m_emblem->setObjectName(QStringLiteral("emblem"));

    m_titleLabel = transparentLabel(m_windowPicture, tr("%1 — vacation planning   v.1.0.").arg(ProductName),
                                    fontOf(QStringLiteral("Tahoma"), 13, true));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_yearTitleLabel = transparentLabel(m_windowPicture, yearTitle(m_session.planningYear()),
                                        fontOf(QStringLiteral("Verdana"), 12, true));
    m_yearTitleLabel->hide();
    m_yearTitleLabel->setObjectName(QStringLiteral("yearTitleLabel"));
    // The frame the desktop would draw a title in is not there: the caption says it itself.
    m_unsavedMark = transparentLabel(m_windowPicture, tr("• changes not saved"), fontOf(QStringLiteral("Verdana"), 11),
                                     QColor(255, 226, 140));
    m_unsavedMark->setObjectName(QStringLiteral("unsavedMark"));
    m_unsavedMark->setToolTip(tr("There are changes not yet saved into the workbook"));
    m_unsavedMark->hide();

    m_keysButton =
        captionButton(m_windowPicture, QStringLiteral("?"), fontOf(QStringLiteral("Verdana"), 13, true), QSize(25, 20));
    m_keysButton->setToolTip(withKey(tr("Keys"), KeyCommand::ShowKeys));
    m_keysButton->setObjectName(QStringLiteral("keysButton"));
    connectGuarded(this, m_keysButton, &QToolButton::clicked, &MainWindow::onShowKeys);
    // Anywhere in the window, whichever page shows and wherever the focus is.
    QAction *keysKey = addKeyAction(this, KeyCommand::ShowKeys, Qt::WindowShortcut, "showKeysKey");
    connectGuarded(this, keysKey, &QAction::triggered, &MainWindow::onShowKeys);

    m_minimizeButton =
        captionButton(m_windowPicture, QStringLiteral("-"), fontOf(QStringLiteral("Verdana"), 16, true), QSize(25, 18));
    m_minimizeButton->setToolTip(tr("Minimize"));
    m_minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    m_closeButton = captionButton(m_windowPicture, tr("X"), fontOf(QStringLiteral("Verdana"), 12, true), QSize(41, 20));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connectGuarded(this, m_minimizeButton, &QToolButton::clicked, &MainWindow::onMinimize);
    connectGuarded(this, m_closeButton, &QToolButton::clicked, &MainWindow::onClose);

    m_helpLabel =
        transparentLabel(m_windowPicture, tr("Help:"), fontOf(QStringLiteral("Tahoma"), 11), QColor(192, 192, 192));
    m_helpLabel->setObjectName(QStringLiteral("helpLabel"));
    auto *link = linkLabel(m_windowPicture, tr("about %1").arg(ProductName), fontOf(QStringLiteral("Tahoma"), 11),
                           QStringLiteral("silver"));
    link->setObjectName(QStringLiteral("aboutLink"));
    link->setFocusPolicy(Qt::TabFocus);
    connectGuarded(this, link, &ClickLabel::clicked, &MainWindow::onAboutLink);
    m_aboutLink = link;
    // After the page's controls: "?", "-", "Х", the about link (while it shows), then the page again.
    setTabOrder(m_keysButton, m_minimizeButton);
    setTabOrder(m_minimizeButton, m_closeButton);
    setTabOrder(m_closeButton, m_aboutLink);
}

void MainWindow::prepareWindow()
{
    setDateFormat();

    m_session.viewPlanningYear();
    cutShape();
}

void MainWindow::onFirstActivation()
{
    setDateFormat();
    m_pages->hide();
    m_navigator->showList();
    showBackgroundPictures();
    m_pages->show();
    updateControls();
}

void MainWindow::updateControls()
{
    // A workbook is shown once one has been loaded. The file label's caption used to stand in for
    // that ("Файл" until a load), which hid a workbook named "a.xls" as if none were loaded.
    const bool loaded = m_session.loaded();

    m_cardPage->updateControls();
    m_listPage->updateControls();
    m_aboutLink->setVisible(!loaded);
    m_titleLabel->setVisible(!loaded);
    m_helpLabel->setVisible(!loaded);
    showUnsavedState();
}

void MainWindow::showBackgroundPictures()
{
    m_windowPicture->setPicture(BackgroundPictureCell);
    m_listPage->setPicture(BackgroundPictureCell);
}

bool MainWindow::event(QEvent *event)
{
    // Only the first activation is the start-up's: focus coming back from a dialog or a message
    // box must not throw the user from the card back to the list.
    if (event->type() == QEvent::WindowActivate && !m_formActivated) {
        m_formActivated = true;
        runGuarded(this, [this] { onFirstActivation(); });
    }
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    static_cast<void>(QTimer::singleShot(0, this, [this] {
        // A window manager that never activates the window still gets a started window.
        if (!m_formActivated) {
            m_formActivated = true;
            runGuarded(this, [this] { onFirstActivation(); });
        }
        reportCalendarProblems();
    }));
}

void MainWindow::reportCalendarProblems()
{
    if (m_problemsReported)
        return;
    m_problemsReported = true;
    const QStringList &problems = m_session.calendarDocuments().problems();
    if (!problems.isEmpty() && showNotice)
        showNotice(tr("Some of your own calendars could not be read:\n") + problems.join(QLatin1Char('\n')));
}

void MainWindow::reportError(const QString &message)
{
    if (showError)
        showError(m_navigator->shown() == Navigator::Page::Card ? m_cardPage->aboutEmployee(message) : message);
}

void MainWindow::onMinimize()
{
    showMinimized();
}

void MainWindow::onClose()
{
    close();
}

void MainWindow::onShowKeys()
{
    // One list at a time; one that has just closed goes away by itself.
    if (auto *open = findChild<KeysDialog *>(); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    const Navigator::Page page = m_navigator->shown();
    const KeyPlace place = page == Navigator::Page::Card       ? KeyPlace::Card
                           : page == Navigator::Page::Checks   ? KeyPlace::Checks
                           : page == Navigator::Page::Overview ? KeyPlace::Overview
                                                               : KeyPlace::List;
    auto *dialog = new KeysDialog(place, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The keys go back to the window when the list closes, even where the desktop does not give
    // the focus back by itself.
    connect(dialog, &QDialog::finished, this, [this] { activateWindow(); });
    dialog->open();
}

void MainWindow::showPlanningYear(int year)
{
    m_yearTitleLabel->setText(yearTitle(year));
    m_yearTitleLabel->adjustSize();
}

// The shell: the window's own controls and their places, the start-up (prepared at construction,
// finished at the first activation), the rounded shape, and the routing between the list page and
// the card page. Each control carries an object name, so that tests and tools find it as the user
// does, by what it is, while the window keeps it to itself.
#include "app/window/main_window.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/list/list_page.h"
#include "app/overview/overview_page.h"
#include "app/window/background_picture.h"
#include "app/window/click_label.h"
#include "app/window/enter_presses.h"
#include "app/window/key_table.h"
#include "app/window/keys_dialog.h"
#include "app/window/look.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

static void initWindowResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString BackgroundPictureCell = QStringLiteral(":/images/background.svg");
constexpr int ClientWidth = 959;
constexpr int ClientHeight = 572;
constexpr int CornerEllipse = 20;

// The process-wide date format: every date the program shows reads "dd.mm.yyyy".
void setDateFormat()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

QToolButton *captionButton(QWidget *parent, const QString &caption, const QFont &font, QRect place)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setText(caption);
    button->setFont(font);
    button->setGeometry(place);
    // Reached with Tab like the pages' buttons, after them; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: silver; border: none; background: transparent; }"
        "QToolButton:hover { color: white; }"
        "QToolButton:focus { color: white; border: 1px solid white; border-radius: 3px; }"));
    pressWithEnter(button);
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, std::function<QDate()> today)
    : QWidget(parent), m_session(std::move(today))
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
    setWindowTitle(tr("Тальвиса"));
    setWindowIcon(QIcon(QStringLiteral(":/images/emblem.svg")));
    resize(ClientWidth, ClientHeight);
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

    m_pages = new QStackedWidget(m_windowPicture);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setGeometry(7, 45, 945, 502);
    m_pages->hide();
    buildListPage();
    m_cardPage = new CardPage(m_session, m_pages);
    m_pages->addWidget(m_listPage);
    m_pages->addWidget(m_cardPage);
    buildOverviewPage();
    // Back on the list, a line changed by a card commit shows with its new text and height.
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int page) {
        if (m_pages->widget(page) == m_listPage)
            m_listPage->showChangedLines();
    });
    connectCardPage();
    buildCheckPage();
    buildPrintMenu();
}

// The caption band over the background: the emblem, the title (the version before a load, the
// planning year after one), the minimize and close buttons, and below the pages the about link.
void MainWindow::buildCaption()
{
    m_emblem = new QLabel(m_windowPicture);
    m_emblem->setGeometry(25, 9, 32, 32);
    m_emblem->setPixmap(QIcon(QStringLiteral(":/images/emblem.svg")).pixmap(32, 32));
    m_emblem->setAttribute(Qt::WA_TranslucentBackground);
    m_emblem->setObjectName(QStringLiteral("emblem"));

    m_titleLabel = transparentLabel(m_windowPicture, tr("Планирование отпусков   вер.1.0."),
                             fontOf(QStringLiteral("Tahoma"), 13, true));
    m_titleLabel->move(69, 20);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_yearTitleLabel = transparentLabel(m_windowPicture, tr("Тальвиса %1").arg(m_session.planningYear()),
                            fontOf(QStringLiteral("Verdana"), 12, true));
    m_yearTitleLabel->move(69, 22);
    m_yearTitleLabel->hide();
    m_yearTitleLabel->setObjectName(QStringLiteral("yearTitleLabel"));
    // The frame the desktop would draw a title in is not there: the caption says it itself.
    m_unsavedMark = transparentLabel(m_windowPicture, tr("• changes not saved"), fontOf(QStringLiteral("Verdana"), 11),
                                     QColor(255, 226, 140));
    m_unsavedMark->setObjectName(QStringLiteral("unsavedMark"));
    m_unsavedMark->setToolTip(tr("There are changes not yet saved into the workbook"));
    m_unsavedMark->hide();

    m_keysButton = captionButton(m_windowPicture, QStringLiteral("?"), fontOf(QStringLiteral("Verdana"), 13, true),
                                 QRect(846, 21, 25, 20));
    m_keysButton->setToolTip(withKey(tr("Keys"), KeyCommand::ShowKeys));
    m_keysButton->setObjectName(QStringLiteral("keysButton"));
    connectGuarded(this, m_keysButton, &QToolButton::clicked, &MainWindow::onShowKeys);
    // Anywhere in the window, whichever page shows and wherever the focus is.
    QAction *keysKey = addKeyAction(this, KeyCommand::ShowKeys, Qt::WindowShortcut, "showKeysKey");
    connectGuarded(this, keysKey, &QAction::triggered, &MainWindow::onShowKeys);

    m_minimizeButton = captionButton(m_windowPicture, QStringLiteral("-"), fontOf(QStringLiteral("Verdana"), 16, true),
                        QRect(875, 22, 25, 18));
    m_minimizeButton->setToolTip(tr("Свернуть"));
    m_minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    m_closeButton = captionButton(m_windowPicture, tr("Х"), fontOf(QStringLiteral("Verdana"), 12, true),
                        QRect(904, 21, 41, 20));
    m_closeButton->setToolTip(tr("Закрыть"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connectGuarded(this, m_minimizeButton, &QToolButton::clicked, &MainWindow::onMinimize);
    connectGuarded(this, m_closeButton, &QToolButton::clicked, &MainWindow::onClose);

    m_helpLabel = transparentLabel(m_windowPicture, tr("Справка:"), fontOf(QStringLiteral("Tahoma"), 11),
                             QColor(192, 192, 192));
    m_helpLabel->move(23, 551);
    m_helpLabel->setObjectName(QStringLiteral("helpLabel"));
    auto *link = linkLabel(m_windowPicture, tr("о программе «Тальвиса»"),
                           fontOf(QStringLiteral("Tahoma"), 11), QStringLiteral("silver"), {87, 551});
    link->setObjectName(QStringLiteral("aboutLink"));
    link->setFocusPolicy(Qt::TabFocus);
    connectGuarded(this, link, &ClickLabel::clicked, &MainWindow::onAboutLink);
    m_aboutLink = link;
    // After the page's controls: "?", "-", "Х", the about link (while it shows), then the page again.
    setTabOrder(m_keysButton, m_minimizeButton);
    setTabOrder(m_minimizeButton, m_closeButton);
    setTabOrder(m_closeButton, m_aboutLink);
}

void MainWindow::buildListPage()
{
    m_listPage = new ListPage(m_session);
    connect(m_listPage, &ListPage::failed, this, &MainWindow::reportError);
    buildWorkbookController();
    connectGuarded(this, m_listPage, &ListPage::workbookFileRequested, &MainWindow::onFileLink);
    connectGuarded(this, m_listPage, &ListPage::savedFolderRequested, &MainWindow::openSavedFolder);
    connectGuarded(this, m_listPage, &ListPage::overviewRequested, &MainWindow::openOverview);
    connectGuarded(this, m_listPage, &ListPage::cardRequested, &MainWindow::onOpenCard);
    connectGuarded(this, m_listPage, &ListPage::recalculated, &MainWindow::reportRecalculation);
    connect(m_listPage, &ListPage::stateChanged, this, &MainWindow::updateControls);
    // The checks follow the list's lines before it paints them.
    connect(m_listPage, &ListPage::linesChanged, this, &MainWindow::runChecks);
    connect(m_listPage, &ListPage::rowsSwapped, this, &MainWindow::rowsSwapped);
    connect(m_listPage, &ListPage::planningYearChanged, this, [this](int year) {
        m_yearTitleLabel->setText(tr("Тальвиса %1").arg(year));
        m_yearTitleLabel->adjustSize();
        runChecks();
        showUnsavedState();
    });
}

void MainWindow::selectRow(int row)
{
    m_listPage->selectRow(row);
}

void MainWindow::onOpenCard()
{
    if (m_listPage->employeeCount() == 0)
        return;
    m_cardPage->openEmployee(m_listPage->selectedRow(), m_listPage->sheetCaption());
}

void MainWindow::connectCardPage()
{
    connect(m_cardPage, &CardPage::failed, this, &MainWindow::reportError);
    connect(m_cardPage, &CardPage::showRequested, this, [this] { m_pages->setCurrentWidget(m_cardPage); });
    connect(m_cardPage, &CardPage::employeeChanged, this, &MainWindow::selectRow);
    // The title's "*" follows the question asked before the window closes: the card's changes, or
    // any change of the schedule the workbook does not hold yet.
    connect(m_cardPage, &CardPage::titleChanged, this, [this](const QString &title) {
        setWindowTitle(title);
        showUnsavedState();
    });
    connect(m_cardPage, &CardPage::repainted, this, &MainWindow::showCardFindings);
    connectGuarded(this, m_cardPage, &CardPage::backRequested, &MainWindow::onCardClosed);
}

void MainWindow::onCardClosed()
{
    m_session.cardRow = 0;
    showListTitle();
    if (returnToOverview() || returnToChecks())
        return;
    m_pages->setCurrentWidget(m_listPage);
}

void MainWindow::prepareWindow()
{
    setDateFormat();

    m_session.viewPlanningYear();

    // The shape is cut once: later growth of the window leaves the visible area as it was.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, ClientWidth, ClientHeight), CornerEllipse / 2.0,
                         CornerEllipse / 2.0);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void MainWindow::onFirstActivation()
{
    setDateFormat();
    m_pages->hide();
    m_pages->setCurrentWidget(m_listPage);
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
        showNotice(tr("Не все календари пользователя удалось прочитать:\n") + problems.join(QLatin1Char('\n')));
}

void MainWindow::reportError(const QString &message)
{
    if (showError)
        showError(m_pages->currentWidget() == m_cardPage ? m_cardPage->aboutEmployee(message) : message);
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
    QWidget *page = m_pages->currentWidget();
    const KeyPlace place = page == m_cardPage       ? KeyPlace::Card
                           : page == m_checkPage    ? KeyPlace::Checks
                           : page == m_overviewPage ? KeyPlace::Overview
                                                    : KeyPlace::List;
    auto *dialog = new KeysDialog(place, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The keys go back to the window when the list closes, even where the desktop does not give
    // the focus back by itself.
    connect(dialog, &QDialog::finished, this, [this] { activateWindow(); });
    dialog->open();
}


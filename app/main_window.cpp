// The window itself: its controls and their places, start-up (prepareWindow, onFirstActivation), the
// rounded shape, the placement kept between runs, the buttons outside the pages, and the list
// page's requests routed to the window's commands.
#include "app/main_window.h"

#include "app/card/card_page.h"
#include "records/field_numbers.h"
#include "records/text_conversions.h"
#include "app/window/click_label.h"
#include "import/file_errors.h"
#include "import/working_copy.h"
#include "app/list/list_page.h"
#include "records/record_lines.h"
#include "calendar/planning_year.h"
#include "app/window/background_picture.h"
#include "app/window/look.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPainterPath>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

// Builds the frameless window and joins its pages to its commands. The constructor sets the
// message and desktop functions, builds the widgets, prepares the calendar and the window's shape,
// and last restores the stored placement. From then on the pages work by signals: the connections
// made here turn their requests into handlers of the window, and failures the pages announce go to
// reportError. The first activation, or a zero timer after the window is shown if that comes
// first, puts the list page in front, and m_formActivated keeps this to one run. The session holds
// the state shared with the list and card pages.
static void initWindowResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString BackgroundPictureCell = QStringLiteral(":/images/background.svg");
constexpr int ClientWidth = 959;
constexpr int ClientHeight = 572;
// A diameter, not a radius: prepareWindow halves it, so each corner is rounded with a radius of 20
// / 2.0 = 10 pixels.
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
    // Neither Tab nor a click can put the keyboard focus on a caption button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: silver; border: none; background: transparent; }"
        "QToolButton:hover { color: white; }"));
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, std::function<QDate()> today)
    : QWidget(parent), m_session(std::move(today))
{
    initWindowResources();
    // The two message functions may be replaced or emptied later: reportError, openDocument and
    // reportCalendarProblems test them first and stay silent when they are empty.
    showError = [this](const QString &message) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), message);
    };
    showNotice = [this](const QString &message) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), message);
    };
    // openDocument calls this one without testing it, so a replacement must not be empty: calling
    // an empty std::function throws std::bad_function_call.
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

    buildWindow();
    guarded([this] { prepareWindow(); });
    // Comes after buildWindow, whose resize would otherwise overwrite the size restored here.
    restorePlacement();
}

// Defined here and not in the header, because the unique_ptr member needs the full QTemporaryDir
// type to delete it, and the header only declares that class. Deleting it also removes the folder
// with the copied about page.
MainWindow::~MainWindow() = default;

void MainWindow::buildWindow()
{
    // Without a system frame the window has no caption of its own, so the title, minimise and
    // close controls are made below.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Тальвиса"));
    setWindowIcon(QIcon(QStringLiteral(":/images/emblem.svg")));
    resize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(fontOf(QStringLiteral("Verdana"), 12));

    auto *fill = new QHBoxLayout(this);
    // With no margins the picture fills the window, so the fixed positions below, which are
    // relative to windowPicture, are window coordinates as well.
    fill->setContentsMargins(0, 0, 0, 0);
    windowPicture = new BackgroundPicture(this);
    windowPicture->setTrim(BackgroundPicture::Trim::WindowBands);
    fill->addWidget(windowPicture);

    emblem = new QLabel(windowPicture);
    emblem->setGeometry(25, 9, 32, 32);
    emblem->setPixmap(QIcon(QStringLiteral(":/images/emblem.svg")).pixmap(32, 32));
    emblem->setAttribute(Qt::WA_TranslucentBackground);

    titleLabel = transparentLabel(windowPicture, tr("Планирование отпусков   вер.1.0."),
                             fontOf(QStringLiteral("Tahoma"), 13, true));
    titleLabel->move(69, 20);
    yearTitleLabel = transparentLabel(windowPicture, tr("Тальвиса %1").arg(m_session.planningYear()),
                            fontOf(QStringLiteral("Verdana"), 12, true));
    yearTitleLabel->move(69, 22);
    // Lies almost exactly over titleLabel, so it starts hidden. The planningYearChanged handler
    // keeps its text current whether it is shown or not.
    yearTitleLabel->hide();

    minimizeButton = captionButton(windowPicture, QStringLiteral("-"), fontOf(QStringLiteral("Verdana"), 16, true),
                        QRect(875, 22, 25, 18));
    minimizeButton->setToolTip(tr("Свернуть"));
    closeButton = captionButton(windowPicture, tr("Х"), fontOf(QStringLiteral("Verdana"), 12, true),
                        QRect(904, 21, 41, 20));
    closeButton->setToolTip(tr("Закрыть"));
    connectGuarded(this, minimizeButton, &QToolButton::clicked, &MainWindow::onMinimize);
    connectGuarded(this, closeButton, &QToolButton::clicked, &MainWindow::onClose);

    helpLabel = transparentLabel(windowPicture, tr("Справка:"), fontOf(QStringLiteral("Tahoma"), 11),
                             QColor(192, 192, 192));
    helpLabel->move(23, 551);
    // The local pointer keeps the ClickLabel type for the connection below; the aboutLink member
    // is a plain QLabel, which has no clicked signal.
    auto *link = linkLabel(windowPicture, tr("о программе «Тальвиса»"),
                           fontOf(QStringLiteral("Tahoma"), 11), QStringLiteral("silver"), {87, 551});
    connectGuarded(this, link, &ClickLabel::clicked, &MainWindow::onAboutLink);
    aboutLink = link;

    pages = new QStackedWidget(windowPicture);
    // Leaves 7 pixels on either side (7 + 945 + 7 = 959) and ends at 45 + 502 = 547, just above
    // the help line at 551.
    pages->setGeometry(7, 45, 945, 502);
    // Stays hidden until onFirstActivation has chosen the page and set the pictures.
    pages->hide();
    buildListPage();
    cardPage = new CardPage(m_session, pages);
    // The first page added becomes the current one. This happens before the currentChanged
    // connection below exists, so it does not call showChangedLines.
    pages->addWidget(m_listPage);
    pages->addWidget(cardPage);
    buildOverviewPage();
    // Back on the list, a line changed by a card commit shows with its new text and height.
    connect(pages, &QStackedWidget::currentChanged, this, [this](int page) {
        if (pages->widget(page) == m_listPage)
            m_listPage->showChangedLines();
    });
    connectCardPage();
    buildCheckPage();
    buildPrintMenu();
}

void MainWindow::buildListPage()
{
    // Made without a parent; buildWindow adds it to the page stack, which then owns it.
    m_listPage = new ListPage(m_session);
    connect(m_listPage, &ListPage::failed, this, &MainWindow::reportError);
    connectGuarded(this, m_listPage, &ListPage::openWorkbookRequested, &MainWindow::onOpenWorkbook);
    connectGuarded(this, m_listPage, &ListPage::workbookFileRequested, &MainWindow::onFileLink);
    connectGuarded(this, m_listPage, &ListPage::saveRequested, &MainWindow::onSaveWorkbook);
    connectGuarded(this, m_listPage, &ListPage::savedFolderRequested, &MainWindow::openSavedFolder);
    connectGuarded(this, m_listPage, &ListPage::overviewRequested, &MainWindow::openOverview);
    connectGuarded(this, m_listPage, &ListPage::cardRequested, &MainWindow::onOpenCard);
    connectGuarded(this, m_listPage, &ListPage::recalculated, &MainWindow::reportRecalculation);
    connect(m_listPage, &ListPage::stateChanged, this, &MainWindow::updateControls);
    // The checks follow the list's lines before it paints them.
    connect(m_listPage, &ListPage::linesChanged, this, &MainWindow::runChecks);
    connect(m_listPage, &ListPage::linesSwapped, this, &MainWindow::linesSwapped);
    connect(m_listPage, &ListPage::planningYearChanged, this, [this](int year) {
        yearTitleLabel->setText(tr("Тальвиса %1").arg(year));
        // No layout manages this label, so it would keep its old size and could cut off the new
        // text.
        yearTitleLabel->adjustSize();
        runChecks();
    });
}

int MainWindow::selectedRow() const
{
    return m_listPage->selectedRow();
}

void MainWindow::selectRow(int row)
{
    m_listPage->selectRow(row);
}

// The page is not switched here: that happens when the card page emits showRequested, which
// connectCardPage handles. With no employees in the list nothing opens.
void MainWindow::onOpenCard()
{
    if (m_listPage->employeeCount() == 0)
        return;
    cardPage->openEmployee(selectedRow(), m_listPage->sheetCaption());
}

void MainWindow::connectCardPage()
{
    connect(cardPage, &CardPage::failed, this, &MainWindow::reportError);
    connect(cardPage, &CardPage::showRequested, this, [this] { pages->setCurrentWidget(cardPage); });
    // Keeps the list's selection on the employee the card has moved to, so selectedRow() speaks of
    // the same person.
    connect(cardPage, &CardPage::employeeChanged, this, &MainWindow::selectRow);
    connect(cardPage, &CardPage::titleChanged, this, [this](const QString &title, bool modified) {
        // The title goes first, because Qt shows the modified mark at a "[*]" in the title and
        // warns when a window is marked modified without one.
        setWindowTitle(title);
        setWindowModified(modified);
    });
    connect(cardPage, &CardPage::repainted, this, &MainWindow::showCardFindings);
    connectGuarded(this, cardPage, &CardPage::backRequested, &MainWindow::onCardClosed);
}

void MainWindow::onCardClosed()
{
    // Reset before the early return below, so the employee's name leaves the title whichever page
    // comes next.
    setWindowTitle(tr("Тальвиса"));
    setWindowModified(false);
    // Each call returns true only if it has gone back to its own page. The overview is asked
    // first, and the checks are not asked once it has answered true.
    if (returnToOverview() || returnToChecks())
        return;
    pages->setCurrentWidget(m_listPage);
}

void MainWindow::prepareWindow()
{
    setDateFormat();

    m_session.calendarYear = m_session.planningYear();
    m_session.viewStart = QDate(m_session.calendarYear, 1, 1);
    // The rebuild comes after the year and the first shown day are set, the same order
    // shiftCalendarView keeps.
    m_session.rebuildCalendar();

    // The shape is cut once: later growth of the window leaves the visible area as it was.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, ClientWidth, ClientHeight), CornerEllipse / 2.0,
                         CornerEllipse / 2.0);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void MainWindow::onFirstActivation()
{
    setDateFormat();
    // Hidden while the page is chosen and the pictures are set, so these steps are not seen one by
    // one.
    pages->hide();
    pages->setCurrentWidget(m_listPage);
    showBackgroundPictures();
    pages->show();
    updateControls();
}

void MainWindow::showBackgroundPictures()
{
    // One picture behind the window and the list page.
    windowPicture->setPicture(BackgroundPictureCell);
    m_listPage->setPicture(BackgroundPictureCell);
}

bool MainWindow::event(QEvent *event)
{
    // Only the first activation is the start-up's: focus coming back from a dialog or a message
    // box must not throw the user from the card back to the list.
    if (event->type() == QEvent::WindowActivate && !m_formActivated) {
        // Set before the call: if start-up fails and shows a message box, closing that box
        // activates the window again and would otherwise start it a second time.
        m_formActivated = true;
        guarded([this] { onFirstActivation(); });
    }
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and is no start-up.
    if (event->spontaneous())
        return;
    // Runs from the event loop, so a notice box does not open while the show event is still being
    // handled. With the window as context, the call is dropped if the window is destroyed first.
    static_cast<void>(QTimer::singleShot(0, this, [this] {
        // A window manager that never activates the window still gets a started window.
        if (!m_formActivated) {
            m_formActivated = true;
            guarded([this] { onFirstActivation(); });
        }
        reportCalendarProblems();
    }));
}

void MainWindow::reportCalendarProblems()
{
    if (m_problemsReported)
        return;
    // Set before the notice opens, and also when there is nothing to report, so showing the window
    // again does not repeat it.
    m_problemsReported = true;
    const QStringList &problems = m_session.calendarDocuments().problems();
    if (!problems.isEmpty() && showNotice)
        showNotice(tr("Не все календари пользователя удалось прочитать:\n") + problems.join(QLatin1Char('\n')));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    storePlacement();
    QWidget::closeEvent(event);
}

void MainWindow::restorePlacement()
{
    QSettings settings = Session::storedSettings();
    // On the first run nothing is stored, the byte array is empty, restoreGeometry returns false
    // and the window goes to its default place.
    if (!restoreGeometry(settings.value(QStringLiteral("TMF/Geometry")).toByteArray()))
        move(239, 59);
    else
        keepOnScreen();
}

void MainWindow::keepOnScreen()
{
    // A placement stored on a screen since removed, or dragged mostly off the desk, would leave the
    // window out of reach: it comes back to where it starts on the nearest screen.
    const QRect window = frameGeometry();
    // Null when the window's centre lies on no screen; the primary screen is then used instead.
    QScreen *nearest = QGuiApplication::screenAt(window.center());
    qint64 visible = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(window);
        // Summed over all screens, so a window lying across two of them counts as visible. A
        // screen it does not touch adds 0.
        visible += qint64(shown.width()) * shown.height();
    }
    // At least half the area must show. At 959 x 572 with the full height visible, 480 columns are
    // enough (2 * 274560 >= 548548) and 479 are not (2 * 273988 = 547976).
    if (2 * visible >= qint64(window.width()) * window.height())
        return;
    if (!nearest)
        nearest = QGuiApplication::primaryScreen();
    if (!nearest)
        return;
    const QRect desk = nearest->availableGeometry();
    QPoint place = desk.topLeft() + QPoint(239, 59);
    // On a 1024 x 768 desk at (0, 0) the window would reach 239 + 959 = 1198, so it is centred at
    // (511 - 479, 383 - 286) = (32, 97).
    if (!desk.contains(QRect(place, window.size())))
        place = desk.center() - QPoint(window.width() / 2, window.height() / 2);
    // A window larger than the desk would get a start left of it or above it; the limits keep its
    // top left corner, and so its title, on the desk.
    move(QPoint(std::max(place.x(), desk.left()), std::max(place.y(), desk.top())));
}

void MainWindow::storePlacement()
{
    QSettings settings = Session::storedSettings();
    // restorePlacement reads the same key, so the two must change together.
    settings.setValue(QStringLiteral("TMF/Geometry"), saveGeometry());
}

void MainWindow::reportError(const QString &message)
{
    // The page in front decides the wording, not the command that failed: while the card is shown,
    // its page adds the employee to the message.
    if (showError)
        showError(pages->currentWidget() == cardPage ? cardPage->aboutEmployee(message) : message);
}

void MainWindow::onMinimize()
{
    showMinimized();
}

void MainWindow::onClose()
{
    // Passes through closeEvent, so the placement is stored just as when the desktop closes the
    // window.
    close();
}

void MainWindow::onAboutLink()
{
    // The about page ships inside the program; it is copied out to a folder only this user can
    // read, kept until the program ends, so the desktop's browser can show it.
    if (!m_aboutDir) {
        // In the same temporary folder as the working copy: Qt's own would be the file system's
        // root when TMPDIR names a folder that is not there.
        m_aboutDir = std::make_unique<QTemporaryDir>(temporaryFolder() + QStringLiteral("/otpusk-about-XXXXXX"));
        if (!m_aboutDir->isValid())
            throwCannotCreate(m_aboutDir->path(), m_aboutDir->errorString());
        for (const QString &name : {QStringLiteral("about.html"), QStringLiteral("emblem.svg")}) {
            // "about.html" is read from ":/about.html" and "emblem.svg" from
            // ":/images/emblem.svg"; both are copied side by side under their own names.
            const QString source = name.endsWith(QLatin1String(".svg"))
                ? QStringLiteral(":/images/") + name : QStringLiteral(":/") + name;
            const QString target = m_aboutDir->filePath(name);
            if (!QFile::copy(source, target))
                throwCannotCreate(target, QStringLiteral("copy failed"));
            // Copies from the resources are read-only. The owner gets write access, without which
            // some platforms refuse to delete the file along with its folder.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    openDocument(QUrl::fromLocalFile(m_aboutDir->filePath(QStringLiteral("about.html"))));
}

void MainWindow::onFileLink()
{
    WaitCursor wait;
    openDocument(QUrl::fromLocalFile(m_session.sourcePath));
}

void MainWindow::openDocument(const QUrl &url)
{
    if (openUrl(url) || !showNotice)
        return;
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    // Folders are tested first, so a folder whose name ends in ".html" is still called a folder.
    // An address that is not a local file gets one of the other two texts.
    showNotice(url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()
                   ? tr("Не удалось открыть папку «%1»: не найдена программа для просмотра папок.").arg(what)
                   : url.fileName().endsWith(QLatin1String(".html"))
                   ? tr("Не удалось открыть «%1»: не найден браузер.").arg(what)
                   : tr("Не удалось открыть «%1»: не найдена программа для таких файлов.").arg(what));
}

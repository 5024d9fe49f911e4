// The window itself: its controls and their places, start-up (FormCreate, FormActivate), the
// rounded shape, the placement kept between runs, and the buttons outside the pages.
#include "main_window.h"

#include "card_page.h"
#include "click_label.h"
#include "file_errors.h"
#include "list_delegate.h"
#include "list_model.h"
#include "planning_year.h"
#include "window_background.h"
#include "window_look.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

static void initWindowResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString BackgroundPictureCell = QStringLiteral(":/images/background.svg");
constexpr int PictureCells = 20;
constexpr int ClientWidth = 959;
constexpr int ClientHeight = 572;
constexpr int CornerEllipse = 20;

// The process-wide date format: every date the program shows reads "dd.mm.yyyy".
void setDateFormat()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

QToolButton *glyphButton(QWidget *parent, const QString &glyph, const QString &hint, QRect place,
                         int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon(glyph));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// An underlined label drawn straight on the picture that reacts to a click, like a link.
ClickLabel *linkLabel(QWidget *parent, const QString &text, QFont font, const QString &colour,
                      QPoint place)
{
    auto *label = new ClickLabel(text, parent);
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    label->setCursor(Qt::PointingHandCursor);
    label->move(place);
    label->adjustSize();
    return label;
}

QToolButton *captionButton(QWidget *parent, const QString &caption, const QFont &font, QRect place)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setText(caption);
    button->setFont(font);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: silver; border: none; background: transparent; }"
        "QToolButton:hover { color: white; }"));
    return button;
}

} // namespace

TMF::TMF(QWidget *parent, std::function<QDate()> today) : QWidget(parent)
{
    initWindowResources();
    clock = today ? std::move(today) : [] { return QDate::currentDate(); };
    showError = [this](const QString &message) {
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), message);
    };
    showNotice = [this](const QString &message) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), message);
    };
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    computation.periodComputed = [this] { UpdateControls(); };

    m_documents = std::make_unique<CalendarDocuments>();
    m_documents->addUserFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/calendars"));
    // The first start plans the year being planned now; later starts the year chosen last.
    const int remembered = storedSettings().value(QStringLiteral("TMF/PlanningYear"), 0).toInt();
    m_planningYear = m_documents->has(remembered) ? remembered : YearBeingPlanned(clock(), m_documents->years());
    if (m_planningYear == 0)
        m_planningYear = CalendarDocuments::DefaultYear;

    buildWindow();
    guarded([this] { FormCreate(); });
    restorePlacement();
}

TMF::~TMF() = default;

void TMF::buildWindow()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Тальвиса"));
    setWindowIcon(QIcon(QStringLiteral(":/images/emblem.svg")));
    resize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(fontOf(QStringLiteral("Verdana"), 12));

    auto *fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    Image1 = new BackgroundPicture(this);
    Image1->setTrim(BackgroundPicture::Trim::WindowBands);
    fill->addWidget(Image1);

    Im = new QLabel(Image1);
    Im->setGeometry(25, 9, 32, 32);
    Im->setPixmap(QIcon(QStringLiteral(":/images/emblem.svg")).pixmap(32, 32));
    Im->setAttribute(Qt::WA_TranslucentBackground);

    Lb_01 = transparentLabel(Image1, QStringLiteral("Планирование отпусков   вер.1.0."),
                             fontOf(QStringLiteral("Tahoma"), 13, true));
    Lb_01->move(69, 20);
    Lb30 = transparentLabel(Image1, QStringLiteral("Тальвиса %1").arg(m_planningYear),
                            fontOf(QStringLiteral("Verdana"), 12, true));
    Lb30->move(69, 22);
    Lb30->hide();

    RB5 = captionButton(Image1, QStringLiteral("-"), fontOf(QStringLiteral("Verdana"), 16, true),
                        QRect(875, 22, 25, 18));
    RB5->setToolTip(QStringLiteral("Свернуть"));
    RB2 = captionButton(Image1, QStringLiteral("Х"), fontOf(QStringLiteral("Verdana"), 12, true),
                        QRect(904, 21, 41, 20));
    RB2->setToolTip(QStringLiteral("Закрыть"));
    connect(RB5, &QToolButton::clicked, this, [this] { guarded([this] { RB5Click(); }); });
    connect(RB2, &QToolButton::clicked, this, [this] { guarded([this] { Bt_Exit(); }); });

    Lb_02 = transparentLabel(Image1, QStringLiteral("Справка:"), fontOf(QStringLiteral("Tahoma"), 11),
                             QColor(192, 192, 192));
    Lb_02->move(23, 551);
    auto *link = linkLabel(Image1, QStringLiteral("о программе «Тальвиса»"),
                           fontOf(QStringLiteral("Tahoma"), 11), QStringLiteral("silver"), {87, 551});
    connect(link, &ClickLabel::clicked, this, [this] { guarded([this] { Lb_Click(); }); });
    Lb = link;

    PCM = new QStackedWidget(Image1);
    PCM->setGeometry(7, 45, 945, 502);
    PCM->hide();
    buildListPage();
    TS2Page = new CardPage(PCM);
    PCM->addWidget(TS1);
    PCM->addWidget(TS2Page);
    buildOverviewPage();
    // Back on the list, a line changed by a card commit shows with its new text and height.
    connect(PCM, &QStackedWidget::currentChanged, this, [this](int page) {
        if (PCM->widget(page) == TS1)
            listLinesChanged();
    });
    setupCardPage();
}

void TMF::buildListPage()
{
    TS1 = new QWidget;
    TS1->setAccessibleName(QStringLiteral("Главная"));
    auto *fill = new QHBoxLayout(TS1);
    fill->setContentsMargins(0, 0, 0, 0);
    Image2 = new BackgroundPicture(TS1);
    Image2->setTrim(BackgroundPicture::Trim::PageEdge);
    fill->addWidget(Image2);

    SB_Open = glyphButton(Image2, QStringLiteral(":/images/open.svg"), QStringLiteral("Выбрать файл"),
                          QRect(9, 15, 59, 66), 48);
    connect(SB_Open, &QToolButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });

    auto *file = linkLabel(Image2, QStringLiteral("Файл"), fontOf(QStringLiteral("Verdana"), 11),
                           QStringLiteral("navy"), {86, 40});
    file->hide();
    connect(file, &ClickLabel::clicked, this, [this] { guarded([this] { Lb_FileClick(); }); });
    Lb_File = file;

    CB = new QComboBox(Image2);
    CB->setGeometry(84, 66, 253, 21);
    CB->setFont(fontOf(QStringLiteral("Verdana"), 11));
    CB->setToolTip(QStringLiteral("Подразделение"));
    connect(CB, &QComboBox::activated, this, [this] { guarded([this] { CBSelect(); }); });

    buildYearSelector();

    SGModel = new ListModel(records, FirstLine, LastLine, this);
    SG = new QTableView(Image2);
    SG->setGeometry(84, 96, 787, 382);
    SG->setFont(fontOf(QStringLiteral("Tahoma"), 11));
    SG->setModel(SGModel);
    SG->setItemDelegate(new ListDelegate(SG));
    SG->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG->setSelectionMode(QAbstractItemView::SingleSelection);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SG->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SG->setWordWrap(true);
    SG->verticalHeader()->hide();
    SG->verticalHeader()->setMinimumSectionSize(ListModel::DefaultRowHeight);
    SG->verticalHeader()->setDefaultSectionSize(2 * ListModel::DefaultRowHeight); // the least a data row has
    SG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SG->horizontalHeader()->setFixedHeight(ListModel::DefaultRowHeight);
    SG->horizontalHeader()->setHighlightSections(false);
    SG->horizontalHeader()->setSectionsClickable(false);
    SG->horizontalHeader()->setFont(SG->font());
    SG->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(240, 251, 255); color: black;"
        " border: none; border-right: 1px solid rgb(200, 214, 230);"
        " border-bottom: 1px solid rgb(200, 214, 230); padding: 0 2px; }"
        "QTableView { gridline-color: rgb(200, 214, 230); background: white;"
        " selection-background-color: rgb(204, 228, 247); selection-color: black; }"));
    QPalette gridPalette = SG->palette();
    gridPalette.setColor(QPalette::Highlight, QColor(204, 228, 247));
    gridPalette.setColor(QPalette::HighlightedText, Qt::black);
    SG->setPalette(gridPalette);
    SG->hide();
    connect(SG->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { guarded([this] { SGClick(); }); });
    connect(SG, &QTableView::clicked, this, [this] { guarded([this] { SGClick(); }); });
    connect(SG, &QTableView::doubleClicked, this, [this] { guarded([this] { SGDblClick(); }); });

    SB1 = glyphButton(Image2, QStringLiteral(":/images/up.svg"), QStringLiteral("Переместить вверх"),
                      QRect(19, 110, 33, 33), 26);
    SB2 = glyphButton(Image2, QStringLiteral(":/images/down.svg"), QStringLiteral("Переместить вниз"),
                      QRect(19, 150, 33, 33), 26);
    connect(SB1, &QToolButton::clicked, this, [this] { guarded([this] { SB1Click(); }); });
    connect(SB2, &QToolButton::clicked, this, [this] { guarded([this] { SB2Click(); }); });

    SB_Calc = glyphButton(Image2, QStringLiteral(":/images/calc.svg"),
                          QStringLiteral("Рассчитать все записи"), QRect(679, 34, 79, 24), 18);
    SB_Calc->setText(QStringLiteral("Расчёт"));
    SB_Save = glyphButton(Image2, QStringLiteral(":/images/save.svg"),
                          QStringLiteral("Записать в файл Excel"), QRect(766, 34, 79, 24), 18);
    SB_Save->setText(QStringLiteral("Запись"));
    SB_Overview = glyphButton(Image2, QStringLiteral(":/images/overview.svg"),
                              QStringLiteral("Кто когда в отпуске (Ctrl+G)"), QRect(592, 34, 79, 24), 18);
    SB_Overview->setText(QStringLiteral("Обзор"));
    for (QToolButton *button : {SB_Overview, SB_Calc, SB_Save}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(fontOf(QStringLiteral("Tahoma"), 11, true));
    }
    connect(SB_Calc, &QToolButton::clicked, this, [this] { guarded([this] { CalkDoc(); }); });
    connect(SB_Save, &QToolButton::clicked, this, [this] { guarded([this] { SaveXls(); }); });
    connect(SB_Overview, &QToolButton::clicked, this, [this] { guarded([this] { openOverview(); }); });
    for (QWidget *hidden : {static_cast<QWidget *>(SB1), static_cast<QWidget *>(SB2),
                            static_cast<QWidget *>(SB_Calc), static_cast<QWidget *>(SB_Save),
                            static_cast<QWidget *>(SB_Overview),
                            static_cast<QWidget *>(CB)})
        hidden->hide();
    setupListKeys();
}

void TMF::FormCreate()
{
    TS2Page->Panel1->setAutoFillBackground(true);
    QPalette panel = TS2Page->Panel1->palette();
    panel.setColor(QPalette::Window, WindowColour);
    TS2Page->Panel1->setPalette(panel);

    TS2Page->sizeGridColumns();

    setDateFormat();

    CalYear = m_planningYear;
    CalMonth = 1;
    ViewStart = QDate(CalYear, 1, 1);

    Calend_Dni();

    // The shape is cut once: later growth of the window leaves the visible area as it was.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, ClientWidth, ClientHeight), CornerEllipse / 2.0,
                         CornerEllipse / 2.0);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void TMF::FormActivate()
{
    setDateFormat();
    PCM->hide();
    PCM->setCurrentWidget(TS1);
    PicIndex = 0;
    ColorChange();
    PCM->show();
    UpdateControls();
}

void TMF::ColorChange()
{
    // The picture store holds one cell, so every cell number shows the same picture.
    Image1->setPicture(BackgroundPictureCell);
    Image2->setPicture(BackgroundPictureCell);
    PicIndex = (PicIndex + 1) % PictureCells;
}

bool TMF::event(QEvent *event)
{
    // Only the first activation is the start-up's: focus coming back from a dialog or a message
    // box must not throw the user from the card back to the list.
    if (event->type() == QEvent::WindowActivate && !m_formActivated) {
        m_formActivated = true;
        guarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

void TMF::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    static_cast<void>(QTimer::singleShot(0, this, [this] {
        // A window manager that never activates the window still gets a started window.
        if (!m_formActivated) {
            m_formActivated = true;
            guarded([this] { FormActivate(); });
        }
        reportCalendarProblems();
    }));
}

void TMF::closeEvent(QCloseEvent *event)
{
    storePlacement();
    QWidget::closeEvent(event);
}

QSettings TMF::storedSettings()
{
    return QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk"));
}

void TMF::restorePlacement()
{
    QSettings settings = storedSettings();
    if (!restoreGeometry(settings.value(QStringLiteral("TMF/Geometry")).toByteArray()))
        move(239, 59);
    else
        keepOnScreen();
}

void TMF::keepOnScreen()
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

void TMF::storePlacement()
{
    QSettings settings = storedSettings();
    settings.setValue(QStringLiteral("TMF/Geometry"), saveGeometry());
}

void TMF::reportError(const QString &message)
{
    if (showError)
        showError(message);
}

void TMF::RB5Click()
{
    showMinimized();
}

void TMF::Bt_Exit()
{
    close();
}

void TMF::Lb_Click()
{
    // The about page ships inside the program; it is copied out to a folder only this user can
    // read, kept until the program ends, so the desktop's browser can show it.
    if (!m_aboutDir) {
        m_aboutDir = std::make_unique<QTemporaryDir>();
        if (!m_aboutDir->isValid())
            ThrowCannotCreate(m_aboutDir->path(), m_aboutDir->errorString());
        for (const QString &name : {QStringLiteral("about.html"), QStringLiteral("emblem.svg")}) {
            const QString source = name.endsWith(QLatin1String(".svg"))
                ? QStringLiteral(":/images/") + name : QStringLiteral(":/") + name;
            const QString target = m_aboutDir->filePath(name);
            if (!QFile::copy(source, target))
                ThrowCannotCreate(target, QStringLiteral("copy failed"));
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    openDocument(QUrl::fromLocalFile(m_aboutDir->filePath(QStringLiteral("about.html"))));
}

void TMF::Lb_FileClick()
{
    WaitCursor wait;
    openDocument(QUrl::fromLocalFile(SrcPath));
}

void TMF::openDocument(const QUrl &url)
{
    if (openUrl(url) || !showNotice)
        return;
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    showNotice(url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()
                   ? QStringLiteral("Не удалось открыть папку «%1»: не найдена программа для просмотра папок.").arg(what)
                   : url.fileName().endsWith(QLatin1String(".html"))
                   ? QStringLiteral("Не удалось открыть «%1»: не найден браузер.").arg(what)
                   : QStringLiteral("Не удалось открыть «%1»: не найдена программа для таких файлов.").arg(what));
}

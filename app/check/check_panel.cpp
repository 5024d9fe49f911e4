// The "Проверка" page built: the title and summary with "К списку", the rules' settings in one row,
// the findings below in the user's sort order. A setting emits only once it is a valid value, so
// the checks never run on a limit half typed into something that is not one.
#include "app/check/check_panel.h"

#include "app/check/findings_model.h"
#include "app/widgets/enter_presses.h"
#include "app/widgets/key_table.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The table in a window of the start size, with its employee's column and about what its last
// column, the finding's text, has left.
constexpr int TableWidthAtStart = 897;
constexpr int EmployeeWidth = 210;
constexpr int TextWidthAtStart = 253;

} // namespace

CheckPanel::CheckPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("checkPage"));
    setAccessibleName(tr("Check"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(240, 251, 255));
    setPalette(look);

    auto *title = new QLabel(tr("Schedule check"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The window's fonts are given in pixels.
    if (titleFont.pixelSize() > 0)
        titleFont.setPixelSize(titleFont.pixelSize() + 3);
    else
        titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    title->setFont(titleFont);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("checkSummary"));
    m_backButton = new QToolButton(this);
    m_backButton->setObjectName(QStringLiteral("checkBackButton"));
    m_backButton->setText(tr("To the list"));
    m_backButton->setToolTip(withKey(tr("Back to the list of employees"), KeyCommand::ChecksBack));
    m_backButton->setFocusPolicy(Qt::StrongFocus);
    // The style draws no focus on a tool button: the frame says where Space will press.
    m_backButton->setStyleSheet(
        QStringLiteral("QToolButton:focus { border: 2px solid rgb(0, 0, 128); border-radius: 3px;"
                       " padding: 1px 4px; background: white; }"));
    pressWithEnter(m_backButton);
    connect(m_backButton, &QToolButton::clicked, this, &CheckPanel::backRequested);

    auto *normLabel = new QLabel(tr("Basic leave at least, days:"), this);
    m_normBox = new QSpinBox(this);
    m_normBox->setObjectName(QStringLiteral("basicNormBox"));
    m_normBox->setRange(0, 366);
    m_normBox->setValue(CheckSettings::DefaultBasicNorm);
    m_normBox->setToolTip(tr("How many days of basic leave a year every employee is entitled to (art. 115 of the "
                             "Labour Code: 28)"));
    normLabel->setBuddy(m_normBox);
    connect(m_normBox, &QSpinBox::valueChanged, this, [this](int value) {
        if (value == m_settings.basicNorm)
            return;
        m_settings.basicNorm = value;
        emit settingsChanged();
    });

    auto *sheetLabel = new QLabel(tr("On the worksheet"), this);
    m_sheetBox = new QComboBox(this);
    m_sheetBox->setObjectName(QStringLiteral("limitSheetBox"));
    m_sheetBox->setMinimumContentsLength(16);
    sheetLabel->setBuddy(m_sheetBox);
    connect(m_sheetBox, &QComboBox::currentIndexChanged, this, [this] { showSheetLimit(); });
    auto *limitLabel = new QLabel(tr("away at once, at most"), this);
    m_awayLimitEdit = new QLineEdit(this);
    m_awayLimitEdit->setObjectName(QStringLiteral("awayLimitEdit"));
    m_awayLimitEdit->setPlaceholderText(tr("no limit"));
    m_awayLimitEdit->setToolTip(tr("A number of employees (3) or a share of the worksheet's employees (25%); empty: "
                                   "no limit"));
    m_awayLimitEdit->setMaximumWidth(140);
    limitLabel->setBuddy(m_awayLimitEdit);
    connect(m_awayLimitEdit, &QLineEdit::textEdited, this, &CheckPanel::onAwayLimitEdited);

    m_model = new FindingsModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(FindingsModel::SortRole);
    m_proxy->setSortLocaleAware(true);
    m_findingsTable = new QTableView(this);
    m_findingsTable->setObjectName(QStringLiteral("findingsTable"));
    m_findingsTable->setModel(m_proxy);
    m_findingsTable->setSortingEnabled(true);
    m_findingsTable->sortByColumn(FindingsModel::ColSheet, Qt::AscendingOrder);
    m_findingsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_findingsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_findingsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_findingsTable->setWordWrap(false);
    m_findingsTable->verticalHeader()->hide();
    m_findingsTable->setTabKeyNavigation(false); // rows are walked with the arrows; Tab leaves the table
    m_findingsTable->horizontalHeader()->setStretchLastSection(true);
    m_findingsTable->setColumnWidth(FindingsModel::ColSheet, 150);
    m_findingsTable->setColumnWidth(FindingsModel::ColRow, 56);
    m_findingsTable->setColumnWidth(FindingsModel::ColEmployee, EmployeeWidth);
    // The kind's column as wide as the longest kind's words, so no kind is ever cut short.
    int kindWidth = 0;
    for (int code = 0; !findingCodeName(FindingCode(code)).isEmpty(); ++code)
        kindWidth =
            std::max(kindWidth, m_findingsTable->fontMetrics().horizontalAdvance(findingCodeWords(FindingCode(code))));
    m_findingsTable->setColumnWidth(FindingsModel::ColCode, kindWidth + 16);
    m_findingsTable->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(240, 251, 255); color: black;"
                       " border: none; border-right: 1px solid rgb(200, 214, 230);"
                       " border-bottom: 1px solid rgb(200, 214, 230); padding: 0 4px; }"
                       "QTableView { gridline-color: rgb(200, 214, 230); background: white;"
                       " selection-background-color: rgb(204, 228, 247); selection-color: black; }"));
    connect(m_findingsTable, &QTableView::doubleClicked, this, &CheckPanel::chooseEmployeeOf);
    // A row's text may be longer than its cell: the line under the table says the chosen one whole.
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("findingDetail"));
    m_detail->setWordWrap(true);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_detail->setMinimumHeight(2 * m_detail->fontMetrics().lineSpacing());
    m_detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_findingsTable->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showDetail(); });
    // New findings start from the first one, so the line under the table is never empty while
    // there are findings.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_findingsTable->currentIndex().isValid() && m_proxy->rowCount() > 0)
            m_findingsTable->setCurrentIndex(m_proxy->index(0, FindingsModel::ColText));
        showDetail();
    });
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this] { showDetail(); });

    // Enter on a finding opens the card as a double click does; Esc goes back as "К списку" does.
    connect(addKeyAction(m_findingsTable, KeyCommand::OpenFindingCard, Qt::WidgetShortcut, "openFindingCardKey"),
            &QAction::triggered, this, [this] { chooseEmployeeOf(m_findingsTable->currentIndex()); });
    connect(addKeyAction(this, KeyCommand::ChecksBack, Qt::WindowShortcut, "checksBackKey"), &QAction::triggered, this,
            [this] {
                if (isVisible())
                    emit backRequested();
            });

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addSpacing(16);
    top->addWidget(m_summary, 1);
    top->addWidget(m_backButton);
    auto *rules = new QHBoxLayout;
    rules->addWidget(normLabel);
    rules->addWidget(m_normBox);
    rules->addSpacing(24);
    rules->addWidget(sheetLabel);
    rules->addWidget(m_sheetBox);
    rules->addWidget(limitLabel);
    rules->addWidget(m_awayLimitEdit);
    rules->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 14, 24, 14);
    layout->addLayout(top);
    layout->addLayout(rules);
    layout->addWidget(m_findingsTable, 1);
    layout->addWidget(m_detail);
    setFindings({}, 0);

    // Reading order: "К списку" at the top, the rules' settings, the findings.
    setTabOrder(m_backButton, m_normBox);
    setTabOrder(m_normBox, m_sheetBox);
    setTabOrder(m_sheetBox, m_awayLimitEdit);
    setTabOrder(m_awayLimitEdit, m_findingsTable);
}

void CheckPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_findingsWaiting) {
        m_findingsWaiting = false;
        m_model->setFindings(std::exchange(m_waitingFindings, {}));
    }
    // The page opens on its findings, so that the arrows, Enter and Esc work at once.
    m_findingsTable->setFocus(Qt::OtherFocusReason);
}

void CheckPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

void CheckPanel::fitColumns()
{
    // Of what the table is wider than in a window of the start size, the employee's column takes
    // as much as it has of the employee's and the text's widths drawn.
    const int extra = std::max(0, m_findingsTable->width() - TableWidthAtStart);
    m_findingsTable->setColumnWidth(FindingsModel::ColEmployee,
                                    EmployeeWidth + extra * EmployeeWidth / (EmployeeWidth + TextWidthAtStart));
}

void CheckPanel::chooseEmployeeOf(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const RowRef row = index.data(FindingsModel::RowRole).value<RowRef>();
    if (row.isValid())
        emit employeeChosen(row);
}

void CheckPanel::showDetail()
{
    const QModelIndex current = m_findingsTable->currentIndex();
    m_detail->setText(current.isValid() ? current.data(FindingsModel::DetailRole).toString() : QString());
}

void CheckPanel::setSheets(const QStringList &names)
{
    const QSignalBlocker quiet(m_sheetBox);
    m_sheetBox->clear();
    m_sheetBox->addItems(names);
    showSheetLimit();
}

void CheckPanel::setSettings(const CheckSettings &settings)
{
    m_settings = settings;
    const QSignalBlocker quiet(m_normBox);
    m_normBox->setValue(settings.basicNorm);
    showSheetLimit();
}

void CheckPanel::setFindings(std::vector<Finding> findings, int employees)
{
    const int count = int(findings.size());
    m_summary->setText(count == 0 ? tr("No findings")
                                  : tr("Findings: %1, employees with findings: %2").arg(count).arg(employees));
    // Sorting the findings of a large workbook by their words takes longer than a year switch's
    // whole work: a hidden page keeps the newest ones and sorts them when it is shown.
    if (!isVisible()) {
        m_waitingFindings = std::move(findings);
        m_findingsWaiting = true;
        return;
    }
    m_findingsWaiting = false;
    m_waitingFindings.clear();
    m_model->setFindings(std::move(findings));
}

void CheckPanel::showSheetLimit()
{
    const QString sheet = m_sheetBox->currentText();
    m_awayLimitEdit->setEnabled(m_sheetBox->count() > 0);
    m_awayLimitEdit->setText(m_settings.sheetAwayLimits.value(sheet).text());
    m_awayLimitEdit->setStyleSheet(QString());
}

void CheckPanel::onAwayLimitEdited(const QString &text)
{
    const std::optional<AwayLimit> limit = AwayLimit::parse(text);
    // A limit half typed ("2" on the way to "25%") applies as it goes; one that is not a limit
    // is shown as such and leaves the last valid one in force.
    m_awayLimitEdit->setStyleSheet(limit ? QString() : QStringLiteral("QLineEdit { background: rgb(255, 224, 224); }"));
    if (!limit || m_sheetBox->count() == 0)
        return;
    const QString sheet = m_sheetBox->currentText();
    if (m_settings.sheetAwayLimits.value(sheet) == *limit)
        return;
    if (limit->isSet())
        m_settings.sheetAwayLimits.insert(sheet, *limit);
    else
        m_settings.sheetAwayLimits.remove(sheet);
    emit settingsChanged();
}

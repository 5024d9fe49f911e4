#include "app/check/check_panel.h"

#include "app/check/findings_model.h"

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

CheckPanel::CheckPanel(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Проверка"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(240, 251, 255));
    setPalette(look);

    auto *title = new QLabel(QStringLiteral("Проверка графика"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The window's fonts are given in pixels.
    if (titleFont.pixelSize() > 0)
        titleFont.setPixelSize(titleFont.pixelSize() + 3);
    else
        titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    title->setFont(titleFont);
    summary = new QLabel(this);
    backButton = new QToolButton(this);
    backButton->setText(QStringLiteral("К списку"));
    backButton->setToolTip(QStringLiteral("Вернуться к списку сотрудников"));
    connect(backButton, &QToolButton::clicked, this, &CheckPanel::backRequested);

    auto *normLabel = new QLabel(QStringLiteral("Основной отпуск не меньше, дн.:"), this);
    normBox = new QSpinBox(this);
    normBox->setRange(0, 366);
    normBox->setValue(CheckSettings::DefaultBasicNorm);
    normBox->setToolTip(QStringLiteral("Сколько дней основного отпуска в году положено каждому (ст. 115 ТК РФ: 28)"));
    normLabel->setBuddy(normBox);
    connect(normBox, &QSpinBox::valueChanged, this, [this](int value) {
        if (value == m_settings.basicNorm)
            return;
        m_settings.basicNorm = value;
        emit settingsChanged();
    });

    auto *sheetLabel = new QLabel(QStringLiteral("На листе"), this);
    sheetBox = new QComboBox(this);
    sheetBox->setMinimumContentsLength(16);
    sheetLabel->setBuddy(sheetBox);
    connect(sheetBox, &QComboBox::currentIndexChanged, this, [this] { showSheetLimit(); });
    auto *limitLabel = new QLabel(QStringLiteral("в отпуске одновременно не больше"), this);
    awayLimitEdit = new QLineEdit(this);
    awayLimitEdit->setPlaceholderText(QStringLiteral("без ограничения"));
    awayLimitEdit->setToolTip(QStringLiteral("Число сотрудников (3) или доля сотрудников листа (25%); пусто — без ограничения"));
    awayLimitEdit->setMaximumWidth(140);
    limitLabel->setBuddy(awayLimitEdit);
    connect(awayLimitEdit, &QLineEdit::textEdited, this, &CheckPanel::onAwayLimitEdited);

    model = new FindingsModel(this);
    proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    proxy->setSortRole(FindingsModel::SortRole);
    proxy->setSortLocaleAware(true);
    view = new QTableView(this);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    view->sortByColumn(FindingsModel::ColSheet, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(FindingsModel::ColSheet, 150);
    view->setColumnWidth(FindingsModel::ColRow, 56);
    view->setColumnWidth(FindingsModel::ColEmployee, 210);
    view->setColumnWidth(FindingsModel::ColCode, 120);
    view->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(240, 251, 255); color: black;"
        " border: none; border-right: 1px solid rgb(200, 214, 230);"
        " border-bottom: 1px solid rgb(200, 214, 230); padding: 0 4px; }"
        "QTableView { gridline-color: rgb(200, 214, 230); background: white;"
        " selection-background-color: rgb(204, 228, 247); selection-color: black; }"));
    connect(view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        const qsizetype line = index.data(FindingsModel::LineRole).toLongLong();
        if (line >= 0)
            emit employeeChosen(line);
    });

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addSpacing(16);
    top->addWidget(summary, 1);
    top->addWidget(backButton);
    auto *rules = new QHBoxLayout;
    rules->addWidget(normLabel);
    rules->addWidget(normBox);
    rules->addSpacing(24);
    rules->addWidget(sheetLabel);
    rules->addWidget(sheetBox);
    rules->addWidget(limitLabel);
    rules->addWidget(awayLimitEdit);
    rules->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 14, 24, 14);
    layout->addLayout(top);
    layout->addLayout(rules);
    layout->addWidget(view, 1);
    setFindings({}, 0);
}

void CheckPanel::setSheets(const QStringList &names)
{
    const QSignalBlocker quiet(sheetBox);
    sheetBox->clear();
    sheetBox->addItems(names);
    showSheetLimit();
}

void CheckPanel::setSettings(const CheckSettings &settings)
{
    m_settings = settings;
    const QSignalBlocker quiet(normBox);
    normBox->setValue(settings.basicNorm);
    showSheetLimit();
}

void CheckPanel::setFindings(std::vector<Finding> findings, int employees)
{
    const int count = int(findings.size());
    model->setFindings(std::move(findings));
    summary->setText(count == 0 ? QStringLiteral("Замечаний нет")
                                : QStringLiteral("Замечаний: %1, сотрудников с замечаниями: %2").arg(count).arg(employees));
}

void CheckPanel::showSheetLimit()
{
    const QString sheet = sheetBox->currentText();
    awayLimitEdit->setEnabled(sheetBox->count() > 0);
    awayLimitEdit->setText(m_settings.sheetAwayLimits.value(sheet).text());
    awayLimitEdit->setStyleSheet(QString());
}

void CheckPanel::onAwayLimitEdited(const QString &text)
{
    const std::optional<AwayLimit> limit = AwayLimit::parse(text);
    // A limit half typed ("2" on the way to "25%") applies as it goes; one that is not a limit
    // is shown as such and leaves the last valid one in force.
    awayLimitEdit->setStyleSheet(limit ? QString() : QStringLiteral("QLineEdit { background: rgb(255, 224, 224); }"));
    if (!limit || sheetBox->count() == 0)
        return;
    const QString sheet = sheetBox->currentText();
    if (m_settings.sheetAwayLimits.value(sheet) == *limit)
        return;
    if (limit->isSet())
        m_settings.sheetAwayLimits.insert(sheet, *limit);
    else
        m_settings.sheetAwayLimits.remove(sheet);
    emit settingsChanged();
}

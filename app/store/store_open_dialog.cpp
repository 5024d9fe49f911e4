/*
 * Lets the user name a store and one of its schedules, and hands both back as one address.
 * Choosing a recent store fills both fields without asking the store; choosing a file fills the
 * address and lists its schedules at once; a typed address is listed on request. Listing and
 * opening both read the address through typedStore(), which throws StoreError on an empty field,
 * so their slots are connected through the guarded helpers. m_chosen is set only in onOpen(), just
 * before the dialog is accepted.
 */
#include "app/store/store_open_dialog.h"

#include "app/widgets/guards.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

StoreOpenDialog::StoreOpenDialog(const QStringList &recent, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("storeOpenDialog"));
    setWindowTitle(tr("Open a Shared Schedule"));
    auto *column = new QVBoxLayout(this);

    column->addWidget(new QLabel(tr("Opened before:"), this));
    m_recentList = new QListWidget(this);
    m_recentList->setObjectName(QStringLiteral("recentStoresList"));
    m_recentList->addItems(recent);
    column->addWidget(m_recentList, 1);

    auto *form = new QFormLayout;
    auto *addressRow = new QHBoxLayout;
    m_addressField = new QLineEdit(this);
    m_addressField->setObjectName(QStringLiteral("storeAddressField"));
    m_addressField->setPlaceholderText(tr("sqlite:/path/file.sqlite or postgresql://server/database"));
    auto *fileButton = new QPushButton(tr("File…"), this);
    fileButton->setObjectName(QStringLiteral("chooseStoreFileButton"));
    // Push buttons in a dialog are auto-default, so without this Enter in the address field could
    // press this button instead of Open. The same holds for the list button below.
    fileButton->setAutoDefault(false);
    auto *listButton = new QPushButton(tr("Schedules"), this);
    listButton->setObjectName(QStringLiteral("listSchedulesButton"));
    listButton->setAutoDefault(false);
    addressRow->addWidget(m_addressField, 1);
    addressRow->addWidget(fileButton);
    addressRow->addWidget(listButton);
    form->addRow(tr("Store:"), addressRow);
    m_scheduleBox = new QComboBox(this);
    m_scheduleBox->setObjectName(QStringLiteral("scheduleNameBox"));
    // Editable, so a schedule can be named without listing the store first.
    m_scheduleBox->setEditable(true);
    form->addRow(tr("Schedule:"), m_scheduleBox);
    column->addLayout(form);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("storeOpenStatus"));
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("color: darkred"));
    column->addWidget(m_status);

    auto *buttons = new QDialogButtonBox(this);
    m_openButton = buttons->addButton(tr("Open"), QDialogButtonBox::AcceptRole);
    m_openButton->setObjectName(QStringLiteral("openStoreButton"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelStoreButton"));
    column->addWidget(buttons);

    connectGuarded(this, m_recentList, &QListWidget::itemSelectionChanged, &StoreOpenDialog::onRecentChosen);
    // onOpen() reads the fields, not the clicked item; they are filled when the first click of the
    // pair changes the selection.
    connect(m_recentList, &QListWidget::itemDoubleClicked, this, [this] { runGuarded(this, [this] { onOpen(); }); });
    connectGuarded(this, fileButton, &QPushButton::clicked, &StoreOpenDialog::onChooseFile);
    connectGuarded(this, listButton, &QPushButton::clicked, &StoreOpenDialog::onListSchedules);
    connectGuarded(this, buttons, &QDialogButtonBox::accepted, &StoreOpenDialog::onOpen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes after the connections, so that selecting the first line runs onRecentChosen() and
    // fills the fields. The caller cannot have set listSchedules or chooseFile yet, and that slot
    // uses neither.
    if (!recent.isEmpty())
        m_recentList->setCurrentRow(0);
    resize(600, 360);
}

void StoreOpenDialog::reportError(const QString &message)
{
    m_status->setText(message);
}

// Trims the field and drops any schedule from the address, because the schedule comes from the box
// alone. Text that does not look like a store gets the SQLite prefix: "plans.sqlite" is then
// parsed as "sqlite:plans.sqlite".
StoreAddress StoreOpenDialog::typedStore() const
{
    const QString text = m_addressField->text().trimmed();
    if (text.isEmpty())
        throw StoreError(tr("Give the store: an SQLite file or a PostgreSQL connection string"));
    // A bare file name is an SQLite file, as the file dialog gives it.
    return StoreAddress::parse(StoreAddress::looksLikeStore(text) ? text : QStringLiteral("sqlite:") + text)
        .withSchedule(QString());
}

void StoreOpenDialog::onRecentChosen()
{
    const QListWidgetItem *item = m_recentList->currentItem();
    if (!item)
        return;
    const StoreAddress address = StoreAddress::parse(item->text());
    m_addressField->setText(address.withSchedule(QString()).displayText());
    m_scheduleBox->clear();
    // The only item in the box becomes its current text, so Open works straight away with this
    // schedule.
    m_scheduleBox->addItem(address.schedule);
    m_status->clear();
}

void StoreOpenDialog::onChooseFile()
{
    const QString path = chooseFile ? chooseFile()
                                    : QFileDialog::getOpenFileName(this, tr("Choose a schedule store"), QString(),
                                                                   tr("Schedule stores (*.sqlite *.db)")
                                                                       + QStringLiteral(";;") + tr("All files (*)"));
    // A cancelled choice leaves the address and the schedules as they were.
    if (path.isEmpty())
        return;
    m_addressField->setText(QStringLiteral("sqlite:") + path);
    onListSchedules();
}

void StoreOpenDialog::onListSchedules()
{
    m_status->clear();
    // This and the listing below can throw, so both run before the box is cleared: after a failure
    // the names listed earlier are still there. The old message is already gone by then.
    const StoreAddress store = typedStore();
    // With no listSchedules set, the store is treated as holding no schedules.
    const QStringList names = listSchedules ? listSchedules(store) : QStringList();
    m_scheduleBox->clear();
    m_scheduleBox->addItems(names);
    if (names.isEmpty())
        m_status->setText(
            tr("The store %1 holds no schedule yet: import a workbook with otpusk import").arg(store.displayText()));
}

void StoreOpenDialog::onOpen()
{
    const StoreAddress store = typedStore();
    // The name is trimmed first, so one of spaces alone counts as missing.
    const QString name = m_scheduleBox->currentText().trimmed();
    if (name.isEmpty())
        throw StoreError(tr("Choose a schedule of the store %1").arg(store.displayText()));
    // Must be set before accept(), which emits accepted(): a slot connected to it may read
    // chosen() at once.
    m_chosen = store.withSchedule(name);
    accept();
}

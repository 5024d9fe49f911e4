#include "app/register/notice_register_dialog.h"

#include "app/register/register_print_dialog.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "check/notice_register_sheet.h"
#include "records/text_conversions.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString dateText(const QDate &date)
{
    return date.isValid() ? formatDate(date) : QString();
}

} // namespace

NoticeRegisterDialog::NoticeRegisterDialog(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("noticeRegisterDialog"));
    setWindowTitle(tr("Register of notices"));

    // The register as the workbook holds it, brought up to the schedule as it stands: a moved part's
    // old notice void, a new one for its new start. It is written back only with a date entered.
    m_register = reconciledRegisterOf(m_session.schedule(), WorkingDays(m_session.checkCalendar()));

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("noticeRegisterTable"));
    m_table->setHorizontalHeaderLabels({tr("No."), tr("Employee"), tr("Worksheet"), tr("Part"), tr("Start"), tr("Days"),
                                        tr("Kind"), tr("Hand over by"), tr("Handed over"), tr("State")});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(EmployeeColumn, QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setToolTip(tr("\"Handed over\": type the day the employee signed the notice (dd.mm.yyyy)"));
    m_summaryLine = new QLabel(this);
    m_summaryLine->setObjectName(QStringLiteral("registerSummaryLine"));
    m_errorLine = new QLabel(this);
    m_errorLine->setObjectName(QStringLiteral("registerErrorLine"));
    m_errorLine->setWordWrap(true);
    m_errorLine->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    m_errorLine->hide();
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeRegisterButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *printButton = new QPushButton(tr("Print…"), this);
    printButton->setObjectName(QStringLiteral("printRegisterButton"));
    printButton->setToolTip(tr("The register on paper, with the columns the employees sign and date"));
    connectGuarded(this, printButton, &QPushButton::clicked, &NoticeRegisterDialog::onPrint);
    connect(m_table, &QTableWidget::itemChanged, this, &NoticeRegisterDialog::onItemChanged);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_summaryLine, 1);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_errorLine);
    layout->addLayout(buttons);
    resize(980, 520);
    fillTable();
}

void NoticeRegisterDialog::fillTable()
{
    m_filling = true;
    const QDate today = m_session.today();
    const std::vector<NoticeEntry> entries = m_register.inDisplayOrder(today);
    m_table->setRowCount(int(entries.size()));
    int overdue = 0;
    for (int r = 0; r < int(entries.size()); ++r) {
        const NoticeEntry &entry = entries[size_t(r)];
        const NoticeState state = noticeState(entry, today);
        const QStringList texts{QString::number(entry.number),
                                entry.fullName,
                                entry.worksheet,
                                QString::number(entry.period),
                                dateText(entry.start),
                                QString::number(entry.days),
                                entry.kind,
                                dateText(entry.deadline),
                                dateText(entry.handedOver),
                                noticeStateWords(state)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(texts.at(c));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only a notice that holds is handed over; a void one stays as it was.
            if (c == HandedColumn && state != NoticeState::Void)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setData(Qt::UserRole, entry.number);
            if (state == NoticeState::Overdue || state == NoticeState::Late)
                item->setForeground(QBrush(QColor(180, 0, 0)));
            else if (state == NoticeState::Void)
                item->setForeground(QBrush(QColor(128, 128, 128)));
            m_table->setItem(r, c, item);
        }
        if (state == NoticeState::Overdue)
            ++overdue;
    }
    m_summaryLine->setText(entries.empty() ? tr("No notices: no vacation of the year has a start yet.")
                                           : tr("Notices: %1, overdue: %2.").arg(entries.size()).arg(overdue));
    m_filling = false;
}

void NoticeRegisterDialog::onItemChanged(QTableWidgetItem *item)
{
    if (m_filling || item->column() != HandedColumn)
        return;
    const int number = item->data(Qt::UserRole).toInt();
    const QString typed = trimBlanks(item->text());
    try {
        const QDate handed = parseDate(typed);
        m_register.recordHandedOver(number, handed, m_session.today());
    } catch (const std::exception &e) {
        // What is no date, or after today, is said here; the notice keeps what it had.
        m_errorLine->setText(tr("Notice No. %1: %2").arg(number).arg(errorText(e)));
        m_errorLine->show();
        fillTable();
        return;
    }
    m_errorLine->hide();
    m_session.keepNoticeRegister(noticeRegisterRows(m_register));
    m_changed = true;
    fillTable();
}

void NoticeRegisterDialog::onPrint()
{
    if (!printSource)
        return;
    RegisterPrintDialog dialog(printSource(), m_register, this);
    dialog.exec();
}

void NoticeRegisterDialog::reportError(const QString &message)
{
    m_errorLine->setText(message);
    m_errorLine->show();
}

/*
 * Shows history entries as a read-only table, filled once in the constructor. Each entry becomes
 * one line of five texts, with its field named by fieldCaption(). The entries are walked from last
 * to first and not sorted by time, so the caller must pass them oldest first.
 */
#include "app/store/history_dialog.h"

#include "app/store/field_captions.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

HistoryDialog::HistoryDialog(const QString &employee, const std::vector<HistoryEntry> &entries, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("historyDialog"));
    setWindowTitle(tr("History: %1").arg(employee));
    auto *column = new QVBoxLayout(this);
    auto *table = new QTableWidget(int(entries.size()), 5, this);
    table->setObjectName(QStringLiteral("historyTable"));
    table->setHorizontalHeaderLabels({tr("When"), tr("Who"), tr("Field"), tr("Old → new"), tr("Basis")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    int line = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, ++line) {
        // A time that does not parse is shown as stored. One with an offset is converted:
        // 10:00:00Z reads 13:00:00 on a computer at UTC+3.
        const QDateTime when = QDateTime::fromString(entry->when, Qt::ISODate);
        const QString whenText =
            when.isValid() ? when.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : entry->when;
        const QString change = entry->oldValue + QStringLiteral(" → ") + entry->newValue;
        // The order here must match the column headings above.
        const QString texts[] = {whenText, entry->who, fieldCaption(entry->part, entry->field), change, entry->basis};
        for (int c = 0; c < 5; ++c)
            table->setItem(line, c, new QTableWidgetItem(texts[c]));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    if (entries.empty())
        column->addWidget(new QLabel(tr("Nothing was changed since the schedule came into the store."), this));
    column->addWidget(table, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so this one connection is enough.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(760, 380);
}

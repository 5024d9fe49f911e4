#include "app/window/keys_dialog.h"

#include "app/widgets/look.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

KeysDialog::KeysDialog(KeyPlace current, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("keysDialog"));
    setWindowTitle(tr("Keys"));
    m_table = new QTreeWidget(this);
    m_table->setObjectName(QStringLiteral("keysTable"));
    m_table->setColumnCount(2);
    m_table->setHeaderLabels({tr("Key"), tr("What it does")});
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    m_table->setIndentation(14);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setFont(fontOf(QStringLiteral("Tahoma"), 12));
    m_table->setWordWrap(true);
    m_table->header()->setStretchLastSection(true);
    m_table->header()->setSectionsMovable(false);

    QFont heading = m_table->font();
    heading.setBold(true);
    QTreeWidgetItem *opening = nullptr;
    QTreeWidgetItem *group = nullptr;
    std::optional<KeyPlace> place;
    for (const KeyBinding &binding : keyBindings()) {
        if (place != binding.place) {
            place = binding.place;
            group = new QTreeWidgetItem(m_table, {keyPlaceCaption(binding.place)});
            group->setFont(0, heading);
            group->setFirstColumnSpanned(true);
            group->setFlags(Qt::ItemIsEnabled);
            if (binding.place == current)
                opening = group;
        }
        auto *row = new QTreeWidgetItem(group, {keyText(binding.command), keyMeaning(binding.command)});
        row->setData(0, Qt::UserRole, int(binding.command));
    }
    m_table->expandAll();
    m_table->resizeColumnToContents(0);
    m_table->setColumnWidth(0, m_table->columnWidth(0) + 24);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    // Tall enough for every key at once, where the screen allows.
    int rows = m_table->topLevelItemCount();
    for (int g = 0; g < m_table->topLevelItemCount(); ++g)
        rows += m_table->topLevelItem(g)->childCount();
    const int listHeight = rows * m_table->sizeHintForRow(0) + m_table->header()->sizeHint().height() + 8;
    resize(660, listHeight + buttons->sizeHint().height() + 3 * layout->spacing() + 24);

    // The page the user is on comes first into view, its first key chosen.
    if (opening && opening->childCount() > 0) {
        m_table->setCurrentItem(opening->child(0));
        m_table->scrollToItem(opening, QAbstractItemView::PositionAtTop);
    }
    m_table->setFocus();
}

/*
 * Builds the dialog that settles a refused save field by field, and merges the answer into one
 * row. The constructor lists the differing fields once and makes a pair of radio buttons for each;
 * chosenRow() later reads those buttons. m_fields and m_mine run in parallel: index i means the
 * same field in both, so the order and length of one must follow the other. Nothing is written to
 * a store here.
 */
#include "app/store/conflict_dialog.h"

#include "app/store/field_captions.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

// The conflict is copied, so chosenRow() can still merge the two versions after the caller's
// object is gone.
ConflictDialog::ConflictDialog(const RowConflict &conflict, const ScheduleRow &shown, QWidget *parent)
    : QDialog(parent), m_conflict(conflict), m_fields(differingFields(conflict.mine, conflict.stored))
{
    setObjectName(QStringLiteral("conflictDialog"));
    setWindowTitle(tr("Changed by someone else"));
    auto *column = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("%1 was changed by someone else after you opened the card. Choose for each field "
                                "which version is saved.")
                                 .arg(employeeLabel(conflict.stored)),
                             this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    // Made without a parent: the scroll area takes ownership in setWidget() below.
    auto *table = new QWidget;
    auto *grid = new QGridLayout(table);
    grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Field"))), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Yours"))), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("In the store now"))), 0, 2);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const RowField &field = m_fields[i];
        const int line = int(i) + 1;
        const auto shownText = [](const QString &text) { return text.isEmpty() ? tr("(empty)") : text; };
        grid->addWidget(new QLabel(fieldCaption(field.part, QString::fromLatin1(field.column))), line, 0);
        auto *mine = new QRadioButton(shownText(fieldText(conflict.mine, field)));
        auto *theirs = new QRadioButton(shownText(fieldText(conflict.stored, field)));
        // The part keeps object names apart: column "days" of part 2 gives "mine_2_days".
        const QString name = QStringLiteral("%1_%2").arg(field.part).arg(QLatin1String(field.column));
        mine->setObjectName(QStringLiteral("mine_") + name);
        theirs->setObjectName(QStringLiteral("theirs_") + name);
        // Each line needs its own group: radio buttons under one parent exclude each other, so
        // without groups a choice in one line would clear the others. Where both people changed a
        // field, the user's button starts checked.
        auto *choice = new QButtonGroup(this);
        choice->addButton(mine);
        choice->addButton(theirs);
        // Neither person's work is dropped unasked: what the user changed stays the user's, what
        // only the colleague changed stays the colleague's.
        (fieldText(conflict.mine, field) != fieldText(shown, field) ? mine : theirs)->setChecked(true);
        grid->addWidget(mine, line, 1);
        grid->addWidget(theirs, line, 2);
        m_mine.push_back(mine);
    }
    // The lines stand at the top, however few they are.
    grid->setRowStretch(int(m_fields.size()) + 1, 1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("Save the Choice"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveChoiceButton"));
    // Its reject role gives this button the same result as Escape or closing the window.
    QPushButton *keepTheirs = buttons->addButton(tr("Keep Theirs"), QDialogButtonBox::RejectRole);
    keepTheirs->setObjectName(QStringLiteral("keepTheirsButton"));
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    resize(640, 360);
}

ScheduleRow ConflictDialog::chosenRow() const
{
    // Only fields whose "mine" button is checked are taken over the stored row: with three lines
    // and the user's text chosen in the first and third, fields 0 and 2 are passed. With none
    // chosen the list is empty.
    std::vector<RowField> taken;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_mine[i]->isChecked())
            taken.push_back(m_fields[i]);
    return combinedRow(m_conflict.stored, m_conflict.mine, taken);
}

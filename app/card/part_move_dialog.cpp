#include "app/card/part_move_dialog.h"

#include "app/widgets/guards.h"
#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QDate typedDate(const QLineEdit *edit)
{
    return parseDate(trimBlanks(edit->text()));
}

} // namespace

PartMoveDialog::PartMoveDialog(int part, int days, const QDate &start, int planningYear, QWidget *parent)
    : QDialog(parent), m_part(part), m_planningYear(planningYear)
{
    setObjectName(QStringLiteral("partMoveDialog"));
    setWindowTitle(tr("Move period %1").arg(part));

    auto *intro = new QLabel(tr("Period %1: %2 days from %3. The planned dates stay in the schedule; the move "
                                "fills the columns of the transfer.")
                                 .arg(part)
                                 .arg(days)
                                 .arg(formatDate(start)),
                             this);
    intro->setWordWrap(true);

    m_newStartEdit = new QLineEdit(this);
    m_newStartEdit->setObjectName(QStringLiteral("newStartEdit"));
    m_newStartEdit->setPlaceholderText(tr("dd.mm.yyyy, or click a day on the calendar"));
    m_movedDaysBox = new QSpinBox(this);
    m_movedDaysBox->setObjectName(QStringLiteral("movedDaysBox"));
    m_movedDaysBox->setRange(1, std::max(1, days));
    m_movedDaysBox->setValue(std::max(1, days));
    m_movedDaysBox->setToolTip(tr("Fewer days: the rest stays a period of its own where the period stood"));
    m_basisKindBox = new QComboBox(this);
    m_basisKindBox->setObjectName(QStringLiteral("basisKindBox"));
    m_basisKindBox->addItem(tr("the employee's request"), int(TransferBasis::Kind::EmployeeRequest));
    m_basisKindBox->addItem(tr("an order"), int(TransferBasis::Kind::Order));
    m_basisKindBox->addItem(tr("a memo"), int(TransferBasis::Kind::Memo));
    m_basisNumberEdit = new QLineEdit(this);
    m_basisNumberEdit->setObjectName(QStringLiteral("basisNumberEdit"));
    m_basisDateEdit = new QLineEdit(this);
    m_basisDateEdit->setObjectName(QStringLiteral("basisDateEdit"));
    m_basisDateEdit->setPlaceholderText(tr("dd.mm.yyyy"));

    auto *form = new QFormLayout;
    form->addRow(tr("New start:"), m_newStartEdit);
    form->addRow(tr("Days moved:"), m_movedDaysBox);
    form->addRow(tr("Basis:"), m_basisKindBox);
    form->addRow(tr("Its number:"), m_basisNumberEdit);
    form->addRow(tr("Its date:"), m_basisDateEdit);

    m_nextYearLine = new QLabel(this);
    m_nextYearLine->setObjectName(QStringLiteral("nextYearLine"));
    m_nextYearLine->setWordWrap(true);
    m_nextYearLine->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    m_nextYearLine->hide();
    m_errorLine = new QLabel(this);
    m_errorLine->setObjectName(QStringLiteral("moveErrorLine"));
    m_errorLine->setWordWrap(true);
    m_errorLine->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    m_errorLine->hide();

    auto *buttons = new QDialogButtonBox(this);
    m_applyButton = buttons->addButton(tr("Move"), QDialogButtonBox::AcceptRole);
    m_applyButton->setObjectName(QStringLiteral("applyMoveButton"));
    m_applyButton->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelMoveButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PartMoveDialog::onApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_newStartEdit, &QLineEdit::textChanged, this, &PartMoveDialog::showNextYearNote);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_nextYearLine);
    layout->addWidget(m_errorLine);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void PartMoveDialog::setNewStart(const QDate &day)
{
    m_newStartEdit->setText(formatDate(day));
}

void PartMoveDialog::showNextYearNote()
{
    QDate start;
    try {
        start = typedDate(m_newStartEdit);
    } catch (const CoreError &) {
        m_nextYearLine->hide();
        return;
    }
    // Art. 124 allows it, and the officer should see that this is what the move does.
    const bool nextYear = start.isValid() && start.year() > m_planningYear;
    m_nextYearLine->setText(tr("A move into %1: the vacation of %2 carried over into the next year (art. 124 of "
                               "the Labour Code)")
                                .arg(start.year())
                                .arg(m_planningYear));
    m_nextYearLine->setVisible(nextYear);
    adjustSize();
}

PartMove PartMoveDialog::typedMove() const
{
    PartMove move;
    move.newStart = typedDate(m_newStartEdit);
    move.days = m_movedDaysBox->value() == m_movedDaysBox->maximum() ? 0 : m_movedDaysBox->value();
    move.basis.kind = TransferBasis::Kind(m_basisKindBox->currentData().toInt());
    move.basis.number = trimBlanks(m_basisNumberEdit->text());
    if (trimBlanks(m_basisDateEdit->text()).isEmpty())
        throw CoreError(tr("The basis of a move needs its date"));
    move.basis.date = typedDate(m_basisDateEdit);
    return move;
}

void PartMoveDialog::onApply()
{
    try {
        if (apply)
            apply(typedMove());
    } catch (const std::exception &e) {
        // The dialog stays open on what was typed, so that one field can be put right.
        m_errorLine->setText(errorText(e));
        m_errorLine->show();
        // The dialog grows to the message, which may take two lines.
        adjustSize();
        return;
    }
    accept();
}

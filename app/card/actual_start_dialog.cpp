#include "app/card/actual_start_dialog.h"

#include "app/widgets/guards.h"
#include "records/text_conversions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ActualStartDialog::ActualStartDialog(int part, const QDate &start, const QDate &today, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("actualStartDialog"));
    setWindowTitle(tr("Period %1 began").arg(part));

    auto *intro = new QLabel(tr("The day period %1 actually began; its end is counted from it.").arg(part), this);
    intro->setWordWrap(true);
    m_actualStartEdit = new QLineEdit(this);
    m_actualStartEdit->setObjectName(QStringLiteral("actualStartEdit"));
    m_actualStartEdit->setPlaceholderText(tr("dd.mm.yyyy"));
    if (start.isValid() && start <= today)
        m_actualStartEdit->setText(formatDate(start));
    m_errorLine = new QLabel(this);
    m_errorLine->setObjectName(QStringLiteral("actualStartErrorLine"));
    m_errorLine->setWordWrap(true);
    m_errorLine->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    m_errorLine->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("Began on:"), m_actualStartEdit);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *record = buttons->addButton(tr("Record"), QDialogButtonBox::AcceptRole);
    record->setObjectName(QStringLiteral("applyActualStartButton"));
    record->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelActualStartButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ActualStartDialog::onApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_errorLine);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void ActualStartDialog::onApply()
{
    try {
        if (apply)
            apply(parseDate(trimBlanks(m_actualStartEdit->text())));
    } catch (const std::exception &e) {
        m_errorLine->setText(errorText(e));
        m_errorLine->show();
        // The dialog grows to the message, which may take two lines.
        adjustSize();
        return;
    }
    accept();
}

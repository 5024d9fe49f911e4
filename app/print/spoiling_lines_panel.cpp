/*
 * Lists the findings that would spoil a document and reports the output as blocked while there are
 * such lines and the user has not ticked the box. showLines() refills m_findings and the list
 * widget in the same order, so a list row is also the index that onGoToLine() uses.
 * blockingChanged says only that the answer of blocksOutput() may now differ.
 */
#include "app/print/spoiling_lines_panel.h"

#include "check/document_findings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

SpoilingLinesPanel::SpoilingLinesPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("spoilingLinesPanel"));
    setTitle(tr("The document would be wrong about these lines"));
    setStyleSheet(QStringLiteral("QGroupBox { color: rgb(150, 20, 20); }"));
    m_linesList = new QListWidget(this);
    m_linesList->setObjectName(QStringLiteral("spoilingLinesList"));
    m_linesList->setMinimumHeight(70);
    m_goToLineButton = new QPushButton(tr("Go to the line"), this);
    m_goToLineButton->setObjectName(QStringLiteral("goToLineButton"));
    m_goToLineButton->setToolTip(tr("Close the dialog and open the card of the chosen line to put it right"));
    m_printAnywayBox = new QCheckBox(tr("Print anyway"), this);
    m_printAnywayBox->setObjectName(QStringLiteral("printAnywayBox"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_goToLineButton);
    buttons->addStretch();
    buttons->addWidget(m_printAnywayBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_linesList);
    layout->addLayout(buttons);

    connect(m_goToLineButton, &QPushButton::clicked, this, &SpoilingLinesPanel::onGoToLine);
    connect(m_linesList, &QListWidget::itemDoubleClicked, this, &SpoilingLinesPanel::onGoToLine);
    connect(m_printAnywayBox, &QCheckBox::toggled, this, &SpoilingLinesPanel::blockingChanged);
    hide();
}

void SpoilingLinesPanel::showLines(const std::vector<Finding> &findings, const QList<int> &sheetIndices)
{
    std::vector<Finding> before = std::move(m_findings);
    // Still needed after the move, because a moved-from vector has no promised contents.
    m_findings.clear();
    for (const Finding &finding : findings)
        if (spoilsDocuments(finding.code) && sheetIndices.contains(finding.sheetIndex))
            m_findings.push_back(finding);
    // "Print anyway" was said of the lines then listed: a line not among them asks again.
    const auto listedBefore = [&before](const Finding &finding) {
        return std::any_of(before.begin(), before.end(), [&finding](const Finding &old) {
            return old.ref == finding.ref && old.code == finding.code && old.period == finding.period;
        });
    };
    // With A and B listed before, A alone keeps the tick, while A and C clear it. An empty list
    // keeps it too, but the next line to appear then finds nothing before it and clears it.
    if (!std::all_of(m_findings.begin(), m_findings.end(), listedBefore))
        m_printAnywayBox->setChecked(false);
    m_linesList->clear();
    for (const Finding &finding : m_findings) {
        // The officer reads the rule's words; the code is the command line's, for scripts.
        auto *item = new QListWidgetItem(
            tr("%1, row %2, %3: %4")
                .arg(finding.sheetName, QString::number(finding.row), finding.employee, findingCodeWords(finding.code)),
            m_linesList);
        item->setToolTip(finding.text);
    }
    // A first row is chosen so that the button works without a click in the list.
    if (!m_findings.empty())
        m_linesList->setCurrentRow(0);
    setVisible(!m_findings.empty());
    // Emitted even when the box did not change, since the findings alone can block or unblock the
    // output.
    emit blockingChanged();
}

bool SpoilingLinesPanel::blocksOutput() const
{
    return !m_findings.empty() && !m_printAnywayBox->isChecked();
}

void SpoilingLinesPanel::onGoToLine()
{
    // currentRow() is -1 when no line is chosen.
    const int item = m_linesList->currentRow();
    if (item >= 0 && item < int(m_findings.size()))
        emit lineChosen(m_findings[size_t(item)].ref);
}

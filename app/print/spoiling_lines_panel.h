// The lines a printed document would be wrong about (no day count, one that is no number or not
// above zero, no start, no end): listed over the print dialog's ways out, which stay closed until
// the user goes to a line to put it right or chooses to print anyway.
#pragma once

#include "check/schedule_check.h"
#include "records/schedule.h"

#include <QGroupBox>
#include <QList>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

class SpoilingLinesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SpoilingLinesPanel(QWidget *parent = nullptr);

    // The findings that spoil the document (check/document_findings.h), those of these worksheets
    // (by sheet index) listed; the panel hides when there are none.
    void showLines(const std::vector<Finding> &findings, const QList<int> &sheetIndices);
    // While lines are listed and "print anyway" is not ticked, the document is not made.
    bool blocksOutput() const;
    int lineCount() const { return int(m_findings.size()); }

signals:
    // "Go to the line": the user wants the card of this row.
    void lineChosen(RowRef row);
    // blocksOutput() may say something else now.
    void blockingChanged();

private:
    void onGoToLine();

    std::vector<Finding> m_findings;
    QListWidget *m_linesList = nullptr;
    QPushButton *m_goToLineButton = nullptr;
    QCheckBox *m_printAnywayBox = nullptr;
};

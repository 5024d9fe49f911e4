// The notices' dialog: the span, the notices it holds with the late ones marked, the notices' document.
#include "app/print/notices_dialog.h"

#include "check/document_findings.h"

#include "app/widgets/guards.h"
#include "documents/pdf_export.h"

#include <QBrush>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QDateEdit *spanEdit(const QDate &date, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

NoticesDialog::NoticesDialog(const PrintSource &source, QWidget *parent)
    : PrintDialog(source, tr("Vacation notices"), tr("Save the notices"), parent)
{
    QList<int> sheets;
    for (const SheetEntry &entry : this->source().sheets)
        sheets.append(entry.sheetIndex);
    m_header = rememberedHeaderOf(sheets);
    showCommonFields(m_header);
    if (this->source().calendar != nullptr)
        m_vacations = collectVacations(this->source().schedule, *this->source().calendar, sheets);

    const NoticeSpan span = defaultNoticeSpan(this->source().today);
    fromEdit = spanEdit(span.from, this);
    toEdit = spanEdit(span.to, this);
    // Each notice names its own worksheet's schedule; this number stands only for those whose
    // heading names none.
    scheduleNumberEdit = new QLineEdit(this);
    scheduleNumberEdit->setPlaceholderText(tr("for worksheets whose heading names none"));

    auto *spanRow = new QHBoxLayout;
    spanRow->addWidget(new QLabel(tr("Vacations starting from"), this));
    spanRow->addWidget(fromEdit);
    spanRow->addWidget(new QLabel(tr("to"), this));
    spanRow->addWidget(toEdit);
    spanRow->addStretch();

    auto *form = new QFormLayout;
    form->addRow(tr("Organisation:"), organisationEdit);
    form->addRow(tr("Head of personnel:"), personnelNameEdit);
    form->addRow(tr("Schedule number:"), scheduleNumberEdit);

    noticeList = new QTreeWidget(this);
    noticeList->setRootIsDecorated(false);
    noticeList->setUniformRowHeights(true);
    noticeList->setHeaderLabels(
        {tr("Hand over by"), tr("Employee"), tr("Department"), tr("Kind"), tr("Start"), tr("End"), tr("Days")});
    noticeList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summaryLabel = new QLabel(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(spanRow);
    layout->addLayout(form);
    layout->addWidget(noticeList, 1);
    layout->addWidget(summaryLabel);
    layout->addWidget(spoilingLines);
    layout->addLayout(outputRow());
    resize(900, 480);

    // Tab walks the dialog from the span down to its ways out.
    const QList<QWidget *> order{fromEdit,   toEdit,        organisationEdit, personnelNameEdit, scheduleNumberEdit,
                                 noticeList, previewButton, printButton,      pdfButton,         closeButton};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
    fromEdit->setFocus();

    connectGuarded(this, fromEdit, &QDateEdit::dateChanged, &NoticesDialog::fillList);
    connectGuarded(this, toEdit, &QDateEdit::dateChanged, &NoticesDialog::fillList);
    m_sheets = sheets;
    fillList();
}

void NoticesDialog::fillList()
{
    const PrintSource &source = this->source();
    m_notices = source.calendar != nullptr
                    ? selectNotices(m_vacations, fromEdit->date(), toEdit->date(), source.today, *source.calendar)
                    : QList<Notice>{};
    noticeList->clear();
    int late = 0;
    for (const Notice &notice : m_notices) {
        const VacationEntry &vacation = notice.vacation;
        auto *item = new QTreeWidgetItem(noticeList, {dateText(notice.handOverBy), vacation.fullName,
                                                      vacation.department, vacation.kind, dateText(vacation.start),
                                                      dateText(vacation.end), vacation.dayCount});
        if (notice.late) {
            ++late;
            item->setText(0, tr("%1, overdue").arg(dateText(notice.handOverBy)));
            for (int c = 0; c < item->columnCount(); ++c) {
                item->setForeground(c, QBrush(QColor(180, 0, 0)));
                item->setToolTip(c, tr("The notice was due by %1").arg(dateText(notice.handOverBy)));
            }
        }
    }
    summaryLabel->setText(m_notices.isEmpty() ? tr("No vacation starts in the chosen span.")
                          : late == 0         ? tr("Notices: %1.").arg(m_notices.size())
                                              : tr("Notices: %1, overdue: %2.").arg(m_notices.size()).arg(late));
    setOutputsEnabled(!m_notices.isEmpty());
    // Only the notices of the span are printed: a line spoils them when its vacation is announced
    // to start within it.
    if (source.calendar != nullptr) {
        const WorkingDays days(*source.calendar);
        const QDate from = fromEdit->date();
        const QDate to = toEdit->date();
        checkLines(m_sheets, [&](const std::vector<Finding> &findings) {
            return noticeDocumentFindings(findings, source.schedule, days, from, to);
        });
    }
}

NoticeDocument NoticesDialog::document() const
{
    NoticeDocument document;
    document.header = m_header;
    readCommonFields(document.header);
    document.notices = m_notices;
    QList<int> sheets;
    for (const SheetEntry &entry : source().sheets)
        sheets.append(entry.sheetIndex);
    document.schedules = scheduleCitations(texts(), sheets, scheduleNumberEdit->text());
    return document;
}

DocumentOutput NoticesDialog::documentOutput()
{
    const NoticeDocument notices = document();
    rememberHeader(notices.header);
    return {noticePageLayout(), [notices](QPagedPaintDevice &device) { paintNotices(device, notices); },
            [notices](const QString &path, const DocumentProgress &progress) {
                return writeNoticesPdf(path, notices, progress);
            }};
}

QString NoticesDialog::pdfFileName() const
{
    return QStringLiteral("Уведомления %1–%2.pdf").arg(dateText(fromEdit->date()), dateText(toEdit->date()));
}

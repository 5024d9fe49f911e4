#include "app/print/notices_dialog.h"

#include "app/print/document_output.h"
#include "app/print/remembered_header.h"

#include "documents/pdf_export.h"
#include "import/schedule_export.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QBrush>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

QString dateText(const QDate &date) { return date.isValid() ? formatDate(date) : QString(); }

QDateEdit *spanEdit(const QDate &date, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

NoticesDialog::NoticesDialog(const PrintSource &source, QWidget *parent) : QDialog(parent), m_source(source)
{
    setWindowTitle(tr("Уведомления о начале отпуска"));
    try {
        m_texts = workbookTextsOf(m_source.workbookBytes);
    } catch (const std::exception &) {
        m_texts = {};
    }
    QList<int> sheets;
    for (const SheetEntry &entry : m_source.sheets)
        sheets.append(entry.sheetIndex);
    m_header = rememberedHeader(m_source, m_texts, sheets);
    if (m_source.calendar != nullptr)
        m_vacations = collectVacations(m_source.schedule, *m_source.calendar, sheets);

    const NoticeSpan span = defaultNoticeSpan(m_source.today);
    fromEdit = spanEdit(span.from, this);
    toEdit = spanEdit(span.to, this);
    organisationEdit = new QLineEdit(m_header.organisation, this);
    personnelNameEdit = new QLineEdit(m_header.personnelHeadName, this);

    auto *spanRow = new QHBoxLayout;
    spanRow->addWidget(new QLabel(tr("Отпуска, начинающиеся с"), this));
    spanRow->addWidget(fromEdit);
    spanRow->addWidget(new QLabel(tr("по"), this));
    spanRow->addWidget(toEdit);
    spanRow->addStretch();

    auto *form = new QFormLayout;
    form->addRow(tr("Организация:"), organisationEdit);
    form->addRow(tr("Руководитель кадровой службы:"), personnelNameEdit);

    noticeList = new QTreeWidget(this);
    noticeList->setRootIsDecorated(false);
    noticeList->setUniformRowHeights(true);
    noticeList->setHeaderLabels({tr("Вручить до"), tr("Сотрудник"), tr("Подразделение"), tr("Вид"), tr("Начало"),
                                 tr("Окончание"), tr("Дней")});
    noticeList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summaryLabel = new QLabel(this);

    previewButton = new QPushButton(tr("Просмотр…"), this);
    printButton = new QPushButton(tr("Печать…"), this);
    pdfButton = new QPushButton(tr("Сохранить в PDF…"), this);
    closeButton = new QPushButton(tr("Закрыть"), this);
    previewButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(previewButton);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(spanRow);
    layout->addLayout(form);
    layout->addWidget(noticeList, 1);
    layout->addWidget(summaryLabel);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(fromEdit, &QDateEdit::dateChanged, this, &NoticesDialog::fillList);
    connect(toEdit, &QDateEdit::dateChanged, this, &NoticesDialog::fillList);
    connect(previewButton, &QPushButton::clicked, this,
            [this] { output([this](const DocumentOutput &out) { showPreview(this, out, windowTitle()); }); });
    connect(printButton, &QPushButton::clicked, this,
            [this] { output([this](const DocumentOutput &out) { printDocument(this, out); }); });
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        output([this](const DocumentOutput &out) {
            const QString proposed = QDir(QFileInfo(m_source.workbookPath).absolutePath())
                                         .filePath(QStringLiteral("Уведомления %1–%2.pdf")
                                                       .arg(dateText(fromEdit->date()), dateText(toEdit->date())));
            const QString path = choosePdfFile(proposed);
            if (!path.isEmpty())
                out.writePdf(path);
        });
    });
    connect(closeButton, &QPushButton::clicked, this, &NoticesDialog::accept);

    choosePdfFile = [this](const QString &proposed) {
        return QFileDialog::getSaveFileName(this, tr("Сохранить уведомления"), proposed,
                                            QStringLiteral("PDF (*.pdf)"));
    };
    showError = [this](const QString &message) { QMessageBox::critical(this, windowTitle(), message); };
    fillList();
}

void NoticesDialog::fillList()
{
    m_notices = m_source.calendar != nullptr
                    ? selectNotices(m_vacations, fromEdit->date(), toEdit->date(), m_source.today, *m_source.calendar)
                    : QList<Notice>{};
    noticeList->clear();
    int late = 0;
    for (const Notice &notice : m_notices) {
        const VacationEntry &vacation = notice.vacation;
        auto *item = new QTreeWidgetItem(noticeList, {dateText(notice.handOverBy), vacation.fullName, vacation.department,
                                                      vacation.kind, dateText(vacation.start), dateText(vacation.end),
                                                      vacation.dayCount});
        if (notice.late) {
            ++late;
            item->setText(0, tr("%1 — просрочено").arg(dateText(notice.handOverBy)));
            for (int c = 0; c < item->columnCount(); ++c) {
                item->setForeground(c, QBrush(QColor(180, 0, 0)));
                item->setToolTip(c, tr("Уведомление следовало вручить не позднее %1")
                                        .arg(dateText(notice.handOverBy)));
            }
        }
    }
    summaryLabel->setText(m_notices.isEmpty() ? tr("В выбранный период отпусков нет.")
                          : late == 0 ? tr("Уведомлений: %1.").arg(m_notices.size())
                                      : tr("Уведомлений: %1, из них просрочено: %2.").arg(m_notices.size()).arg(late));
    const bool any = !m_notices.isEmpty();
    previewButton->setEnabled(any);
    printButton->setEnabled(any);
    pdfButton->setEnabled(any);
}

NoticeDocument NoticesDialog::document() const
{
    NoticeDocument document;
    document.header = m_header;
    document.header.organisation = organisationEdit->text().trimmed();
    document.header.personnelHeadName = personnelNameEdit->text().trimmed();
    document.notices = m_notices;
    return document;
}

void NoticesDialog::output(const std::function<void(const DocumentOutput &)> &action)
{
    try {
        const NoticeDocument notices = document();
        rememberHeader(m_source, notices.header);
        DocumentOutput out{noticePageLayout(), [notices](QPagedPaintDevice &device) { paintNotices(device, notices); },
                           [notices, files = m_source.workbookFiles](const QString &path) {
                               checkSaveTarget(path, files);
                               writeNoticesPdf(path, notices);
                           }};
        action(out);
    } catch (const std::exception &error) {
        showError(errorText(error));
    }
}

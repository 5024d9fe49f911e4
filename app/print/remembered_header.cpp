#include "app/print/remembered_header.h"

#include "app/print/print_source.h"
#include "records/workbook_settings.h"

#include "records/text_conversions.h"

#include <QSettings>

namespace {

QString groupOf(QSettings &store, const PrintSource &source)
{
    return workbookSettingsGroup(store, QStringLiteral("print"), source.workbookPath);
}

QSettings store() { return QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk")); }

QString dateText(const QDate &date) { return date.isValid() ? formatDate(date) : QString(); }

QDate dateOf(const QVariant &value)
{
    QDate date;
    tryParseDate(value.toString(), date);
    return date;
}

} // namespace

ScheduleHeader rememberedHeader(const PrintSource &source, const WorkbookTexts &texts, const QList<int> &sheetIndices)
{
    ScheduleHeader header = prefilledHeader(texts, sheetIndices, source.planningYear, source.today);
    QSettings settings = store();
    settings.beginGroup(groupOf(settings, source));
    if (settings.contains(QStringLiteral("organisation"))) {
        header.organisation = settings.value(QStringLiteral("organisation")).toString();
        header.okpo = settings.value(QStringLiteral("okpo")).toString();
        header.documentNumber = settings.value(QStringLiteral("documentNumber")).toString();
        header.drawnUp = dateOf(settings.value(QStringLiteral("drawnUp")));
        header.unionOpinionDate = dateOf(settings.value(QStringLiteral("unionOpinionDate")));
        header.unionOpinionNumber = settings.value(QStringLiteral("unionOpinionNumber")).toString();
        header.approverPosition = settings.value(QStringLiteral("approverPosition")).toString();
        header.approverName = settings.value(QStringLiteral("approverName")).toString();
        header.approvalDate = dateOf(settings.value(QStringLiteral("approvalDate")));
        header.personnelHeadPosition = settings.value(QStringLiteral("personnelHeadPosition")).toString();
        header.personnelHeadName = settings.value(QStringLiteral("personnelHeadName")).toString();
    }
    settings.endGroup();
    return header;
}

namespace {

// The date of drawing up does not count: the dialog offers today's when nothing else gives one.
bool holdsNothing(const ScheduleHeader &header)
{
    return header.organisation.isEmpty() && header.okpo.isEmpty() && header.documentNumber.isEmpty() &&
           !header.unionOpinionDate.isValid() && header.unionOpinionNumber.isEmpty() &&
           header.approverPosition.isEmpty() && header.approverName.isEmpty() && !header.approvalDate.isValid() &&
           header.personnelHeadPosition.isEmpty() && header.personnelHeadName.isEmpty();
}

} // namespace

void rememberHeader(const PrintSource &source, const ScheduleHeader &header)
{
    // A header with every field empty is what a workbook that could not be read gives: kept, it
    // would stand for this workbook's header from then on, over the fields typed before and over
    // the prefill of its heading rows.
    if (holdsNothing(header))
        return;
    QSettings settings = store();
    settings.beginGroup(groupOf(settings, source));
    settings.setValue(QStringLiteral("organisation"), header.organisation);
    settings.setValue(QStringLiteral("okpo"), header.okpo);
    settings.setValue(QStringLiteral("documentNumber"), header.documentNumber);
    settings.setValue(QStringLiteral("drawnUp"), dateText(header.drawnUp));
    settings.setValue(QStringLiteral("unionOpinionDate"), dateText(header.unionOpinionDate));
    settings.setValue(QStringLiteral("unionOpinionNumber"), header.unionOpinionNumber);
    settings.setValue(QStringLiteral("approverPosition"), header.approverPosition);
    settings.setValue(QStringLiteral("approverName"), header.approverName);
    settings.setValue(QStringLiteral("approvalDate"), dateText(header.approvalDate));
    settings.setValue(QStringLiteral("personnelHeadPosition"), header.personnelHeadPosition);
    settings.setValue(QStringLiteral("personnelHeadName"), header.personnelHeadName);
    settings.endGroup();
}

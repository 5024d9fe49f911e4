#include "app/print/remembered_header.h"

#include "app/print/print_source.h"
#include "records/program_settings.h"
#include "records/workbook_settings.h"

#include "records/text_conversions.h"

#include <QSettings>

namespace {

QString groupOf(QSettings &store, const PrintSource &source)
{
    return workbookSettingsGroup(store, SettingsKey::T7Header, source.workbookPath);
}

QString dateText(const QDate &date)
{
    return date.isValid() ? formatDate(date) : QString();
}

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
    // The heading names the personnel head; her position is that of her own row in the schedule.
    if (header.personnelHeadPosition.isEmpty())
        header.personnelHeadPosition = signatoryPosition(source.schedule, header.personnelHeadName);
    QSettings settings = programSettings();
    settings.beginGroup(groupOf(settings, source));
    if (settings.contains(SettingsKey::T7::Organisation)) {
        header.organisation = settings.value(SettingsKey::T7::Organisation).toString();
        header.okpo = settings.value(SettingsKey::T7::Okpo).toString();
        header.documentNumber = settings.value(SettingsKey::T7::DocumentNumber).toString();
        header.drawnUp = dateOf(settings.value(SettingsKey::T7::DrawnUp));
        header.unionOpinionDate = dateOf(settings.value(SettingsKey::T7::UnionOpinionDate));
        header.unionOpinionNumber = settings.value(SettingsKey::T7::UnionOpinionNumber).toString();
        header.approverPosition = settings.value(SettingsKey::T7::ApproverPosition).toString();
        header.approverName = settings.value(SettingsKey::T7::ApproverName).toString();
        header.approvalDate = dateOf(settings.value(SettingsKey::T7::ApprovalDate));
        header.personnelHeadPosition = settings.value(SettingsKey::T7::PersonnelHeadPosition).toString();
        header.personnelHeadName = settings.value(SettingsKey::T7::PersonnelHeadName).toString();
    }
    settings.endGroup();
    return header;
}

namespace {

// The date of drawing up does not count: the dialog offers today's when nothing else gives one.
bool holdsNothing(const ScheduleHeader &header)
{
    return header.organisation.isEmpty() && header.okpo.isEmpty() && header.documentNumber.isEmpty()
           && !header.unionOpinionDate.isValid() && header.unionOpinionNumber.isEmpty()
           && header.approverPosition.isEmpty() && header.approverName.isEmpty() && !header.approvalDate.isValid()
           && header.personnelHeadPosition.isEmpty() && header.personnelHeadName.isEmpty();
}

} // namespace

void rememberHeader(const PrintSource &source, const ScheduleHeader &header)
{
    // A header with every field empty is what a workbook that could not be read gives: kept, it
    // would stand for this workbook's header from then on, over the fields typed before and over
    // the prefill of its heading rows.
    if (holdsNothing(header))
        return;
    QSettings settings = programSettings();
    settings.beginGroup(groupOf(settings, source));
    settings.setValue(SettingsKey::T7::Organisation, header.organisation);
    settings.setValue(SettingsKey::T7::Okpo, header.okpo);
    settings.setValue(SettingsKey::T7::DocumentNumber, header.documentNumber);
    settings.setValue(SettingsKey::T7::DrawnUp, dateText(header.drawnUp));
    settings.setValue(SettingsKey::T7::UnionOpinionDate, dateText(header.unionOpinionDate));
    settings.setValue(SettingsKey::T7::UnionOpinionNumber, header.unionOpinionNumber);
    settings.setValue(SettingsKey::T7::ApproverPosition, header.approverPosition);
    settings.setValue(SettingsKey::T7::ApproverName, header.approverName);
    settings.setValue(SettingsKey::T7::ApprovalDate, dateText(header.approvalDate));
    settings.setValue(SettingsKey::T7::PersonnelHeadPosition, header.personnelHeadPosition);
    settings.setValue(SettingsKey::T7::PersonnelHeadName, header.personnelHeadName);
    settings.endGroup();
}

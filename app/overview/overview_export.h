// The department's year as a picture and as a printable document for the department head: the
// whole year across, every employee, the title naming the worksheet and the planning year.
#pragma once

#include "app/overview/planned_ghosts.h"
#include "check/department_absences.h"
#include "documents/document_progress.h"

#include <QString>
#include <optional>

struct OverviewDocument {
    const DepartmentAbsences &absences;
    const ProductionCalendar &calendar;
    QString title;
    QString summary; // the line under the title: the busiest day, the limit
    std::optional<int> awayLimit;
    const PlannedGhosts *ghosts = nullptr; // where moved parts were planned, behind their bars
};

// A PNG a little over a thousand pixels wide. A worksheet too long for one picture is refused with
// a message that points to the PDF. Throws CoreError, leaving an existing file untouched.
void writeOverviewPng(const OverviewDocument &document, const QString &path);
// Landscape A4 pages, the header repeated on each, numbered "стр. N из M", written into a file
// beside path as they are painted and put in its place at the end. Returns false when progress
// stopped it, and then nothing is left behind; throws CoreError, leaving an existing file untouched.
bool writeOverviewPdf(const OverviewDocument &document, const QString &path, const DocumentProgress &progress = {});

// The register of notices on paper: one row a notice, with the columns an employee signs and dates
// when the notice is handed over, as an inspector expects to see it beside the schedule.
#pragma once

#include "documents/document_progress.h"

#include <QList>
#include <QPageLayout>
#include <QString>

struct NoticeRegister;
class PageCanvas;
class QDate;
class TextLayouter;

// A notice as the register prints it; the texts are its columns.
struct RegisterLine {
    QString number;
    QString worksheet;
    QString personnelNumber;
    QString employee;
    QString part;
    QString start;
    QString days;
    QString kind;
    QString deadline;
    QString handedOver;
    QString state; // "due", "overdue", "handed", "late" or "void", printed in the form's words
};

struct RegisterDocument {
    QString organisation;
    QList<RegisterLine> lines;
};

// The register's notices by number, as the register is kept, each in its state on `today`.
RegisterDocument registerDocumentOf(const NoticeRegister &reg, const QString &organisation, const QDate &today);

// Landscape A4, as the T-7.
QPageLayout registerPageLayout();

// Paints the register, its column titles on every page, telling progress after each page (the
// count is known once the rows are laid out). Returns the page count.
int paintRegister(PageCanvas &canvas, TextLayouter &layouter, const RegisterDocument &document,
                  const DocumentProgress &progress = {});

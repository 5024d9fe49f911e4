// Calendars and record lines shared by the computation tests.
#pragma once

#include "calendar/calendar_documents.h"
#include "calendar/production_calendar.h"
#include "support/record_lines.h"

#include <QStringList>

inline const ProductionCalendar &calendar2013()
{
    static const ProductionCalendar calendar = [] {
        ProductionCalendar built;
        built.build(2013, CalendarDocuments::builtIn2013());
        return built;
    }();
    return calendar;
}

struct PeriodFields {
    QString days;
    QString period;
    QString kind;
};

// An employee line as loading writes it (fields 1..23, then "~~") with up to five periods.
inline QString employeeLine(const QList<PeriodFields> &periods, const QString &lineCount = QStringLiteral("2"))
{
    QStringList fields{
        QStringLiteral("1"),       QStringLiteral("5"),           QStringLiteral("x"),   QStringLiteral("1"),
        QStringLiteral("Инженер"), QStringLiteral("Иванов И.И."), QStringLiteral("117"), lineCount};
    for (int n = 9; n <= 23; ++n)
        fields.append(QString());
    for (int k = 1; k <= periods.size(); ++k) {
        fields[Field::days(k) - 1] = periods[k - 1].days;
        fields[Field::period(k) - 1] = periods[k - 1].period;
        fields[Field::kind(k) - 1] = periods[k - 1].kind;
    }
    return fields.join(QChar(u'~')) + QStringLiteral("~~");
}

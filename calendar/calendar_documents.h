// The transfer documents the calendar is built from, one per planning year: the program's own
// for 2013, the decreed calendars of the later years built in as resources, and the user's own
// files in the data folder, which add a year or replace a built-in one.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CalendarDocuments {
public:
    static constexpr int DefaultYear = 2013;
    // The planning years a user's calendar may be for, and the largest file read as one.
    static constexpr int FirstPlanningYear = 1900;
    static constexpr int LastPlanningYear = 2100;
    static constexpr qint64 MaxUserDocumentSize = 1024 * 1024;

    // The built-in documents only.
    CalendarDocuments();

    // Adds the documents "YYYY.xml" of a folder (the user's calendars); other file names are not
    // looked at, and a folder that does not exist adds nothing. A document for a year outside
    // FirstPlanningYear..LastPlanningYear, one that is not a regular file (a pipe, a device, also
    // behind a link) or is larger than MaxUserDocumentSize, one that cannot be read, does not
    // parse or does not build (a date that is not a date, a kind that is not a number) is left
    // out, and so is one that is not of its year: a date outside the 732 days of the year's
    // calendar, or not one date of the year itself. problems() then holds one line naming the
    // file and why, and the year keeps its built-in calendar where it has one.
    void addUserFolder(const QString &folder);

    // Where the user keeps his calendars: "calendars" in the program's data folder
    // (QStandardPaths::AppDataLocation, so it depends on the application's and organisation's names).
    static QString userFolder();

    // The built-in documents plus those of userFolder().
    static CalendarDocuments withUserFolder();

    QList<int> years() const; // ascending
    bool has(int year) const;
    QString document(int year) const; // empty when the year has none
    QString source(int year) const;   // ":/calendars/2014.xml", the user's file path, or
                                      // "built-in" for the program's own 2013 document
    const QStringList &problems() const { return m_problems; }

    // "2013, 2014, ..., 2027": the years for a message.
    QString yearList() const;

    static QString builtIn2013(); // the program's own six-entry document

private:
    QMap<int, QString> m_documents;
    QMap<int, QString> m_sources;
    QStringList m_problems;
};

// The transfer documents the calendar is built from, one per planning year: the program's own
// for 2013, the decreed calendars of the later years built in as resources, and the user's own
// files in the data folder, which add a year or replace a built-in one.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class CalendarDocuments {
public:
    static constexpr int DefaultYear = 2013;

    // The built-in documents only.
    CalendarDocuments();

    // Adds the documents "YYYY.xml" of a folder (the user's calendars). A document that does not
    // parse or names a date that is not a date is left out; problems() says which file and why.
    void addUserFolder(const QString &folder);

    QList<int> years() const;             // ascending
    bool has(int year) const;
    QString document(int year) const;     // empty when the year has none
    QString source(int year) const;       // ":/calendars/2014.xml" or the user's file path
    const QStringList &problems() const { return m_problems; }

    static QString builtIn2013();         // the program's own six-entry document

private:
    QMap<int, QString> m_documents;
    QMap<int, QString> m_sources;
    QStringList m_problems;
};

#include "calendar/calendar_documents.h"

#include "records/core_error.h"
#include "calendar/production_calendar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

// Resources of a static library are registered only when something asks for them by name.
static void registerCalendarResources() { Q_INIT_RESOURCE(calendars); }

namespace {

constexpr int firstDecreedYear = 2014;
constexpr int lastDecreedYear = 2027;

QString resourcePath(int year) { return QStringLiteral(":/calendars/%1.xml").arg(year); }

QString readUtf8(QFile &file) { return QString::fromUtf8(file.readAll()); }

} // namespace

CalendarDocuments::CalendarDocuments()
{
    registerCalendarResources();
    m_documents.insert(DefaultYear, builtIn2013());
    m_sources.insert(DefaultYear, QStringLiteral("built-in"));
    for (int year = firstDecreedYear; year <= lastDecreedYear; ++year) {
        QFile file(resourcePath(year));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        m_documents.insert(year, readUtf8(file));
        m_sources.insert(year, resourcePath(year));
    }
}

void CalendarDocuments::addUserFolder(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    static const QRegularExpression yearName(QStringLiteral("^([0-9]{4})\\.xml$"));
    const QStringList names = dir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = yearName.match(name);
        if (!match.hasMatch())
            continue;
        const int year = match.captured(1).toInt();
        const QString path = dir.filePath(name);
        if (year < 1) {
            m_problems.append(QCoreApplication::translate("CalendarDocuments", "Calendar file \"%1\" is not used: %2 is not a planning year").arg(path).arg(year));
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_problems.append(QCoreApplication::translate("CalendarDocuments", "Calendar file \"%1\" is not used: %2")
                                  .arg(path, file.errorString()));
            continue;
        }
        const QString document = readUtf8(file);
        // A trial build is the test: it meets every fault that would otherwise stop the program
        // later, when the year is chosen.
        try {
            ProductionCalendar trial;
            trial.build(year, document);
        } catch (const CoreError &error) {
            m_problems.append(QCoreApplication::translate("CalendarDocuments", "Calendar file \"%1\" is not used: %2")
                                  .arg(path, error.message()));
            continue;
        }
        m_documents.insert(year, document);
        m_sources.insert(year, path);
    }
}

QString CalendarDocuments::userFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/calendars");
}

CalendarDocuments CalendarDocuments::withUserFolder()
{
    CalendarDocuments documents;
    documents.addUserFolder(userFolder());
    return documents;
}

QList<int> CalendarDocuments::years() const { return m_documents.keys(); }

bool CalendarDocuments::has(int year) const { return m_documents.contains(year); }

QString CalendarDocuments::document(int year) const { return m_documents.value(year); }

QString CalendarDocuments::source(int year) const { return m_sources.value(year); }

QString CalendarDocuments::yearList() const
{
    QStringList texts;
    for (int year : m_documents.keys())
        texts.append(QString::number(year));
    return texts.join(QStringLiteral(", "));
}

QString CalendarDocuments::builtIn2013()
{
    return QStringLiteral(
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n"
        "<S>\n"
        "  <C>\n"
        "    <D E=\"09.01.2013\" V=\"0\"/>\n"
        "    <D E=\"10.01.2013\" V=\"0\"/>\n"
        "    <D E=\"25.02.2013\" V=\"0\"/>\n"
        "    <D E=\"02.05.2013\" V=\"2\"/>\n"
        "    <D E=\"03.05.2013\" V=\"3\"/>\n"
        "    <D E=\"10.05.2013\" V=\"2\"/>\n"
        "  </C>\n"
        "</S>\n");
}

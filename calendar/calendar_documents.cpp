#include "calendar/calendar_documents.h"

#include "records/core_error.h"
#include "calendar/production_calendar.h"
#include "records/system_errors.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Resources of a static library are registered only when something asks for them by name.
static void registerCalendarResources()
{
    Q_INIT_RESOURCE(calendars);
}

namespace {

constexpr int firstDecreedYear = 2014;
constexpr int lastDecreedYear = 2027;

QString resourcePath(int year)
{
    return QStringLiteral(":/calendars/%1.xml").arg(year);
}

QString readUtf8(QFile &file)
{
    return QString::fromUtf8(file.readAll());
}

// Reads a user's calendar into document; returns why it cannot be used, or nothing. Only a
// regular file of a calendar's size is read: opened without blocking (a named pipe cannot stall
// the start) and checked on the opened descriptor.
QString readUserDocument(const QString &path, QString &document)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return translatedSystemText(systemErrorText(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return translatedSystemText(file.errorString());
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return translatedSystemText(systemErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("CalendarDocuments", "it is not a regular file");
    // The size is asked of what is read, too: the file may grow meanwhile.
    const QByteArray bytes = file.read(CalendarDocuments::MaxUserDocumentSize + 1);
    if (info.st_size > CalendarDocuments::MaxUserDocumentSize || bytes.size() > CalendarDocuments::MaxUserDocumentSize)
        return QCoreApplication::translate("CalendarDocuments", "it is larger than %1 bytes, too large for a calendar")
            .arg(CalendarDocuments::MaxUserDocumentSize);
    if (file.error() != QFileDevice::NoError)
        return translatedSystemText(file.errorString());
    document = QString::fromUtf8(bytes);
    return {};
}

// Why a document that builds is still not the calendar of its year, or nothing. Each year's
// document gives the transfers of the 732 days its calendar covers (the decreed ones those of
// the year, of the next year and of the first days after it): a date outside them is another
// year's and would be passed over without a word, and a document without one date of its own year
// leaves that year's moved days off as if it had none (a file saved under the wrong year's name).
QString notOfItsYear(const ProductionCalendar &trial, int year)
{
    bool ownYear = false;
    const int stored = std::min(trial.transferCount, int(ProductionCalendar::MaxTransfers));
    for (int i = 1; i <= stored; ++i) {
        const QString &text = trial.transferDates[std::size_t(i)];
        QDate date;
        if (text.size() <= 2 || !tryParseDate(text, date))
            continue;
        if (!ProductionCalendar::hasDay(trial.dayNumber(date)))
            return QCoreApplication::translate("CalendarDocuments",
                                               "it gives the date %1, which is not among the days of the calendar of "
                                               "%2 (%3 to %4)")
                .arg(formatDate(date), QString::number(year), formatDate(trial.dateOf(1)),
                     formatDate(trial.dateOf(ProductionCalendar::DayCount)));
        ownYear = ownYear || date.year() == year;
    }
    if (!ownYear)
        return QCoreApplication::translate("CalendarDocuments", "it gives no date of %1").arg(year);
    return {};
}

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
    // Every kind of entry is listed, so that a pipe or a device under a calendar's name is named
    // in a problem instead of passing unseen.
    const QStringList names = dir.entryList(
        {QStringLiteral("*.xml")}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = yearName.match(name);
        if (!match.hasMatch())
            continue;
        const int year = match.captured(1).toInt();
        const QString path = dir.filePath(name);
        const auto refuse = [&](const QString &reason) {
            // A year the program has a calendar of keeps it; the user should know which one counts.
            const QString kept = m_sources.value(year);
            if (kept == QLatin1String("built-in") || kept.startsWith(QLatin1String(":/")))
                m_problems.append(QCoreApplication::translate("CalendarDocuments",
                                                              "Calendar file \"%1\" is not used: %2; the program's own "
                                                              "calendar of %3 is used instead")
                                      .arg(QDir::toNativeSeparators(path), reason, QString::number(year)));
            else
                m_problems.append(
                    QCoreApplication::translate("CalendarDocuments", "Calendar file \"%1\" is not used: %2")
                        .arg(QDir::toNativeSeparators(path), reason));
        };
        if (year < FirstPlanningYear || year > LastPlanningYear) {
            refuse(
                QCoreApplication::translate("CalendarDocuments", "%1 is not a planning year between %2 and %3")
                    .arg(QString::number(year), QString::number(FirstPlanningYear), QString::number(LastPlanningYear)));
            continue;
        }
        QString document;
        const QString failure = readUserDocument(path, document);
        if (!failure.isEmpty()) {
            refuse(failure);
            continue;
        }
        // A trial build is the test: it meets every fault that would otherwise stop the program
        // later, when the year is chosen.
        ProductionCalendar trial;
        try {
            trial.build(year, document);
        } catch (const CoreError &error) {
            refuse(error.message());
            continue;
        }
        if (const QString reason = notOfItsYear(trial, year); !reason.isEmpty()) {
            refuse(reason);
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

QList<int> CalendarDocuments::years() const
{
    return m_documents.keys();
}

bool CalendarDocuments::has(int year) const
{
    return m_documents.contains(year);
}

QString CalendarDocuments::document(int year) const
{
    return m_documents.value(year);
}

QString CalendarDocuments::source(int year) const
{
    return m_sources.value(year);
}

QString CalendarDocuments::yearList() const
{
    QStringList texts;
    for (int year : m_documents.keys())
        texts.append(QString::number(year));
    return texts.join(QStringLiteral(", "));
}

QString CalendarDocuments::builtIn2013()
{
    return QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>\n"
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

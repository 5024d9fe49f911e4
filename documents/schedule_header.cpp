#include "documents/schedule_header.h"

#include "documents/workbook_texts.h"
#include "records/text_conversions.h"

#include <QRegularExpression>

namespace {

QRegularExpression pattern(const char *text)
{
    return QRegularExpression(QString::fromUtf8(text), QRegularExpression::CaseInsensitiveOption
                                                           | QRegularExpression::UseUnicodePropertiesOption);
}

// "Генеральный директор ____________ А.В. Корнилов": what stands before and after the line.
bool splitSignature(const QString &text, QString &position, QString &name)
{
    static const QRegularExpression line = pattern("^(.*?)[\\s:]*_{3,}[_\\s]*(.*)$");
    const QRegularExpressionMatch match = line.match(text.simplified());
    if (!match.hasMatch())
        return false;
    position = match.captured(1).trimmed();
    name = match.captured(2).trimmed();
    return true;
}

QDate dateIn(const QString &text)
{
    static const QRegularExpression date = pattern("(\\d{1,2}\\.\\d{1,2}\\.\\d{4})");
    const QRegularExpressionMatch match = date.match(text);
    QDate value;
    if (match.hasMatch())
        tryParseDate(match.captured(1), value);
    return value;
}

bool isFormCaption(const QString &text)
{
    static const QRegularExpression caption = pattern("^(форма по окуд|по окпо|окпо|код|0301020|"
                                                      "унифицированная форма.*|форма .*т-7.*)$");
    return caption.match(text).hasMatch();
}

void readTitle(ScheduleHeader &header, const QString &text)
{
    // A title whose number is left blank ("№ ______", "№ на 2027 год") names none.
    static const QRegularExpression number =
        pattern("график\\s+отпусков\\s*(?:№|n|no\\.?)\\s*(?!на\\b)(?!_+(?:\\s|,|$))([^\\s,]+)");
    static const QRegularExpression year = pattern("\\bна\\s+(\\d{4})\\s*(?:г\\.|год)");
    if (const QRegularExpressionMatch match = number.match(text); match.hasMatch())
        header.documentNumber = match.captured(1);
    if (const QRegularExpressionMatch match = year.match(text); match.hasMatch())
        header.planningYear = match.captured(1).toInt();
}

void readApproval(ScheduleHeader &header, const QStringList &row, qsizetype column)
{
    static const QRegularExpression approval = pattern("^\\s*утверждаю\\s*:?\\s*(.*)$");
    const QString rest = approval.match(row.at(column)).captured(1);
    QString position, name;
    if (splitSignature(rest, position, name)) {
        header.approverPosition = position;
        header.approverName = name;
    } else if (!rest.trimmed().isEmpty()) {
        header.approverPosition = rest.trimmed();
    }
    // The approval's date is the first date to its right in the same row.
    for (qsizetype c = column + 1; c < row.size(); ++c) {
        if (const QDate date = dateIn(row.at(c)); date.isValid()) {
            header.approvalDate = date;
            return;
        }
    }
    if (const QDate date = dateIn(rest); date.isValid())
        header.approvalDate = date;
}

} // namespace

QDate drawnUpDateOf(const SheetTexts &texts)
{
    static const QRegularExpression caption = pattern("^\\s*дата\\s+составления\\s*:?(.*)$");
    for (const QStringList &row : texts.headingRows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QRegularExpressionMatch match = caption.match(row.at(c));
            if (!match.hasMatch())
                continue;
            if (const QDate date = dateIn(match.captured(1)); date.isValid())
                return date;
            for (qsizetype next = c + 1; next < row.size(); ++next)
                if (const QDate date = dateIn(row.at(next)); date.isValid())
                    return date;
            return {};
        }
    }
    return {};
}

namespace {

void readUnionOpinion(ScheduleHeader &header, const QString &text)
{
    static const QRegularExpression number = pattern("№\\s*([^\\s,]+)");
    if (const QDate date = dateIn(text); date.isValid())
        header.unionOpinionDate = date;
    if (const QRegularExpressionMatch match = number.match(text); match.hasMatch())
        header.unionOpinionNumber = match.captured(1);
}

void readOkpo(ScheduleHeader &header, const QStringList &row, qsizetype column)
{
    static const QRegularExpression code = pattern("окпо\\D*(\\d{8,10})");
    if (const QRegularExpressionMatch match = code.match(row.at(column)); match.hasMatch()) {
        header.okpo = match.captured(1);
        return;
    }
    for (qsizetype c = column + 1; c < row.size(); ++c) {
        static const QRegularExpression digits = pattern("^\\d{8,10}$");
        if (digits.match(row.at(c)).hasMatch()) {
            header.okpo = row.at(c);
            return;
        }
    }
}

} // namespace

void prefillHeader(ScheduleHeader &header, const SheetTexts &texts)
{
    static const QRegularExpression title = pattern("график\\s+отпусков");
    static const QRegularExpression approval = pattern("^\\s*утверждаю");
    static const QRegularExpression opinion = pattern("мнение.*(профсоюз|представительн)");
    static const QRegularExpression okpo = pattern("окпо");
    static const QRegularExpression personnel = pattern("кадр|персонал");

    bool organisationFound = false;
    for (const QStringList &row : texts.headingRows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QString &text = row.at(c);
            if (text.isEmpty())
                continue;
            if (title.match(text).hasMatch())
                readTitle(header, text);
            else if (approval.match(text).hasMatch())
                readApproval(header, row, c);
            else if (opinion.match(text).hasMatch())
                readUnionOpinion(header, text);
            else if (okpo.match(text).hasMatch())
                readOkpo(header, row, c);
            else if (!organisationFound && &row == &texts.headingRows[0] && !isFormCaption(text)) {
                // The organisation heads the sheet: the first text of the first row that is not one
                // of the form's own captions.
                header.organisation = text;
                organisationFound = true;
            }
        }
    }
    for (const QString &text : texts.signatureTexts) {
        QString position, name;
        if (personnel.match(text).hasMatch() && splitSignature(text, position, name)) {
            // The form's own caption followed by the signatory's position is that position; the
            // caption alone gives none: the form prints the caption itself, and the position is
            // the signatory's own row's (signatoryPosition).
            static const QRegularExpression caption = pattern("^руководитель\\s+кадровой\\s+службы[\\s:,]*");
            header.personnelHeadPosition = QString(position).remove(caption).trimmed();
            header.personnelHeadName = name;
            break;
        }
    }
}

ScheduleHeader prefilledHeader(const WorkbookTexts &texts, const QList<int> &sheetIndices, int planningYear,
                               const QDate &today)
{
    ScheduleHeader header;
    for (int index : sheetIndices) {
        if (const SheetTexts *sheet = texts.sheet(index)) {
            prefillHeader(header, *sheet);
            if (!header.organisation.isEmpty() || !header.documentNumber.isEmpty())
                break;
        }
    }
    if (planningYear > 0 || header.planningYear == 0)
        header.planningYear = planningYear;
    header.drawnUp = header.approvalDate.isValid() ? header.approvalDate : today;
    return header;
}

namespace {

// forEachEmployee calls its argument with each employee row's full name and position.
template <typename ForEachEmployee>
QString signatoryPositionAmong(ForEachEmployee forEachEmployee, const QString &signatory)
{
    // «Л.П. Гусева», «Гусева Л.П.» or the full name: the surname and the initials in order.
    static const QRegularExpression initialsFirst = pattern("^((?:\\w\\.\\s*)+)\\s*(\\w[\\w-]*)$");
    static const QRegularExpression surnameFirst = pattern("^(\\w[\\w-]*)\\s+((?:\\w\\.\\s*)+)$");
    QString surname;
    QString initials;
    const QString text = signatory.simplified();
    if (const QRegularExpressionMatch m = initialsFirst.match(text); m.hasMatch()) {
        initials = m.captured(1);
        surname = m.captured(2);
    } else if (const QRegularExpressionMatch m = surnameFirst.match(text); m.hasMatch()) {
        surname = m.captured(1);
        initials = m.captured(2);
    } else {
        surname = text;
    }
    initials.remove(QRegularExpression(QStringLiteral("[.\\s]")));
    if (surname.isEmpty())
        return {};
    QString found;
    bool several = false;
    forEachEmployee([&](const QString &fullName, const QString &rowPosition) {
        const QStringList words = fullName.simplified().split(QLatin1Char(' '));
        if (words.isEmpty() || words.front().compare(surname, Qt::CaseInsensitive) != 0)
            return;
        if (initials.isEmpty() ? words.size() != 1 && text != fullName.simplified() : false)
            return;
        for (qsizetype i = 0; i < initials.size(); ++i)
            if (i + 1 >= words.size() || !words.at(i + 1).startsWith(initials.at(i), Qt::CaseInsensitive))
                return;
        const QString position = trimBlanks(rowPosition);
        if (!found.isNull() && found != position)
            several = true;
        found = position;
    });
    return several ? QString() : found;
}

} // namespace

QString signatoryPosition(const Schedule &schedule, const QString &signatory)
{
    return signatoryPositionAmong(
        [&schedule](const auto &visit) {
            schedule.forEachRow([&](RowRef, const ScheduleRow &row) {
                if (row.holdsEmployee())
                    visit(row.fullName, row.position);
            });
        },
        signatory);
}

QString signatoryPosition(const QList<StaffMember> &staff, const QString &signatory)
{
    return signatoryPositionAmong(
        [&staff](const auto &visit) {
            for (const StaffMember &member : staff)
                visit(member.fullName, member.position);
        },
        signatory);
}

ScheduleCitation citationOf(const SheetTexts &texts)
{
    ScheduleHeader header;
    prefillHeader(header, texts);
    return {header.documentNumber, header.approvalDate};
}

std::map<int, ScheduleCitation> scheduleCitations(const WorkbookTexts &texts, const QList<int> &sheetIndices,
                                                  const QString &numberWhereNone)
{
    std::map<int, ScheduleCitation> citations;
    for (const int index : sheetIndices) {
        // A worksheet whose texts could not be read again names nothing of its own.
        const SheetTexts *sheet = texts.sheet(index);
        ScheduleCitation citation = sheet != nullptr ? citationOf(*sheet) : ScheduleCitation{};
        if (citation.number.isEmpty())
            citation.number = numberWhereNone.trimmed();
        citations.emplace(index, citation);
    }
    return citations;
}

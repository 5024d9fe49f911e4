/*
 * Writes the register as tab-separated text, a header line and then the notices by number, with
 * each state worked out for the given day.
 */
#include "check/notice_register_tsv.h"

#include "records/text_conversions.h"

#include <QStringList>

QString noticeRegisterTsv(const NoticeRegister &reg, const QDate &today)
{
    // The names here and the fields below must stay in the same order, because nothing else ties a
    // value to its column.
    QString tsv = QStringLiteral("number\tworksheet\tpersonnel\temployee\tpart\tstart\tdays\tkind\tdeadline\thanded\t"
                                 "state\treplaced_by\n");
    const std::vector<NoticeEntry> entries = reg.byNumber();
    for (const NoticeEntry &e : entries) {
        const QStringList fields{QString::number(e.number),
                                 e.worksheet,
                                 e.personnelNumber,
                                 e.fullName,
                                 QString::number(e.period),
                                 formatDate(e.start),
                                 QString::number(e.days),
                                 e.kind,
                                 formatDate(e.deadline),
                                 formatDate(e.handedOver),
                                 noticeStateName(noticeState(e, today)),
                                 e.replacedBy > 0 ? QString::number(e.replacedBy) : QString()};
        // Each field is escaped before the join, so a tab or line break inside a name cannot shift
        // the columns or split the line. An empty field still keeps its place between the tabs.
        QStringList line;
        for (const QString &field : fields)
            line.append(tsvField(field));
        tsv += line.join(QChar(u'\t')) + QChar(u'\n');
    }
    return tsv;
}

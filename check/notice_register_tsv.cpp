#include "check/notice_register_tsv.h"

#include "records/text_conversions.h"

#include <QStringList>
#include <algorithm>

namespace {

QString escaped(QString text)
{
    text.replace(QChar(u'\\'), QStringLiteral("\\\\"));
    text.replace(QChar(u'\t'), QStringLiteral("\\t"));
    text.replace(QChar(u'\n'), QStringLiteral("\\n"));
    text.replace(QChar(u'\r'), QStringLiteral("\\r"));
    text.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return text;
}

} // namespace

QString noticeRegisterTsv(const NoticeRegister &reg, const QDate &today)
{
    QString tsv = QStringLiteral("number\tworksheet\tpersonnel\temployee\tpart\tstart\tdays\tkind\tdeadline\thanded\t"
                                 "state\treplaced_by\n");
    std::vector<NoticeEntry> entries = reg.entries;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const NoticeEntry &a, const NoticeEntry &b) { return a.number < b.number; });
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
        QStringList line;
        for (const QString &field : fields)
            line.append(escaped(field));
        tsv += line.join(QChar(u'\t')) + QChar(u'\n');
    }
    return tsv;
}

#include "record_text.h"

QString RecordSafeText(const QString &text)
{
    QString safe = text;
    // A line break written as CR LF is one break, so it becomes one blank.
    if (safe.contains(QLatin1Char('\r')))
        safe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype quotes = 0;
    qsizetype lastQuote = -1;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        const char16_t c = safe.at(i).unicode();
        if (c == u'~') {
            safe[i] = QChar(SafeTilde);
        } else if (c < 32) {
            safe[i] = QChar(u' ');
        } else if (c == u'"') {
            ++quotes;
            lastQuote = i;
        }
    }
    if (quotes % 2 != 0)
        safe[lastQuote] = QChar(SafeDoubleQuote);
    return safe;
}

// Every code the checks can produce has words of its own for the "Проверка" page, while the command
// line keeps the code.
#include "check/schedule_check.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(FindingCodeWords, EveryCodeHasWordsOfItsOwn)
{
    QSet<QString> words;
    int codes = 0;
    // The codes are numbered from 0 up; past the last one a code has no name.
    for (int n = 0; !findingCodeName(FindingCode(n)).isEmpty(); ++n, ++codes) {
        const FindingCode code = FindingCode(n);
        SCOPED_TRACE(findingCodeName(code).toStdString());
        const QString said = findingCodeWords(code);
        EXPECT_FALSE(said.isEmpty());
        EXPECT_NE(said, findingCodeName(code)) << "the page shows words, not the code";
        EXPECT_FALSE(words.contains(said)) << "two codes read alike";
        words.insert(said);
    }
    EXPECT_GT(codes, int(FindingCode::AwayLimit)) << "the walk reached every code";
    EXPECT_EQ(findingCodeName(FindingCode::NoDays), "no-days") << "the command line's code stays";
}

} // namespace

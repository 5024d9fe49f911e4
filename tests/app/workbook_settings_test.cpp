// A workbook's own settings (the checks' norm and limits, the T-7 header) are kept under its path:
// two workbooks of one name in two folders keep theirs apart, what an earlier version kept under
// the path or the bare file name is taken over once, and a workbook saved under another name takes
// them along.
#include "gui_test_support.h"

#include "check/workbook_check.h"
#include "app/print/print_source.h"
#include "app/print/remembered_header.h"
#include "records/workbook_settings.h"
#include "documents/workbook_texts.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace {

struct WorkbookSettings : ::testing::Test {
    QTemporaryDir dir;
    QString first = dir.filePath(QStringLiteral("отдел1/график.xls"));
    QString second = dir.filePath(QStringLiteral("отдел2/график.xls"));

    void SetUp() override
    {
        gui::clearSettings();
        for (const QString &path : {first, second}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    static QSettings store() { return QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk")); }
    static CheckSettings checksOf(const QString &path)
    {
        QSettings settings = store();
        return WorkbookCheck::storedSettings(settings, path);
    }
    static void storeChecks(const QString &path, int norm)
    {
        CheckSettings settings;
        settings.basicNorm = norm;
        settings.sheetAwayLimits.insert(QStringLiteral("Склад"), AwayLimit::employees(norm / 10));
        QSettings kept = store();
        WorkbookCheck::storeSettings(kept, path, settings);
    }
    static ScheduleHeader headerOf(const QString &path)
    {
        PrintSource source;
        source.workbookPath = path;
        source.planningYear = 2027;
        source.today = QDate(2026, 12, 1);
        return rememberedHeader(source, WorkbookTexts{}, {});
    }
    static void rememberOrganisation(const QString &path, const QString &organisation)
    {
        PrintSource source;
        source.workbookPath = path;
        ScheduleHeader header;
        header.organisation = organisation;
        rememberHeader(source, header);
    }
};

TEST_F(WorkbookSettings, TwoWorkbooksOfOneNameKeepTheirOwn)
{
    storeChecks(first, 30);
    rememberOrganisation(first, QStringLiteral("АО «Первое»"));
    storeChecks(second, 40);
    EXPECT_EQ(checksOf(first).basicNorm, 30);
    EXPECT_EQ(checksOf(second).basicNorm, 40);
    EXPECT_EQ(checksOf(second).awayLimitOf(QStringLiteral("Склад")), AwayLimit::employees(4));
    EXPECT_EQ(headerOf(first).organisation, QStringLiteral("АО «Первое»"));
    EXPECT_TRUE(headerOf(second).organisation.isEmpty());
    // The same workbook reached another way (a "./", a link to it) is the same one.
    const QString link = dir.filePath(QStringLiteral("ссылка.xls"));
    ASSERT_TRUE(QFile::link(first, link));
    EXPECT_EQ(checksOf(link).basicNorm, 30);
    EXPECT_EQ(checksOf(dir.filePath(QStringLiteral("отдел1/./график.xls"))).basicNorm, 30);
}

TEST_F(WorkbookSettings, WhatWasKeptUnderTheBareNameIsTakenOverOnce)
{
    const QString bare = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("график.xls")));
    {
        QSettings old = store();
        old.setValue(QStringLiteral("check/") + bare + QStringLiteral("/basicNorm"), 35);
        old.setValue(QStringLiteral("check/") + bare + QStringLiteral("/awayLimit/")
                         + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Цех/2"))),
                     QStringLiteral("25%"));
        old.setValue(QStringLiteral("print/") + bare + QStringLiteral("/organisation"), QStringLiteral("АО «Прежнее»"));
    }
    const CheckSettings taken = checksOf(first);
    EXPECT_EQ(taken.basicNorm, 35);
    EXPECT_EQ(taken.awayLimitOf(QStringLiteral("Цех/2")), AwayLimit::percent(25));
    EXPECT_EQ(headerOf(first).organisation, QStringLiteral("АО «Прежнее»"));
    {
        QSettings now = store();
        EXPECT_FALSE(now.contains(QStringLiteral("check/") + bare + QStringLiteral("/basicNorm")));
        EXPECT_FALSE(now.contains(QStringLiteral("print/") + bare + QStringLiteral("/organisation")));
        EXPECT_TRUE(now.contains(QStringLiteral("workbooks/") + workbookSettingsKey(first)
                                 + QStringLiteral("/checks/basicNorm")));
    }
    // The other workbook of that name finds nothing left to take, and the first keeps what it took.
    EXPECT_EQ(checksOf(second).basicNorm, CheckSettings::DefaultBasicNorm);
    EXPECT_TRUE(headerOf(second).organisation.isEmpty());
    EXPECT_EQ(checksOf(first).basicNorm, 35);
}

// An earlier version kept them in sections of their own, under the path or, earlier still, under
// the bare name: the workbook takes what was kept under its path, another of its name what was
// kept under the name, each once.
TEST_F(WorkbookSettings, WhatAnEarlierVersionKeptInItsOwnSectionsIsTakenOverOnce)
{
    const QString key = workbookSettingsKey(first);
    const QString bare = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("график.xls")));
    {
        QSettings old = store();
        old.setValue(QStringLiteral("check/") + key + QStringLiteral("/basicNorm"), 33);
        old.setValue(QStringLiteral("check/") + key + QStringLiteral("/awayLimit/")
                         + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Склад"))),
                     QStringLiteral("2"));
        old.setValue(QStringLiteral("print/") + key + QStringLiteral("/organisation"), QStringLiteral("АО «Первое»"));
        old.setValue(QStringLiteral("check/") + bare + QStringLiteral("/basicNorm"), 35);
    }
    EXPECT_EQ(checksOf(first).basicNorm, 33);
    EXPECT_EQ(checksOf(first).awayLimitOf(QStringLiteral("Склад")), AwayLimit::employees(2));
    EXPECT_EQ(headerOf(first).organisation, QStringLiteral("АО «Первое»"));
    {
        QSettings now = store();
        EXPECT_EQ(now.value(QStringLiteral("workbooks/") + key + QStringLiteral("/checks/basicNorm")).toInt(), 33);
        EXPECT_EQ(now.value(QStringLiteral("workbooks/") + key + QStringLiteral("/t7Header/organisation")).toString(),
                  QStringLiteral("АО «Первое»"));
        EXPECT_FALSE(now.childGroups().contains(QStringLiteral("print")));
        EXPECT_FALSE(now.contains(QStringLiteral("check/") + key + QStringLiteral("/basicNorm")));
        EXPECT_TRUE(now.contains(QStringLiteral("check/") + bare + QStringLiteral("/basicNorm")))
            << "the bare name's are not the first workbook's to take";
    }
    EXPECT_EQ(checksOf(second).basicNorm, 35);
    EXPECT_FALSE(store().childGroups().contains(QStringLiteral("check")));
    EXPECT_EQ(checksOf(first).basicNorm, 33);
}

// A workbook saved under another name before the earlier version's settings were ever asked for
// (its T-7 header never printed) takes them along all the same.
TEST_F(WorkbookSettings, AWorkbookSavedUnderAnotherNameTakesAnEarlierVersionsSettingsAlong)
{
    store().setValue(QStringLiteral("print/") + workbookSettingsKey(first) + QStringLiteral("/organisation"),
                     QStringLiteral("АО «Первое»"));
    {
        QSettings settings = store();
        copyWorkbookSettings(settings, first, second);
    }
    EXPECT_EQ(headerOf(second).organisation, QStringLiteral("АО «Первое»"));
    EXPECT_EQ(headerOf(first).organisation, QStringLiteral("АО «Первое»"));
}

TEST_F(WorkbookSettings, AWorkbookSavedUnderAnotherNameTakesItsSettingsAlong)
{
    storeChecks(first, 30);
    rememberOrganisation(first, QStringLiteral("АО «Первое»"));
    storeChecks(second, 40);
    rememberOrganisation(second, QStringLiteral("АО «Второе»"));
    {
        QSettings settings = store();
        copyWorkbookSettings(settings, first, second);
    }
    EXPECT_EQ(checksOf(second).basicNorm, 30);
    EXPECT_EQ(headerOf(second).organisation, QStringLiteral("АО «Первое»"));
    EXPECT_EQ(checksOf(first).basicNorm, 30);
}

} // namespace

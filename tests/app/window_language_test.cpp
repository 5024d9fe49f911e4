// The window speaks Russian whatever the session's language: its texts are written in English and
// the program installs their Russian at start (installWindowLanguage, as the tests' application
// does), so an officer whose desktop speaks English still meets the window in Russian.
#include "list_page_object.h"
#include "window_object.h"

#include <QLocale>
#include <QTableView>
#include <QToolButton>

TEST(WindowLanguage, TheWindowSpeaksRussianFromAnEnglishSession)
{
    gui::app();
    // The tests run in an English session (LC_ALL=C.UTF-8, no LANGUAGE).
    if (QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("ru")))
        GTEST_SKIP() << "the session speaks Russian";
    {
        // What the sources say, which the session's own language would have shown.
        const gui::SourceTexts sources;
        gui::Window english;
        EXPECT_EQ(ListPageObject(english).openButton()->toolTip(), "Choose a file (Ctrl+O)");
        EXPECT_EQ(WindowObject(english).titleLabel()->text(), "Otpusk — vacation planning   v.1.0.");
    }
    gui::Window win;
    const ListPageObject list(win);
    const WindowObject shell(win);
    EXPECT_EQ(list.openButton()->toolTip(), "Выбрать файл (Ctrl+O)");
    EXPECT_EQ(list.fileLink()->text(), "Файл");
    EXPECT_EQ(shell.titleLabel()->text(), "Otpusk — планирование отпусков   вер.1.0.");
    EXPECT_TRUE(shell.aboutLink()->text().contains("о программе «Otpusk»")) << shell.aboutLink()->text().toStdString();
    EXPECT_EQ(shell.closeButton()->toolTip(), "Закрыть");
    EXPECT_EQ(win->windowTitle(), "Otpusk");
    win.loadFixture("list.xls");
    EXPECT_EQ(shell.yearTitle(), "Otpusk 2013");
    EXPECT_EQ(list.grid()->model()->headerData(2, Qt::Horizontal).toString(), " ФИО , должность");
    EXPECT_EQ(QLocale().toString(QDate(2013, 5, 1), QStringLiteral("d MMMM")), "1 мая");
}

// The buttons keep the system's own short captions, which fit them whole: «Запись» on the list and
// «Сохр.» on the card, not «Сохранить» cut to «Сох…ить».
TEST(WindowLanguage, TheSaveButtonsKeepTheirShortRussianCaptions)
{
    gui::app();
    gui::Window win;
    win.loadFixture("list.xls");
    const ListPageObject list(win);
    EXPECT_EQ(list.saveButton()->text(), "Запись");
    const auto *cardSave = win->findChild<QToolButton *>(QStringLiteral("saveCardButton"));
    ASSERT_NE(cardSave, nullptr);
    EXPECT_EQ(cardSave->text(), "Сохр.");
}

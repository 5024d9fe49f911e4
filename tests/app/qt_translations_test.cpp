// Qt's own widgets in the window's Russian: Qt's catalogue as the system installs it (skipped where
// the package is absent), the texts of Qt it lacks from the program's own translations, and the
// open dialog's sizes and dates in the window's locale with a filter for all files.
#include "list_page_object.h"

#include "app/program_translations.h"
#include "app/window/file_dialog_locale.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The file dialog of the application's that is showing, if one is.
QFileDialog *shownFileDialog()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The texts of a row of the dialog's detail view, by the file's name ("" where it has none).
QStringList rowOf(QFileDialog *dialog, const QString &name)
{
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return {};
    const QAbstractItemModel *model = view->model();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        if (model->index(row, 0, root).data().toString() != name)
            continue;
        QStringList cells;
        for (int column = 0; column < model->columnCount(root); ++column)
            cells << model->index(row, column, root).data().toString();
        return cells;
    }
    return {};
}

} // namespace

TEST(QtTranslations, TheFileDialogsSpeakRussianOnceQtsCatalogueIsInstalled)
{
    if (!QFile::exists(qtTranslationsFile()))
        GTEST_SKIP() << qtTranslationsFile().toStdString() << " is not installed (qt6-translations-l10n)";
    gui::app();
    ASSERT_TRUE(gui::qtTranslationsInstalled());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Открыть");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Перейти к:");
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Date Modified"), "Дата изменения");
    // A folder's kind, which Qt's catalogue lacks, comes from the program's own.
    const QAbstractFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QDir::tempPath())), "Папка");
    EXPECT_EQ(icons.type(QFileInfo(QStringLiteral("/"))), "Диск");
}

TEST(QtTranslations, SizesAreWrittenInTheWindowsLocale)
{
    const QLocale russianLocale(QLocale::Russian, QLocale::Russia);
    const QLocale c = QLocale::c();
    gui::app();
    const struct {
        qint64 bytes;
        QString russian;
    } cases[] = {
        {0, "0 Б"},
        {512, "512 Б"},
        {1024, "1,00 КиБ"},
        {1536, "1,50 КиБ"},
        {5 * 1024 * 1024 + 1024 * 1024 / 4, "5,25 МиБ"},
        {qint64(3) << 40, "3,00 ТиБ"},
    };
    for (const auto &s : cases) {
        SCOPED_TRACE(s.bytes);
        EXPECT_EQ(fileSizeText(s.bytes, russianLocale), s.russian);
    }
    EXPECT_EQ(fileSizeText(1023, russianLocale), QStringLiteral("1\u00a0023 Б"));
    EXPECT_EQ(fileSizeText(2048, c).section(QChar(u' '), 0, 0), "2.00");
}

TEST(QtTranslations, TheOpenDialogWritesSizesAndDatesInRussianAndOffersAllFiles)
{
    QTemporaryDir folder;
    {
        QFile file(folder.filePath(QStringLiteral("график.xls")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3 * 1024, 'x'));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("архив")));
    const QDateTime written = QFileInfo(folder.filePath(QStringLiteral("график.xls"))).lastModified();

    gui::Window win;
    // The workbook shown so far lies in that folder: the dialog opens there.
    win->session().load(workbookOf(folder.filePath(QStringLiteral("график.xls")), Schedule(), {}), Schedule());
    win->workbook().chooseWorkbook = nullptr; // the real dialog
    QStringList file, subfolder, filters;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog *dialog = shownFileDialog();
        if (!dialog)
            return;
        file = rowOf(dialog, QStringLiteral("график.xls"));
        subfolder = rowOf(dialog, QStringLiteral("архив"));
        if (file.isEmpty() || subfolder.isEmpty())
            return; // the folder is read in the background
        seen = true;
        filters = dialog->nameFilters();
        poll.stop();
        dialog->reject();
    });
    poll.start();
    QTimer::singleShot(5000, [] {
        if (QFileDialog *dialog = shownFileDialog())
            dialog->reject();
    });
    gui::click(ListPageObject(win).openButton());
    ASSERT_TRUE(seen) << "the dialog showed no folder";

    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file.at(1), "3,00 КиБ");
    EXPECT_EQ(file.at(3), QLocale(QLocale::Russian, QLocale::Russia).toString(written, QLocale::ShortFormat));
    EXPECT_TRUE(file.at(3).contains(written.toString(QStringLiteral("dd.MM.yyyy")))) << file.at(3).toStdString();
    ASSERT_EQ(subfolder.size(), 4);
    EXPECT_EQ(subfolder.at(1), "");
    EXPECT_EQ(subfolder.at(2), "Папка");
    EXPECT_EQ(filters, QStringList({"Книги Excel (*.xls *.xlsx)", "Все файлы (*)"}));
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

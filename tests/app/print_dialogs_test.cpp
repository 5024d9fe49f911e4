// The print dialogs as the officer meets them: the T-7's header prefilled from the sample and
// remembered under its name, the worksheets to print, the notices of a span with the late ones
// marked, and each written to PDF by a click on its button.
#include "list_page_object.h"
#include "window_object.h"
#include "support/department_workbook.h"

#include "app/card/card_page.h"
#include "app/print/notices_dialog.h"
#include "app/print/print_dialog.h"
#include "app/print/schedule_print_dialog.h"

#include "calendar/calendar_documents.h"
#include "calendar/production_calendar.h"
#include "support/record_lines.h"
#include "records/text_conversions.h"
#include "import/workbook_loader.h"
#include "app/session.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// The sample plans 2027.
const ProductionCalendar &sampleCalendar()
{
    static const ProductionCalendar calendar = [] {
        ProductionCalendar built;
        built.build(2027, CalendarDocuments().document(2027));
        return built;
    }();
    return calendar;
}

struct LoadedSample {
    LoadResult loaded;
    PrintSource source;
};

LoadedSample sample(const QDate &today)
{
    gui::app();
    LoadedSample s{loadWorkbook(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls")), {}};
    s.source.schedule = s.loaded.schedule;
    s.source.sheets = s.loaded.sheets;
    s.source.shownSheetIndex = s.loaded.sheets.empty() ? -1 : s.loaded.sheets.front().sheetIndex;
    s.source.workbookPath = s.loaded.sourcePath;
    s.source.workbookBytes = s.loaded.source.bytes;
    s.source.planningYear = 2027;
    s.source.calendar = &sampleCalendar();
    s.source.today = today;
    return s;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A worksheet's name, from its header.
QString firstWorksheetsDepartments(const Schedule &schedule, int sheetIndex)
{
    for (const Worksheet &sheet : schedule.worksheets)
        if (sheet.hasHeader && sheet.sheetIndex.toInt() == sheetIndex)
            return sheet.name;
    return {};
}

// The sample holds a line the documents would be wrong about (Мельникова's, with no day count):
// the tests that print it anyway tick the box the officer ticks.
void printAnyway(PrintDialog &dialog)
{
    if (auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("printAnywayBox"));
        box && dialog.spoilingLines->lineCount() > 0)
        box->setChecked(true);
}

TEST(SchedulePrintDialog, PrefilledRememberedAndWrittenToPdf)
{
    gui::clearSettings();
    const LoadedSample s = sample(QDate(2012, 12, 1));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    {
        SchedulePrintDialog dialog(s.source);
        printAnyway(dialog);
        // The sample heads its sheets with a title and an approval the dialog recognises.
        EXPECT_FALSE(dialog.organisationEdit->text().isEmpty());
        EXPECT_FALSE(dialog.numberEdit->text().isEmpty());
        EXPECT_FALSE(dialog.approverNameEdit->text().isEmpty());
        // The heading names the personnel head; her own row of the schedule gives her position.
        EXPECT_EQ(dialog.personnelPositionEdit->text(), QStringLiteral("Начальник отдела кадров"));
        EXPECT_TRUE(dialog.allSheetsButton->isChecked());

        dialog.organisationEdit->setText(QStringLiteral("АО «Проверка»"));
        dialog.okpoEdit->setText(QStringLiteral("87654321"));
        QString proposed;
        dialog.choosePdfFile = [&](const QString &offered) {
            proposed = offered;
            return pdf;
        };
        QStringList errors;
        dialog.showError = [&](const QString &message) { errors.append(message); };
        gui::click(dialog.pdfButton);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_TRUE(proposed.endsWith(QStringLiteral(".pdf")));
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("АО «Проверка»")));
        EXPECT_TRUE(text.contains(QStringLiteral("87654321")));
        EXPECT_TRUE(text.contains(QStringLiteral("ГРАФИК ОТПУСКОВ")));

        // A date field that holds no date says so and writes nothing.
        dialog.drawnUpEdit->setText(QStringLiteral("32.13.2012"));
        QFile::remove(pdf);
        gui::click(dialog.pdfButton);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(QStringLiteral("«32.13.2012» — не дата")));
        EXPECT_FALSE(QFile::exists(pdf));
        dialog.drawnUpEdit->setText(QStringLiteral("01.12.2012"));
        gui::click(dialog.closeButton);
    }
    // The next time, for the same workbook, the fields are those typed.
    SchedulePrintDialog again(s.source);
    printAnyway(again);
    EXPECT_EQ(again.organisationEdit->text(), QStringLiteral("АО «Проверка»"));
    EXPECT_EQ(again.okpoEdit->text(), QStringLiteral("87654321"));
    EXPECT_EQ(again.drawnUpEdit->text(), QStringLiteral("01.12.2012"));
}

TEST(SchedulePrintDialog, AnEmptyHeaderIsNotRememberedOverTheWorkbooks)
{
    gui::clearSettings();
    LoadedSample s = sample(QDate(2012, 12, 1));
    PrintSource unreadable = s.source;
    unreadable.workbookBytes = QByteArrayLiteral("not a workbook");
    QStringList errors;
    {
        SchedulePrintDialog dialog(unreadable);
        dialog.showError = [&](const QString &message) { errors.append(message); };
        printAnyway(dialog);
        EXPECT_TRUE(dialog.organisationEdit->text().isEmpty());
        gui::click(dialog.closeButton);
    }
    {
        SchedulePrintDialog dialog(s.source);
        printAnyway(dialog);
        EXPECT_FALSE(dialog.organisationEdit->text().isEmpty());
        EXPECT_FALSE(dialog.approverNameEdit->text().isEmpty());
        dialog.okpoEdit->setText(QStringLiteral("87654321"));
        gui::click(dialog.closeButton);
    }
    {
        // Emptied by hand, the fields typed before stay remembered.
        SchedulePrintDialog dialog(unreadable);
        dialog.showError = [&](const QString &message) { errors.append(message); };
        printAnyway(dialog);
        EXPECT_EQ(dialog.okpoEdit->text(), QStringLiteral("87654321"));
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            edit->clear();
        gui::click(dialog.closeButton);
    }
    SchedulePrintDialog again(s.source);
    printAnyway(again);
    EXPECT_EQ(again.okpoEdit->text(), QStringLiteral("87654321"));
}

TEST(SchedulePrintDialog, ClosedWithADateThatIsNoneKeepsTheOtherFieldsAsTyped)
{
    gui::clearSettings();
    const LoadedSample s = sample(QDate(2012, 12, 1));
    {
        SchedulePrintDialog dialog(s.source);
        dialog.organisationEdit->setText(QStringLiteral("АО «Первое»"));
        dialog.drawnUpEdit->setText(QStringLiteral("01.12.2012"));
        gui::click(dialog.closeButton);
    }
    {
        SchedulePrintDialog dialog(s.source);
        QStringList errors;
        dialog.showError = [&](const QString &message) { errors.append(message); };
        dialog.organisationEdit->setText(QStringLiteral("АО «Второе»"));
        dialog.okpoEdit->setText(QStringLiteral("12345678"));
        dialog.drawnUpEdit->setText(QStringLiteral("32.13.2012"));
        gui::click(dialog.closeButton);
        EXPECT_TRUE(errors.isEmpty()) << "closing asks nothing: " << errors.join('\n').toStdString();
    }
    SchedulePrintDialog again(s.source);
    EXPECT_EQ(again.organisationEdit->text(), QStringLiteral("АО «Второе»"));
    EXPECT_EQ(again.okpoEdit->text(), QStringLiteral("12345678"));
    EXPECT_EQ(again.drawnUpEdit->text(), QStringLiteral("01.12.2012")) << "the date remembered before";
}

TEST(PrintDialogs, AWorkbookWhoseTextsCannotBeReadAgainIsSaidOnceTheDialogShows)
{
    gui::clearSettings();
    LoadedSample s = sample(QDate(2027, 4, 20));
    s.source.workbookBytes = QByteArrayLiteral("not a workbook");
    const struct {
        const char *dialog;
        std::function<std::unique_ptr<PrintDialog>()> open;
    } dialogs[] = {
        {"T-7", [&] { return std::make_unique<SchedulePrintDialog>(s.source); }},
        {"notices", [&] { return std::make_unique<NoticesDialog>(s.source); }},
    };
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.dialog);
        const std::unique_ptr<PrintDialog> dialog = d.open();
        QStringList errors;
        dialog->showError = [&](const QString &message) { errors.append(message); };
        EXPECT_TRUE(errors.isEmpty()) << "nothing before it shows";
        for (int shown = 0; shown < 2; ++shown) {
            dialog->show();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            dialog->hide();
        }
        ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
        EXPECT_TRUE(errors.first().contains(QStringLiteral("не удалось прочитать"))) << errors.first().toStdString();
        // The sample's line without a day count holds the outputs back until the user prints anyway.
        printAnyway(*dialog);
        EXPECT_TRUE(dialog->pdfButton->isEnabled()) << "the dialog works on all the same";
    }
}

TEST(SchedulePrintDialog, ThePreviewPaintsTheSamePages)
{
    gui::clearSettings();
    const LoadedSample s = sample(QDate(2012, 12, 1));
    SchedulePrintDialog dialog(s.source);
    printAnyway(dialog);
    int pages = -1;
    // The preview is modal: it is looked at and closed from the event loop it runs.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(widget);
            if (preview == nullptr || !preview->isVisible())
                continue;
            if (auto *view = preview->findChild<QPrintPreviewWidget *>())
                pages = view->pageCount();
            preview->reject();
            watcher.stop();
        }
    });
    watcher.start(50);
    gui::click(dialog.previewButton);
    // As many pages as the PDF of the same document has.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    dialog.choosePdfFile = [&](const QString &) { return pdf; };
    gui::click(dialog.pdfButton);
    QStringList pdfPages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pdfPages.isEmpty() && pdfPages.last().trimmed().isEmpty())
        pdfPages.removeLast();
    EXPECT_GT(pages, 0);
    EXPECT_EQ(pages, pdfPages.size());
}

TEST(SchedulePrintDialog, TheShownWorksheetOnly)
{
    gui::clearSettings();
    LoadedSample s = sample(QDate(2012, 12, 1));
    ASSERT_GE(s.source.sheets.size(), size_t(2));
    s.source.shownSheetIndex = s.source.sheets.at(1).sheetIndex;
    const QString shown = firstWorksheetsDepartments(s.source.schedule, s.source.shownSheetIndex);
    const QString other = firstWorksheetsDepartments(s.source.schedule, s.source.sheets.at(0).sheetIndex);

    SchedulePrintDialog dialog(s.source);

    printAnyway(dialog);
    EXPECT_TRUE(dialog.shownSheetButton->text().contains(shown));
    const QString allRows = dialog.rowCountLabel->text();
    gui::click(dialog.shownSheetButton);
    EXPECT_TRUE(dialog.shownSheetButton->isChecked());
    EXPECT_NE(dialog.rowCountLabel->text(), allRows);
    const T7Document document = dialog.document();
    ASSERT_FALSE(document.rows.isEmpty());
    for (const VacationEntry &row : document.rows)
        EXPECT_EQ(row.department, shown);
    EXPECT_NE(shown, other);
}

// Neither dialog writes its PDF over the workbook it prints from, nor over its working copy, under
// whatever name they are chosen: each says so once, and the file stays as it was.
TEST(PrintDialogs, APdfChosenOverTheWorkbookIsRefusedAndTheWorkbookKept)
{
    gui::clearSettings();
    LoadedSample s = sample(QDate(2027, 4, 20));
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("график.xls"));
    const QString copy = dir.filePath(QStringLiteral("работа.xls"));
    ASSERT_TRUE(QFile::copy(s.source.workbookPath, workbook));
    ASSERT_TRUE(QFile::copy(s.source.workbookPath, copy));
    ASSERT_TRUE(QFile::link(workbook, dir.filePath(QStringLiteral("ссылка.pdf"))));
    s.source.workbookPath = workbook;
    s.source.workbookFiles = {workbook, copy};
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytesOf(workbook);

    const struct {
        const char *dialog;
        std::function<std::unique_ptr<PrintDialog>()> open;
    } dialogs[] = {
        {"T-7",
         [&]() -> std::unique_ptr<PrintDialog> {
             auto dialog = std::make_unique<SchedulePrintDialog>(s.source);
             printAnyway(*dialog);
             return dialog;
         }},
        {"notices",
         [&]() -> std::unique_ptr<PrintDialog> {
             auto dialog = std::make_unique<NoticesDialog>(s.source);
             printAnyway(*dialog);
             return dialog;
         }},
    };
    for (const auto &d : dialogs) {
        for (const QString &target : {workbook, copy, dir.filePath(QStringLiteral("ссылка.pdf"))}) {
            SCOPED_TRACE(std::string(d.dialog) + " over " + target.toStdString());
            const std::unique_ptr<PrintDialog> dialog = d.open();
            ASSERT_TRUE(dialog->pdfButton->isEnabled());
            QStringList errors;
            dialog->showError = [&](const QString &message) { errors.append(message); };
            dialog->choosePdfFile = [&](const QString &) { return target; };
            gui::click(dialog->pdfButton);
            EXPECT_EQ(errors.size(), 1);
            EXPECT_EQ(bytesOf(workbook), before);
            EXPECT_EQ(bytesOf(copy), before);
        }
    }
}

TEST(NoticesDialog, TheSpansVacationsWithTheLateOnesMarked)
{
    gui::clearSettings();
    const QDate today(2027, 4, 20);
    const LoadedSample s = sample(today);
    NoticesDialog dialog(s.source);
    printAnyway(dialog);
    EXPECT_EQ(dialog.fromEdit->date(), today);
    EXPECT_EQ(dialog.toEdit->date(), today.addMonths(2));

    // What the list should hold, from the schedule's rows themselves.
    int expected = 0;
    int expectedLate = 0;
    for (const QString &line : RecordLine::linesOf(s.source.schedule)) {
        if (RecordLine::isHeaderLine(line) || fieldOf(line, Field::FullName).trimmed().isEmpty())
            continue;
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
            QDate start;
            if (tryParseDate(fieldOf(line, Field::period(k)).left(10), start) && start >= today
                && start <= today.addMonths(2)) {
                ++expected;
                if (start.addDays(-14) < today)
                    ++expectedLate;
            }
        }
    }
    ASSERT_GT(expected, 0);
    ASSERT_GT(expectedLate, 0);
    EXPECT_EQ(dialog.noticeList->topLevelItemCount(), expected);
    int late = 0;
    for (int i = 0; i < dialog.noticeList->topLevelItemCount(); ++i)
        late += dialog.noticeList->topLevelItem(i)->text(0).contains(QStringLiteral("просрочено")) ? 1 : 0;
    EXPECT_EQ(late, expectedLate);
    EXPECT_TRUE(dialog.summaryLabel->text().contains(QString::number(expectedLate)));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notices.pdf"));
    dialog.choosePdfFile = [&](const QString &) { return pdf; };
    dialog.showError = [](const QString &message) { ADD_FAILURE() << message.toStdString(); };
    gui::click(dialog.pdfButton);
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    EXPECT_EQ(pages.size(), expected);

    // A span without vacations leaves nothing to print.
    dialog.fromEdit->setDate(QDate(2011, 1, 1));
    dialog.toEdit->setDate(QDate(2011, 1, 31));
    EXPECT_EQ(dialog.noticeList->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.pdfButton->isEnabled());
}

// Each notice names its own worksheet's schedule; the number typed stands only for «Склад», whose
// heading names none.
TEST(NoticesDialog, ItsScheduleNumberStandsOnlyForAWorksheetWithoutOne)
{
    gui::clearSettings();
    gui::app();
    QTemporaryDir dir;
    const LoadResult loaded = loadWorkbook(department_workbook::write(dir.path()));
    PrintSource source;
    source.schedule = loaded.schedule;
    source.sheets = loaded.sheets;
    source.workbookPath = loaded.sourcePath;
    source.workbookBytes = loaded.source.bytes;
    source.planningYear = 2027;
    source.calendar = &sampleCalendar();
    source.today = QDate(2027, 2, 1);
    NoticesDialog dialog(source);
    printAnyway(dialog);
    dialog.show();
    dialog.fromEdit->setDate(QDate(2027, 3, 1));
    dialog.toEdit->setDate(QDate(2027, 3, 31));
    ASSERT_EQ(dialog.noticeList->topLevelItemCount(), 3);
    EXPECT_TRUE(dialog.scheduleNumberEdit->text().isEmpty());
    gui::click(dialog.scheduleNumberEdit);
    gui::type(dialog.scheduleNumberEdit, QStringLiteral("77"));
    ASSERT_EQ(dialog.scheduleNumberEdit->text(), QStringLiteral("77"));

    const QString pdf = dir.filePath(QStringLiteral("notices.pdf"));
    dialog.choosePdfFile = [&](const QString &) { return pdf; };
    dialog.showError = [](const QString &message) { ADD_FAILURE() << message.toStdString(); };
    gui::click(dialog.pdfButton);
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), 3);
    for (const QString &text : pages) {
        const QString page = text.simplified();
        const QString number = page.contains(QStringLiteral("Сидоров")) ? QStringLiteral("77")
                               : page.contains(QStringLiteral("Орлов")) ? QStringLiteral("21")
                                                                        : QStringLiteral("23");
        EXPECT_TRUE(page.contains(QStringLiteral("согласно графику отпусков № %1 от 10.12.2026").arg(number)))
            << page.toStdString();
    }
}

// The progress dialog of a PDF being written, worked from the event loop it lets run: «Отмена»
// clicked as soon as it shows.
struct CancelWhenShown {
    QTimer hand;
    bool shown = false;
    CancelWhenShown()
    {
        QObject::connect(&hand, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() != QLatin1String("documentProgress") || !widget->isVisible() || shown)
                    continue;
                shown = true;
                gui::click(gui::control<QPushButton>(widget, "cancelDocumentButton"));
            }
        });
        hand.start(0);
    }
};

TEST(PrintDialogs, APdfCancelledFromItsProgressLeavesNothing)
{
    gui::clearSettings();
    const LoadedSample s = sample(QDate(2027, 1, 10));
    SchedulePrintDialog schedule(s.source);
    printAnyway(schedule);
    NoticesDialog notices(s.source);
    printAnyway(notices);
    notices.fromEdit->setDate(QDate(2027, 1, 1));
    notices.toEdit->setDate(QDate(2027, 12, 31));
    struct Case {
        const char *name;
        QDialog *dialog;
        QPushButton *pdfButton;
        int *delay;
        std::function<QString(const QString &)> *choose;
        std::function<void(const QString &)> *showError;
    };
    const Case cases[] = {
        {"the T-7", &schedule, schedule.pdfButton, &schedule.progressDelayMs, &schedule.choosePdfFile,
         &schedule.showError},
        {"the notices", &notices, notices.pdfButton, &notices.progressDelayMs, &notices.choosePdfFile,
         &notices.showError},
    };
    for (const Case &c : cases) {
        for (const bool fileBefore : {false, true}) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("документ.pdf"));
            if (fileBefore) {
                QFile file(pdf);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("last week's");
            }
            *c.delay = 0;
            *c.choose = [&](const QString &) { return pdf; };
            QStringList errors;
            *c.showError = [&](const QString &message) { errors.append(message); };
            c.dialog->show();
            CancelWhenShown hand;
            gui::click(c.pdfButton);
            EXPECT_TRUE(hand.shown) << c.name;
            EXPECT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join('\n').toStdString();
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), fileBefore ? 1 : 0) << c.name;
            if (fileBefore) {
                QFile file(pdf);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), QByteArray("last week's")) << c.name;
            }
            // Once more without a hand on «Отмена»: the whole document.
            hand.hand.stop();
            gui::click(c.pdfButton);
            EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("2027"))) << c.name;
            c.dialog->hide();
        }
    }
}

struct Seen {
    QString organisation;
    QString approverName;
    int noticeRows = -1;
    QDate from;
};

// Chooses entry of the list page's print menu and notes what the dialog it opens shows.
Seen openFromPrintMenu(gui::Window &window, int entry)
{
    Seen seen;
    bool chosen = false;
    bool closed = false;
    // The menu and the dialog are modal: they are worked from the event loops they run.
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *menu = qobject_cast<QMenu *>(widget); menu && !chosen) {
                chosen = true;
                // Clicked once this handler has returned: the dialog the entry opens runs its
                // own loop, in which this timer has to fire again.
                QTimer::singleShot(0, menu, [menu, entry] {
                    gui::click(menu, menu->actionGeometry(menu->actions().at(entry)).center());
                });
                return;
            }
            if (auto *dialog = qobject_cast<SchedulePrintDialog *>(widget)) {
                seen.organisation = dialog->organisationEdit->text();
                seen.approverName = dialog->approverNameEdit->text();
                closed = true;
                gui::click(dialog->closeButton);
                return;
            }
            if (auto *dialog = qobject_cast<NoticesDialog *>(widget)) {
                seen.noticeRows = dialog->noticeList->topLevelItemCount();
                seen.from = dialog->fromEdit->date();
                closed = true;
                gui::click(dialog->closeButton);
                return;
            }
        }
    });
    hand.start(50);
    gui::click(ListPageObject(window).printButton());
    EXPECT_TRUE(gui::waitUntil([&] { return closed; }, 20000)) << "entry " << entry;
    return seen;
}

TEST(ListPagePrint, TheButtonsMenuOpensTheDialogsOverTheLoadedSchedule)
{
    gui::Window window(true, false, QDate(2027, 1, 10));
    EXPECT_FALSE(gui::shown(ListPageObject(window).printButton()));
    window.load(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls"));
    ASSERT_TRUE(gui::waitUntil([&] { return gui::shown(ListPageObject(window).printButton()); }));

    // The organisation comes from the sample's first heading row.
    EXPECT_FALSE(openFromPrintMenu(window, 0).organisation.isEmpty());
    // The window's clock says what "the next two months" are.
    const Seen notices = openFromPrintMenu(window, 1);
    EXPECT_EQ(notices.from, QDate(2027, 1, 10));
    EXPECT_GT(notices.noticeRows, 0);
    EXPECT_TRUE(window.errors.isEmpty()) << window.errors.join('\n').toStdString();
}

TEST(ListPagePrint, AFailedOpenLeavesTheShownWorkbooksHeaderToPrint)
{
    gui::Window window(true, false, QDate(2027, 1, 10));
    window.load(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls"));
    ASSERT_TRUE(gui::waitUntil([&] { return gui::shown(ListPageObject(window).printButton()); }));
    // A workbook cut short: its load fails after the working copy of the shown one is gone.
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("обрезан.xlsx"));
    {
        QFile whole(QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile part(cut);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(whole.read(whole.size() / 2));
    }
    window.load(cut);
    ASSERT_EQ(window.errors.size(), 1);
    ASSERT_TRUE(gui::shown(ListPageObject(window).printButton()));

    const Seen t7 = openFromPrintMenu(window, 0);
    EXPECT_FALSE(t7.organisation.isEmpty());
    EXPECT_FALSE(t7.approverName.isEmpty());
    // And so it is the next time too.
    EXPECT_EQ(openFromPrintMenu(window, 0).organisation, t7.organisation);
}

// The sample's Мельникова has a start and no day count: the T-7 and the notices would print her
// line wrong, so both dialogs name it and keep their ways out closed until the officer prints anyway.
TEST(PrintDialogs, ALineThatSpoilsTheDocumentIsListedAndKeepsItUnprintedUnlessPrintedAnyway)
{
    gui::clearSettings();
    const LoadedSample s = sample(QDate(2027, 1, 10));
    const struct {
        const char *dialog;
        std::function<std::unique_ptr<PrintDialog>()> open;
    } dialogs[] = {
        {"T-7", [&]() -> std::unique_ptr<PrintDialog> { return std::make_unique<SchedulePrintDialog>(s.source); }},
        {"notices", [&]() -> std::unique_ptr<PrintDialog> { return std::make_unique<NoticesDialog>(s.source); }},
    };
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.dialog);
        const std::unique_ptr<PrintDialog> dialog = d.open();
        dialog->show();
        ASSERT_TRUE(gui::shown(dialog->spoilingLines));
        auto *lines = gui::control<QListWidget>(dialog.get(), "spoilingLinesList");
        ASSERT_EQ(lines->count(), 1);
        // In the rule's words, as "Проверка" says it; the code is for the command line.
        EXPECT_EQ(lines->item(0)->text(),
                  QStringLiteral("Администрация, строка 9, Мельникова Ольга Андреевна: не указано число дней"));
        for (QPushButton *output : {dialog->previewButton, dialog->printButton, dialog->pdfButton})
            EXPECT_FALSE(output->isEnabled());
        EXPECT_TRUE(dialog->closeButton->isEnabled());
        gui::click(gui::control<QCheckBox>(dialog.get(), "printAnywayBox"));
        EXPECT_TRUE(dialog->pdfButton->isEnabled()) << "printed anyway";
        EXPECT_TRUE(dialog->previewButton->isEnabled());
        dialog->hide();
    }
}

// "Go to the line" closes the dialog and opens the line's card, whose "Список" is the list again.
TEST(ListPagePrint, GoToTheLineOpensItsCard)
{
    gui::Window window(true, false, QDate(2027, 1, 10));
    window.load(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls"));
    ASSERT_TRUE(gui::waitUntil([&] { return gui::shown(ListPageObject(window).printButton()); }));
    ListPageObject(window).chooseYear(2027);
    bool chosen = false;
    bool went = false;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *menu = qobject_cast<QMenu *>(widget); menu && !chosen) {
                chosen = true;
                QTimer::singleShot(0, menu,
                                   [menu] { gui::click(menu, menu->actionGeometry(menu->actions().at(0)).center()); });
                return;
            }
            if (auto *dialog = qobject_cast<SchedulePrintDialog *>(widget); dialog && !went) {
                went = true;
                gui::click(gui::control<QPushButton>(dialog, "goToLineButton"));
                return;
            }
        }
    });
    hand.start(50);
    gui::click(ListPageObject(window).printButton());
    ASSERT_TRUE(gui::waitUntil([&] { return went && WindowObject(window.w.get()).shownPage() == "cardPage"; }, 20000));
    hand.stop();
    const CardPage *card = gui::control<CardPage>(window.w.get(), "cardPage");
    EXPECT_EQ(window->session().storedRow(card->row()).fullName, QStringLiteral("Мельникова Ольга Андреевна"));
    gui::click(gui::control<QToolButton>(card, "backToListButton"));
    EXPECT_EQ(WindowObject(window.w.get()).shownPage(), "listPage");
}

} // namespace

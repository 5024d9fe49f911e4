// What `otpusk` does with arguments that are no subcommand: one FILE starts the window, more than
// that is a usage error naming the subcommands, and a window without a display says it needs one
// and fails, whatever the session gives it, instead of aborting in Qt's platform plugin.
#include "support/program_language.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process and judges it by its exit code and standard error.
// withoutDisplay builds the child's environment, otpusk runs the child in it and turns its end
// into an Outcome, and the first two tests compare that in English and in Russian. A usage error
// must give 2 and a window without a display 1, so neither can pass for the other. The last test
// drives its own QProcess, because there the window is meant to keep running, which otpusk would
// report as a run that did not end.
const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
// Compared word for word, order and separators included, in both the usage error and the message
// about the display. A subcommand added to the program's list has to be added here at the same
// place.
const QString subcommands =
    QStringLiteral("calendar, period, cells, records, recalc, save, check, t7, notices, import, export, history");

struct Outcome {
    int exitCode = -1; // -1: did not end in time; -2: ended by a signal (an abort)
    QString err;
};

Outcome otpusk(const QStringList &args, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    Outcome run;
    // Also false when the program could not be started, so that case gives -1 too, with err left
    // empty.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit status is asked first because QProcess gives no meaningful exit code for a process
    // that crashed.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The tester's session without any display, and with one that names a display no one serves.
QProcessEnvironment withoutDisplay(const QString &language, const QString &display = QString())
{
    QProcessEnvironment environment = program_language::in(language);
    // QT_QPA_PLATFORM has to go as well: an inherited "offscreen" would let the window start with
    // no display at all.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

TEST(CliStart, AWordThatIsNoSubcommandIsAUsageErrorNamingTheSubcommands)
{
    const struct {
        const char *name;
        QStringList args;
        QString word;
    } cases[] = {
        {"a subcommand the program does not have", {"merge", "a.xls", "b.xls"}, "merge"},
        {"a mistyped one", {"recods", sample}, "recods"},
        {"a workbook and more", {sample, sample}, sample},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No display is needed to say so.
        const Outcome english = otpusk(c.args, withoutDisplay(program_language::English));
        EXPECT_EQ(english.exitCode, 2);
        // The whole of standard error is compared, so one extra line from Qt would fail this. The
        // arg call with two strings fills both places in one pass, so a percent sign in the word
        // is not taken for a place to fill.
        EXPECT_EQ(english.err, QStringLiteral("'%1' is not a subcommand; usage: otpusk [FILE] or otpusk SUBCOMMAND "
                                              "ARGUMENTS, the subcommands being %2\n")
                                   .arg(c.word, subcommands));
        const Outcome russian = otpusk(c.args, withoutDisplay(program_language::Russian));
        EXPECT_EQ(russian.exitCode, 2);
        EXPECT_TRUE(russian.err.startsWith(QStringLiteral("«%1» — не подкоманда").arg(c.word)))
            << russian.err.toStdString();
        EXPECT_TRUE(russian.err.endsWith(subcommands + QLatin1Char('\n'))) << russian.err.toStdString();
    }
}

TEST(CliStart, TheWindowWithoutADisplaySaysItNeedsOneAndFails)
{
    const struct {
        const char *name;
        QStringList args;
        QString display;
        QString english;
        QString russian;
    } cases[] = {
        {"no display at all", {}, {}, "The window needs a display, and there is none", "Окну нужен дисплей, а его нет"},
        {"no display, a workbook to open",
         {sample},
         {},
         "The window needs a display, and there is none",
         "Окну нужен дисплей, а его нет"},
        {"a display no one serves",
         {sample},
         ":4711",
         "The window needs a display, and the one named cannot be "
         "reached (DISPLAY=:4711)",
         "Окну нужен дисплей, а указанный недоступен (DISPLAY=:4711)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome english = otpusk(c.args, withoutDisplay(program_language::English, c.display));
        EXPECT_EQ(english.exitCode, 1);
        // Only a part is looked for, which leaves room for other output before it; the list of
        // subcommands must still come last.
        EXPECT_TRUE(english.err.contains(c.english)) << english.err.toStdString();
        EXPECT_TRUE(english.err.endsWith(QStringLiteral("The subcommands run without one: %1\n").arg(subcommands)))
            << english.err.toStdString();
        const Outcome russian = otpusk(c.args, withoutDisplay(program_language::Russian, c.display));
        EXPECT_EQ(russian.exitCode, 1);
        EXPECT_TRUE(russian.err.contains(c.russian)) << russian.err.toStdString();
    }
}

TEST(CliStart, APlatformWithoutDisplayStillStartsTheWindowOnAWorkbook)
{
    // offscreen (with options, as Qt takes them) needs no display: the window starts and runs.
    for (const char *platform : {"offscreen", "offscreen:fontengine=freetype", "xcb;offscreen"}) {
        SCOPED_TRACE(platform);
        QTemporaryDir home;
        QProcessEnvironment environment = withoutDisplay(program_language::English);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        // HOME and the two XDG folders point into the temporary folder, so that the window does
        // not use the tester's own settings and data through them.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(QStringLiteral(OTPUSK_BINARY), {sample});
        ASSERT_TRUE(window.waitForStarted(10000));
        // Running out of time is the success here: the window must still be alive after 1.5
        // seconds.
        EXPECT_FALSE(window.waitForFinished(1500)) << window.readAllStandardError().toStdString();
        window.terminate();
        // Asked to end first and killed only if it has not ended within 5 seconds. How it ends is
        // not checked.
        if (!window.waitForFinished(5000))
            window.kill();
        window.waitForFinished(5000);
    }
}

} // namespace

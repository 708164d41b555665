// The older programs' log in their windows: a log that cannot be opened ends
// the process after one box, one that cannot be written completely is an
// error of the calculation, and approxbench's trace keeps Qt's messages out.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <QDir>
#include <gtest/gtest.h>

#include "errors/file_errors.h"
#include "log/calculation_log.h"
#include "testing/modal_boxes.h"
#include "testing/work_dir.h"
#include "window/older_log.h"

namespace {

// The older programs end with status 1 after their box when the log cannot
// be opened. In the child process a watcher closes the box, and at exit the
// boxes it saw are written to the original standard error for the parent.
void reportBoxesAtExit()
{
    static ModalBoxWatcher watcher;
    static const int keptError = dup(2);
    std::atexit([] {
        std::string seen;
        for (const BoxRecord& b : watcher.boxes())
            seen += "[" + b.title.toStdString() + "|" + b.text.toStdString() + "]\n";
        const ssize_t n = write(keptError, seen.data(), seen.size());
        (void)n;
    });
}

void writeOdebenchLogInAnUnwritableDirectory()
{
    UnwritableWorkingDirectory unwritable;
    reportBoxesAtExit();
    const double values[] = {1, 2};
    LogName name;
    composeLogFileName(name, "result-");
    writeLogOrExit(name, values, 2);
}

void openApproxbenchLogInAnUnwritableDirectory()
{
    UnwritableWorkingDirectory unwritable;
    reportBoxesAtExit();
    openLog();
}

// Exits with 0 when the log holds the trace line and not Qt's message.
void traceBesideAQtMessage()
{
    openLog();
    std::fprintf(stderr, "trace line\n");
    qWarning("a message of Qt's own");
    std::fflush(stderr);
    const QStringList logs = QDir().entryList(QStringList(QStringLiteral("log-*.txt")));
    const std::string log = logs.size() == 1 ? readFile(logs[0].toStdString()) : std::string();
    std::exit(log == "trace line\n" ? 0 : 3);
}

TEST(OlderLogDeathTest, OdebenchWriteLogEndsWithStatusOneAfterItsBox)
{
    EXPECT_EXIT(writeOdebenchLogInAnUnwritableDirectory(), ::testing::ExitedWithCode(1),
                "\\[Ошибка\\|Не удалось открыть файл result-[A-Za-z0-9-]+\\.txt на запись\\.\\]");
}

TEST(OlderLogDeathTest, ApproxbenchOpenLogEndsWithStatusOneAfterItsBox)
{
    EXPECT_EXIT(openApproxbenchLogInAnUnwritableDirectory(), ::testing::ExitedWithCode(1),
                "\\[Ошибка\\|Не удалось открыть файл log-[A-Za-z0-9-]+\\.txt на запись\\.\\]");
}

TEST(OpenLogDeathTest, KeepsQtsOwnMessagesOutOfTheLog)
{
    // In a child process, as standard error is redirected for good.
    EXPECT_EXIT(traceBesideAQtMessage(), ::testing::ExitedWithCode(0), "a message of Qt's own");
}

}  // namespace

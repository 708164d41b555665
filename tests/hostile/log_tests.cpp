// The log of the real window: a log that could not be written completely
// fails the calculation with one box and leaves no result; a window's log is
// its own, whoever else shares its name.

#include "widget.h"

#include "hostile.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>

#include <QPushButton>
#include <QTemporaryDir>

#include <fcntl.h>

#include "log/calculation_log.h"
#include "testing/work_dir.h"

namespace {

// The name a window takes where name is taken: "…-k.txt".
std::string suffixed(const std::string& name, int k)
{
    return name.substr(0, name.size() - 4) + "-" + std::to_string(k) + ".txt";
}

void writeFile(const std::string& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

class WindowLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory = std::make_unique<QTemporaryDir>(
            QString::fromStdString(testWorkDirectory()) + QStringLiteral("/log-XXXXXX"));
        ASSERT_TRUE(directory->isValid());
        ASSERT_EQ(chdir(directory->path().toLocal8Bit().constData()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(testWorkDirectory().c_str()), 0); }

    static bool trace() { return profile().traceOnStandardError; }
    // The file the window's calculations write to.
    static std::string logOf(Widget& w) { return profile().logFile(w); }

    // One press of "Расчет" with its log on a full device: for approxbench
    // standard error itself, for the others the window's own file replaced
    // by a link to /dev/full.
    static std::vector<BoxRecord> calculateOnAFullDevice(Widget& w)
    {
        auto* button = child<QPushButton>(w, "calcButton");
        if (!button)
            return {};
        if (!trace()) {
            const std::string log = logOf(w);
            EXPECT_EQ(std::remove(log.c_str()), 0);
            EXPECT_EQ(symlink("/dev/full", log.c_str()), 0);
            std::vector<BoxRecord> boxes = collectBoxes([button] { button->click(); });
            std::remove(log.c_str());
            return boxes;
        }
        std::fflush(stderr);
        const int kept = dup(STDERR_FILENO);
        const int full = open("/dev/full", O_WRONLY);
        EXPECT_GE(full, 0);
        dup2(full, STDERR_FILENO);
        close(full);
        std::vector<BoxRecord> boxes = collectBoxes([button] { button->click(); });
        dup2(kept, STDERR_FILENO);
        close(kept);
        return boxes;
    }

    std::unique_ptr<QTemporaryDir> directory;
};

TEST_F(WindowLog, ThatCannotBeWrittenCompletelyFailsWithOneBoxAndNoResult)
{
    const std::size_t setups = profile().setups.size();
    for (std::size_t k = 0; k < setups; ++k) {
        SCOPED_TRACE(profile().setups[k].name);
        Widget window;
        profile().setups[k].apply(window);
        const WindowState before = stateOf(window, "");
        // The first calculation creates the window's log; the full device
        // takes its place after that.
        ASSERT_TRUE(isSuccess(calculate(window).boxes));
        const std::string log = logOf(window);
        const std::vector<BoxRecord> boxes = calculateOnAFullDevice(window);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
        EXPECT_EQ(boxes[0].text, utf8("Не удалось записать файл ") + QString::fromStdString(log) +
                                     utf8(" полностью"));
        expectSameState(stateOf(window, ""), before);
        // The window goes on, with its own log.
        const Outcome again = calculate(window);
        EXPECT_TRUE(isSuccess(again.boxes));
        EXPECT_EQ(logOf(window), log);
        expectSameState(stateOf(window, again.log), freshState(k));
    }
}

// Two windows composed in the same second: the first to create its log keeps
// the plain name, the other takes "-2"; each later calculation overwrites
// only its own file.
TEST_F(WindowLog, TwoWindowsOfOneSecondHaveALogEach)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt in a folder of its own: a window of an attempt that
        // straddled a second must not take the next attempt's plain name.
        QTemporaryDir attemptDirectory(directory->path() + QStringLiteral("/attempt-XXXXXX"));
        ASSERT_TRUE(attemptDirectory.isValid());
        ASSERT_EQ(chdir(attemptDirectory.path().toLocal8Bit().constData()), 0);
        const std::time_t start = std::time(nullptr);
        Widget first;
        const std::string firstName = logOf(first);
        Widget second;
        const std::string secondName = logOf(second);
        if (std::time(nullptr) != start)
            continue;  // the two were composed in different seconds
        profile().setups[0].apply(first);
        profile().setups.back().apply(second);
        const Outcome one = calculate(first);
        const Outcome two = calculate(second);
        ASSERT_TRUE(isSuccess(one.boxes));
        ASSERT_TRUE(isSuccess(two.boxes));
        if (trace()) {
            // approxbench makes its log when its window is built.
            EXPECT_EQ(secondName, suffixed(firstName, 2));
            return;
        }
        EXPECT_EQ(firstName, secondName);
        EXPECT_EQ(logOf(first), firstName);
        EXPECT_EQ(logOf(second), suffixed(firstName, 2));
        EXPECT_EQ(readFile(logOf(first)), one.log);
        EXPECT_EQ(readFile(logOf(second)), two.log);
        EXPECT_FALSE(one.log.empty());
        const Outcome three = calculate(first);
        EXPECT_EQ(logOf(first), firstName);
        EXPECT_EQ(readFile(logOf(second)), two.log);
        return;
    }
    GTEST_SKIP() << "no two windows in one second";
}

// A file of the window's name that belongs to someone else is left alone.
TEST_F(WindowLog, ANameTakenByAnotherProgramsFileIsLeftAlone)
{
    const std::string other = "another program's log\n";
    if (trace()) {
        // Built with the window: take the names of this second and the next.
        const std::time_t now = std::time(nullptr);
        char names[2][kLogFileNameSize];
        for (int s = 0; s < 2; ++s) {
            composeLogFileName(names[s], "log-", now + s);
            writeFile(names[s], other);
        }
        Widget window;
        const std::string log = logOf(window);
        EXPECT_TRUE(log == suffixed(names[0], 2) || log == suffixed(names[1], 2)) << log;
        profile().setups[0].apply(window);
        auto* button = child<QPushButton>(window, "calcButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(isSuccess(collectBoxes([button] { button->click(); })));
        std::fflush(stderr);
        EXPECT_FALSE(readFile(log).empty());
        for (const char* name : names)
            EXPECT_EQ(readFile(name), other);
        return;
    }
    Widget window;
    const std::string name = logOf(window);
    writeFile(name, other);
    profile().setups[0].apply(window);
    for (int run = 0; run < 2; ++run) {
        const Outcome o = calculate(window);
        ASSERT_TRUE(isSuccess(o.boxes));
        EXPECT_EQ(logOf(window), suffixed(name, 2));
        EXPECT_FALSE(o.log.empty());
    }
    EXPECT_EQ(readFile(name), other);
}

}  // namespace

// The calculation log: its name, its rows, a file that cannot be opened or
// written completely, and a calculation without a log.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

#include "log/calculation_log.h"
#include "log/log_file.h"
#include "testing/work_dir.h"

namespace {

std::time_t utc(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}

class LogNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(LogNames, IsPrefixStampAndSuffixWithHyphens)
{
    char name[kLogFileNameSize];
    composeLogFileName(name, "result-", utc(2013, 3, 5, 14, 7, 9));
    EXPECT_STREQ(name, "result-Tue-Mar--5-14-07-09-2013.txt");  // a day below 10: two hyphens
    composeLogFileName(name, "log-", utc(2026, 12, 24, 3, 0, 59));
    EXPECT_STREQ(name, "log-Thu-Dec-24-03-00-59-2026.txt");
}

// The rows a LogFile writes, read back.
template <class Write>
std::string written(Write write)
{
    {
        LogFile log("row.txt");
        write(log);
        log.close();
    }
    return readFile("row.txt");
}

std::string rowText(const std::vector<double>& values)
{
    return written([&](LogFile& log) { log.writeRow(values); });
}

TEST(LogRows, AreValuesAsPercentLgSeparatedByOneSpace)
{
    EXPECT_EQ(rowText({}), "");
    EXPECT_EQ(rowText({0.5}), "0.5\n");
    EXPECT_EQ(rowText({1, -2.5, 1234567, 1e-5, 3.14159265, 0}),
              "1 -2.5 1.23457e+06 1e-05 3.14159 0\n");
    std::vector<double> many(2000, 0.125);
    std::string expected;
    for (std::size_t i = 0; i < many.size(); ++i)
        expected += i + 1 < many.size() ? "0.125 " : "0.125\n";
    EXPECT_EQ(rowText(many), expected);
}

// Far more than the buffer holds, with every kind of value: the file holds
// what "%lg%c" and "%lg " write, byte for byte.
TEST(LogRows, AreWhatPrintfWritesAcrossManyBuffers)
{
    std::mt19937_64 random(17);
    std::vector<double> values;
    for (int i = 0; i < 60000; ++i) {
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(i % 3 == 0 ? v : static_cast<double>(random() % 20001) / 7.0 - 1000);
    }
    for (double special : {0.0, -0.0, 1e300 * 1e300, -1e300 * 1e300, std::nan(""), 1e-320,
                           0.1, 999999.5, 1e16, 123456789.0})
        values.push_back(special);
    std::string row, ode;
    char text[64];
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::snprintf(text, sizeof text, "%lg%c", values[i], i + 1 < values.size() ? ' ' : '\n');
        row += text;
        std::snprintf(text, sizeof text, "%lg ", values[i]);
        ode += text;
    }
    ode += '\n';
    EXPECT_EQ(rowText(values), row);
    EXPECT_EQ(written([&](LogFile& log) { log.writeOdeRow(values.data(), values.size()); }), ode);
}

TEST(LogRows, OdebenchRowEndsEveryValueWithASpace)
{
    const double values[] = {1, 2.5};
    EXPECT_EQ(written([&](LogFile& log) {
                  log.writeOdeRow(values, 2);
                  log.writeOdeRow(values, 0);
              }),
              "1 2.5 \n\n");
}

// The row as far as its first bad value, that value and its separator
// included.
TEST(LogRows, UpToTheFirstBadValue)
{
    const double inf = 1e300 * 1e300;
    struct Case {
        std::vector<double> row;
        bool whole;
        const char* text;
    } cases[] = {
        {{1, 2, 3}, true, "1 2 3\n"},
        {{1, std::nan(""), 3}, false, "1 nan "},
        {{1, 2, -inf}, false, "1 2 -inf\n"},
        {{inf}, false, "inf\n"},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        bool whole = !c.whole;
        EXPECT_EQ(written([&](LogFile& log) {
                      whole = log.writeRowUpToBadValue(c.row.data(), c.row.size());
                  }),
                  c.text);
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

TEST(LogFiles, AreTruncatedByEachCalculation)
{
    {
        LogFile log("calc.txt");
        log.writeRow({1, 2, 3});
        log.writeRow({4, 5, 6});
    }
    EXPECT_EQ(readFile("calc.txt"), "1 2 3\n4 5 6\n");
    {
        LogFile log("calc.txt");
        log.writeRow({7});
    }
    EXPECT_EQ(readFile("calc.txt"), "7\n");
}

TEST(LogFiles, WithoutAFileWriteNothing)
{
    const QStringList before = QDir().entryList(QDir::Files);
    LogFile none;
    EXPECT_FALSE(none.isOpen());
    const double values[] = {1, std::nan("")};
    none.writeRow(values, 2);
    none.writeOdeRow(values, 2);
    EXPECT_FALSE(none.writeRowUpToBadValue(values, 2));  // the check stays
    none.lineEnd();
    none.close();
    EXPECT_EQ(QDir().entryList(QDir::Files), before);
}

TEST(LogFiles, ThatCannotBeOpenedRaiseCannotOpenFile)
{
    UnwritableWorkingDirectory unwritable;
    try {
        LogFile log("result-Thu-Dec-24-03-00-59-2026.txt");
        FAIL() << "opened";
    } catch (const CannotOpenFile& e) {
        EXPECT_STREQ(e.message(),
                     "Не удалось открыть файл result-Thu-Dec-24-03-00-59-2026.txt на запись");
    }
}

// A full device takes nothing: the failure comes at the write that fills the
// buffer or at the close, whichever is first, and names the file.
TEST(LogFiles, ThatCannotBeWrittenCompletelyRaiseCannotWriteFile)
{
    ASSERT_EQ(symlink("/dev/full", "full.txt"), 0);
    for (std::size_t count : {std::size_t{1}, std::size_t{100000}}) {
        try {
            LogFile log("full.txt");
            const std::vector<double> row(count, 0.25);
            log.writeRow(row);
            log.close();
            FAIL() << "written";
        } catch (const CannotWriteFile& e) {
            EXPECT_STREQ(e.message(), "Не удалось записать файл full.txt полностью");
        }
    }
    std::remove("full.txt");
}

TEST(LogFiles, MoveWithTheirRows)
{
    {
        LogFile first("moved.txt");
        first.writeRow({1, 2});
        LogFile second(std::move(first));
        second.writeRow({3});
        first.writeRow({9});  // moved from: nothing
    }
    EXPECT_EQ(readFile("moved.txt"), "1 2\n3\n");
}

// A window's name: the first calculation creates the file exclusively and
// takes a suffix where the name is taken; later ones overwrite its own file.
TEST_F(LogNames, TakeTheFirstFreeSuffixAndKeepIt)
{
    std::remove("result-Tue-Mar--5-14-07-09-2013.txt");
    {
        std::FILE* other = std::fopen("result-Tue-Mar--5-14-07-09-2013.txt", "w");
        std::fputs("another program's\n", other);
        std::fclose(other);
    }
    ASSERT_EQ(symlink("nowhere", "result-Tue-Mar--5-14-07-09-2013-2.txt"), 0);
    LogName first, second;
    first.compose("result-", utc(2013, 3, 5, 14, 7, 9));
    second.compose("result-", utc(2013, 3, 5, 14, 7, 9));
    EXPECT_STREQ(first.c_str(), "result-Tue-Mar--5-14-07-09-2013.txt");
    {
        LogFile log(first);
        log.writeRow({1});
    }
    EXPECT_STREQ(first.c_str(), "result-Tue-Mar--5-14-07-09-2013-3.txt");
    {
        LogFile log(second);
        log.writeRow({2});
    }
    EXPECT_STREQ(second.c_str(), "result-Tue-Mar--5-14-07-09-2013-4.txt");
    {
        LogFile log(first);
        log.writeRow({3});
    }
    EXPECT_STREQ(first.c_str(), "result-Tue-Mar--5-14-07-09-2013-3.txt");
    EXPECT_EQ(readFile("result-Tue-Mar--5-14-07-09-2013.txt"), "another program's\n");
    EXPECT_EQ(readFile("result-Tue-Mar--5-14-07-09-2013-3.txt"), "3\n");
    EXPECT_EQ(readFile("result-Tue-Mar--5-14-07-09-2013-4.txt"), "2\n");
    for (const char* f : {"", "-2", "-3", "-4"})
        std::remove((std::string("result-Tue-Mar--5-14-07-09-2013") + f + ".txt").c_str());
}

TEST_F(LogNames, ThatCannotBeCreatedNameTheFile)
{
    LogName name;
    name.compose("result-", utc(2013, 3, 5, 14, 7, 9));
    UnwritableWorkingDirectory unwritable;
    try {
        LogFile log(name);
        FAIL() << "opened";
    } catch (const CannotOpenFile& e) {
        EXPECT_STREQ(e.message(),
                     "Не удалось открыть файл result-Tue-Mar--5-14-07-09-2013.txt на запись");
    }
}

}  // namespace

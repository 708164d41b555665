// The calculation log: its name, its rows, and a file that cannot be opened.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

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

class LogName : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(LogName, IsPrefixStampAndSuffixWithHyphens)
{
    char name[kLogFileNameSize];
    composeLogFileName(name, "result-", utc(2013, 3, 5, 14, 7, 9));
    EXPECT_STREQ(name, "result-Tue-Mar--5-14-07-09-2013.txt");  // a day below 10: two hyphens
    composeLogFileName(name, "log-", utc(2026, 12, 24, 3, 0, 59));
    EXPECT_STREQ(name, "log-Thu-Dec-24-03-00-59-2026.txt");
}

std::string rowText(const std::vector<double>& values)
{
    const char* path = "row.txt";
    std::FILE* f = std::fopen(path, "w");
    writeRow(values, f);
    std::fclose(f);
    return readFile(path);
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

TEST(LogRows, OdebenchRowEndsEveryValueWithASpace)
{
    std::FILE* f = std::fopen("ode.txt", "w");
    const double values[] = {1, 2.5};
    writeOdeRow(values, 2, f);
    writeOdeRow(values, 0, f);
    std::fclose(f);
    EXPECT_EQ(readFile("ode.txt"), "1 2.5 \n\n");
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

}  // namespace

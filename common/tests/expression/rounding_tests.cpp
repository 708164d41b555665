// The six-digit rounding of arguments and the "%lg" text of numbers must be
// exactly what printf and strtod give, bit for bit.

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/number_format.h"

namespace {

std::string printfText(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lg", v);
    return buf;
}

double textualRounding(double v) { return std::strtod(printfText(v).c_str(), nullptr); }

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<double> boundaryValues()
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1234565,
                                  0.1234575,
                                  9.999995,
                                  9.9999949999,
                                  99999.95,
                                  999999.5,
                                  1000000,
                                  1234565,
                                  1234575,
                                  10.03125,
                                  0.15625,
                                  1e-5,
                                  1e-4,
                                  0.001,
                                  0.1,
                                  0.3,
                                  1.0 / 3,
                                  2.0 / 3,
                                  3.141592653589793,
                                  DBL_MAX,
                                  DBL_MIN,
                                  std::numeric_limits<double>::denorm_min(),
                                  4.94066e-324,
                                  1e-310,
                                  1e300,
                                  -1e300,
                                  1e-300,
                                  -1e-300,
                                  1e27,
                                  9.999995e26,
                                  1e-16,
                                  9.9999995e-17,
                                  123456789012.0,
                                  4503599627370497.0,
                                  9007199254740993.0};
    for (int k = -330; k <= 310; ++k) {
        const double p = std::pow(10.0, k);
        values.push_back(p);
        values.push_back(std::nextafter(p, 0.0));
        values.push_back(std::nextafter(p, DBL_MAX));
        values.push_back(9.999995 * p);
        values.push_back(std::nextafter(9.999995 * p, 0.0));
        values.push_back(std::nextafter(9.999995 * p, DBL_MAX));
        values.push_back(1.000005 * p);
        values.push_back(1.234565 * p);
    }
    // Exact ties at the seventh digit: integers and short binary fractions.
    for (long long n = 1000005; n < 100000000; n += 1000010)
        values.push_back(static_cast<double>(n) * 10);
    for (int k = 1; k < 4000; ++k)
        values.push_back(k / 1024.0 + 100.0);
    return values;
}

TEST(Rounding, BoundaryValuesMatchTheText)
{
    for (double v : boundaryValues()) {
        for (double s : {v, -v}) {
            ASSERT_TRUE(sameBits(roundToSixDigits(s), textualRounding(s)))
                << printfText(s) << " from " << s;
            ASSERT_EQ(formatLg(s), printfText(s));
        }
    }
}

TEST(Rounding, RandomValuesOverTheWholeRangeMatchTheText)
{
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int k = 0; k < 300000; ++k) {
        std::uint64_t bits = next();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v))
            continue;
        ASSERT_TRUE(sameBits(roundToSixDigits(v), textualRounding(v))) << printfText(v);
        ASSERT_EQ(formatLg(v), printfText(v));
    }
    // Values a grid produces: i*h and k*tau.
    for (int i = 0; i <= 20000; ++i) {
        for (double h : {0.1, 0.01, 0.001, 0.02, 1.0 / 30, 0.07, 0.0051}) {
            const double v = i * h;
            ASSERT_TRUE(sameBits(roundToSixDigits(v), textualRounding(v))) << printfText(v);
            ASSERT_EQ(formatLg(v), printfText(v));
            ASSERT_EQ(formatLg(std::sin(v) * 1e-3), printfText(std::sin(v) * 1e-3));
            ASSERT_EQ(formatLg(v), printfText(v));
        }
    }
}

TEST(Rounding, RandomValuesOfEveryDecadeOfTheLogsHaveThePrintfText)
{
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int k = 0; k < 300000; ++k) {
        const double mantissa = 1 + 9 * (static_cast<double>(next() >> 11) * 0x1p-53);
        const int decade = static_cast<int>(next() % 46) - 18;
        const double v = mantissa * std::pow(10.0, decade) * (k % 2 ? -1 : 1);
        ASSERT_EQ(formatLg(v), printfText(v)) << v;
    }
}

TEST(Rounding, TheRoundersMemoryNeverChangesAResult)
{
    // Many more distinct values than the memory holds, met again and again.
    SixDigitRounder round;
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 5000; ++i) {
            const double v = (i % 700) * 0.0137 - 3.0;
            ASSERT_TRUE(sameBits(round(v), roundToSixDigits(v))) << v;
        }
}

TEST(Rounding, EveryCountOfTrailingZerosInEveryDecadeHasThePrintfText)
{
    // The digits are written in pairs and the trailing zeros dropped by
    // pair: every count of them, at every place of the decimal point, on
    // both sides of a decade, and next to the text's limits of 1e-5 and 1e6.
    for (double digits : {100000.0, 120000.0, 123000.0, 123400.0, 123450.0, 123456.0, 100001.0,
                          100010.0, 100100.0, 101000.0, 110000.0, 999999.0, 999990.0}) {
        for (int decade = -22; decade <= 22; ++decade) {
            const double v = decade < 0 ? digits / std::pow(10.0, -decade)
                                        : digits * std::pow(10.0, decade);
            for (double s : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v)})
                ASSERT_EQ(formatLg(s), printfText(s)) << s;
        }
    }
}

TEST(Rounding, NonFiniteValuesComeBackUnchanged)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundToSixDigits(inf), inf);
    EXPECT_EQ(roundToSixDigits(-inf), -inf);
    EXPECT_TRUE(std::isnan(roundToSixDigits(std::nan(""))));
    EXPECT_EQ(formatLg(inf), printfText(inf));
    EXPECT_EQ(formatLg(-inf), printfText(-inf));
}

}  // namespace

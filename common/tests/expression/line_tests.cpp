// A formula along a line of nodes (alongX, alongY) gives what the point
// calls give, bit for bit, in the same order, with the same error at the
// same point: each case runs a solver's pattern of lines (the same
// abscissas layer after layer, the standing arguments moving between lines,
// point calls in between) on one adapter and the same points one by one on
// a twin.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/function_of.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a call ended in: its values, or the arguments of its bad value.
struct Ending {
    std::vector<double> values;
    bool failed = false;
    ArgumentsFault::Arguments arguments;
};

template <class F>
Ending endingOf(F&& call)
{
    Ending e;
    try {
        e.values = call();
    } catch (const ExpressionBadResult& error) {
        e.failed = true;
        e.arguments = error.arguments();
    }
    return e;
}

void expectSame(const Ending& line, const Ending& points, const std::string& where)
{
    ASSERT_EQ(line.failed, points.failed) << where;
    if (line.failed) {
        ASSERT_EQ(line.arguments.size(), points.arguments.size()) << where;
        for (std::size_t i = 0; i < line.arguments.size(); ++i) {
            EXPECT_EQ(line.arguments[i].first, points.arguments[i].first) << where;
            EXPECT_EQ(std::memcmp(&line.arguments[i].second, &points.arguments[i].second,
                                  sizeof(double)),
                      0)
                << where << ": " << line.arguments[i].second << " against "
                << points.arguments[i].second;
        }
        return;
    }
    ASSERT_EQ(line.values.size(), points.values.size()) << where;
    for (std::size_t m = 0; m < line.values.size(); ++m)
        EXPECT_EQ(std::memcmp(&line.values[m], &points.values[m], sizeof(double)), 0)
            << where << ", point " << m << ": " << line.values[m] << " along the line, "
            << points.values[m] << " alone";
}

std::vector<double> abscissas(std::size_t count, double h)
{
    std::vector<double> x(count);
    for (std::size_t i = 0; i < count; ++i)
        x[i] = static_cast<double>(i) * h;
    return x;
}

struct LineCase {
    const char* formula;
    std::size_t count;  // points a line
    double h;           // their step
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.formula << ", " << c.count << " points"; }

class LineTable : public ::testing::TestWithParam<LineCase> {};

// Layers of a two-dimensional solve: lines along x and along y of the same
// nodes, the standing coordinate and the time moving, and a boundary point
// called alone between them.
TEST_P(LineTable, GivesThePointCallsBitForBit)
{
    const LineCase& c = GetParam();
    FunctionOfXYT line(c.formula, "a = 0.5 b = -0.25");
    FunctionOfXYT points(line);
    const std::vector<double> nodes = abscissas(c.count, c.h);
    for (int k = 0; k < 6; ++k) {
        const double t = k * 0.001;
        for (std::size_t j = 0; j < 4; ++j) {
            const double y = static_cast<double>(j) * c.h;
            const std::string where = std::string(c.formula) + " at y = " + std::to_string(y) +
                                      ", t = " + std::to_string(t);
            expectSame(endingOf([&] {
                           std::vector<double> out(nodes.size());
                           line.alongX(nodes.data(), nodes.size(), y, t, out.data());
                           return out;
                       }),
                       endingOf([&] {
                           std::vector<double> out;
                           for (double x : nodes)
                               out.push_back(points(x, y, t));
                           return out;
                       }),
                       where + ", along x");
            expectSame(endingOf([&] { return std::vector<double>{line(y, 0.0, t)}; }),
                       endingOf([&] { return std::vector<double>{points(y, 0.0, t)}; }),
                       where + ", a point alone");
            expectSame(endingOf([&] {
                           std::vector<double> out(nodes.size());
                           line.alongY(y, nodes.data(), nodes.size(), t + 0.0005, out.data());
                           return out;
                       }),
                       endingOf([&] {
                           std::vector<double> out;
                           for (double x : nodes)
                               out.push_back(points(y, x, t + 0.0005));
                           return out;
                       }),
                       where + ", along y");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, LineTable,
    ::testing::Values(
        LineCase{"exp(-t)*sin(x)*sin(y)", 31, 1.0 / 30},
        LineCase{"sin(2*pi*x)*exp(-4*pi^2*a*t)", 51, 0.02},
        LineCase{"x^2+y^2", 31, 1.0 / 30},
        LineCase{"(x+y)^2-t^3+x^t", 17, 0.1},
        LineCase{"sqrt(1+x^2)*ln(1+y)+arctg(x*y)-abs(b*x)", 100, 0.013},  // more than one run
        LineCase{"-x/(1+y)+a^x*cos(3.14159265*y)+1e-3*x*y", 64, 0.0625},
        LineCase{"tg(x)+ctg(x+1)+arcsin(x/4)+arccos(y/4)+arcctg(t)", 5, 0.7},
        LineCase{"log10(x+1)+log2(y+1)+sinh(x)*cosh(y)-2^x", 40, 0.05},
        LineCase{"t", 31, 0.1},            // the varying argument unused
        LineCase{"a*b", 31, 0.1},          // no argument at all
        LineCase{"1/x", 31, 0.1},          // a division by zero at the first point
        LineCase{"ln(x-0.5)*y", 31, 0.1},  // a NaN partway along the line
        LineCase{"exp(1000*x)", 31, 0.1},  // an overflow partway
        LineCase{"x", 1, 0.1}));

// The first call of an adapter may be a line, which is then run point by
// point while the engine prepares the formula; so is a line after its
// constants changed the program.
TEST(AlongALine, FirstCallOfAFreshAdapter)
{
    for (const char* formula : {"sin(2*pi*x)*exp(-4*pi^2*a*t)", "x^2+y^2", "x"}) {
        const double xs[] = {0.25, 0.5, 1.7682383819324415e-307};
        double out[3];
        FunctionOfXYT line(formula, "a = 1");
        line.alongX(xs, 3, 0.0, 0.0, out);
        for (std::size_t m = 0; m < 3; ++m) {
            FunctionOfXYT fresh(formula, "a = 1");
            EXPECT_EQ(out[m], fresh(xs[m], 0.0, 0.0)) << formula << ", point " << m;
        }
    }
}

// A line with an argument that is not finite fails where the point call
// fails, with the arguments it names; and the adapter stays usable.
TEST(AlongALine, AnArgumentThatIsNotFiniteFailsAtItsPoint)
{
    for (const double bad : {kNaN, kInfinity, -kInfinity}) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{69}}) {
            FunctionOfXYT line("x*y+t");
            FunctionOfXYT points(line);
            std::vector<double> xs = abscissas(70, 0.1);
            xs[at] = bad;
            const std::string where = "bad abscissa at " + std::to_string(at);
            expectSame(endingOf([&] {
                           std::vector<double> out(xs.size());
                           line.alongX(xs.data(), xs.size(), 2.0, 0.5, out.data());
                           return out;
                       }),
                       endingOf([&] {
                           std::vector<double> out;
                           for (double x : xs)
                               out.push_back(points(x, 2.0, 0.5));
                           return out;
                       }),
                       where);
            EXPECT_EQ(line(0.25, 2.0, 0.5), points(0.25, 2.0, 0.5)) << where;
        }
        FunctionOfXT line("sin(x)+t");
        FunctionOfXT points(line);
        const std::vector<double> xs = abscissas(10, 0.1);
        expectSame(endingOf([&] {
                       std::vector<double> out(xs.size());
                       line.alongX(xs.data(), xs.size(), bad, out.data());
                       return out;
                   }),
                   endingOf([&] {
                       std::vector<double> out;
                       for (double x : xs)
                           out.push_back(points(x, bad));
                       return out;
                   }),
                   "a standing time that is not finite");
    }
}

// After a line the adapter stands as after its last point: a point call
// with the last point's arguments, and one with others, give what a fresh
// adapter gives, through a formula the engine runs by a routine of its own
// (x^2+y^2) and through the general loop.
TEST(AlongALine, LeavesTheAdapterAsItsLastPointWould)
{
    for (const char* formula : {"x^2+y^2", "exp(-t)*sin(x)*sin(y)", "x*x-y"}) {
        FunctionOfXYT line(formula);
        const std::vector<double> xs = abscissas(31, 1.0 / 30);
        std::vector<double> out(xs.size());
        line(0.5, 0.5, 0.5);
        line.alongX(xs.data(), xs.size(), 0.2, 0.1, out.data());
        FunctionOfXYT fresh(formula);
        EXPECT_EQ(line(xs.back(), 0.2, 0.1), fresh(xs.back(), 0.2, 0.1)) << formula;
        EXPECT_EQ(line(xs.back(), 0.3, 0.1), fresh(xs.back(), 0.3, 0.1)) << formula;
        EXPECT_EQ(line(0.7, 0.3, 0.1), fresh(0.7, 0.3, 0.1)) << formula;
        line.alongY(0.7, xs.data(), xs.size(), 0.1, out.data());
        EXPECT_EQ(line(0.7, xs.back(), 0.1), fresh(0.7, xs.back(), 0.1)) << formula;
        EXPECT_EQ(line(0.7, 0.0, 0.1), fresh(0.7, 0.0, 0.1)) << formula;
    }
}

}  // namespace

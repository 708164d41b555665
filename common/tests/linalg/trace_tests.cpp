// approxbench's build: the English trace each solver writes to standard
// error (and so into approxbench's log), compared line by line.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "numerics/linalg.h"
#include "stderr_capture.h"

namespace {

template <typename T, typename = void>
struct ScalesByNumber : std::false_type {};
template <typename T>
struct ScalesByNumber<T, std::void_t<decltype(std::declval<T>() * 2.0),
                                     decltype(std::declval<T>() / 2.0)>> : std::true_type {};

// Vectors times or divided by a number belong to odebench's build alone.
static_assert(!ScalesByNumber<Vector>::value);
static_assert(linalgIterationLimit == 100001);

struct TraceCase {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> lines;  // "" is an empty line
};

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

class TraceOf : public ::testing::TestWithParam<TraceCase> {};

// Entries that only rounding makes nonzero print as 0 or -0, whichever way
// the rounding went.
std::vector<std::string> withoutNegativeZeros(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        for (std::size_t at; (at = line.find(" -0.000000 ")) != std::string::npos;)
            line.replace(at, 11, "  0.000000 ");
    return lines;
}

std::string caseName(const ::testing::TestParamInfo<TraceCase>& info) { return info.param.name; }

const Matrix cyclic{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};

const std::vector<TraceCase> traceCases{
    {"TridiagonalOneByOne",
     [] { EXPECT_EQ(solveTridiagonalMatrix(Matrix{{5}}, Vector{2}), Vector{0.4}); },
     {"Tridiagonal matrix algorithm start.",
      "Q[1] = 0.4",
      "",
      "result[1] = 0.4",
      "Tridiagonal matrix algorithm stop.",
      ""}},
    {"TridiagonalThreeByThree",
     [] { solveTridiagonalMatrix(Matrix{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, Vector{1, 0, 1}); },
     {"Tridiagonal matrix algorithm start.",
      "P[1] = 0.5     Q[1] = 0.5",
      "P[2] = 0.666667     Q[2] = 0.333333",
      "Q[3] = 1",
      "",
      "result[1] = 1",
      "result[2] = 1",
      "result[3] = 1",
      "Tridiagonal matrix algorithm stop.",
      ""}},
    {"TridiagonalEntryOffTheBand",
     [] {
         EXPECT_THROW(solveTridiagonalMatrix(Matrix{{2, 1, 3}, {1, 2, 1}, {0, 1, 2}},
                                             Vector{1, 2, 3}),
                      MatrixIsNotTridiagonal);
     },
     {"Tridiagonal matrix algorithm start."}},
    {"TridiagonalShortRightHandSide",
     [] {
         EXPECT_THROW(solveTridiagonalMatrix(Matrix{{2, 1}, {1, 2}}, Vector{1}),
                      MatrixWrongDimensions);
     },
     {}},
    {"TridiagonalEmptySystem",
     [] { EXPECT_THROW(solveTridiagonalMatrix(Matrix(), Vector()), MatrixIndexOutOfBound); },
     {"Tridiagonal matrix algorithm start."}},
    {"LupWithoutExchanges",
     [] {
         EXPECT_EQ(solveLUP(Matrix{{4, -2}, {1, 3}}, Vector{6, 5}), (Vector{2, 1}));
     },
     {"LUP decomposition start.",
      "L:",
      "  1.000   0.000 ",
      "  0.250   1.000 ",
      "U:",
      "  4.000  -2.000 ",
      "  0.000   3.500 ",
      "P:",
      "  1.000   0.000 ",
      "  0.000   1.000 ",
      "P * L * U:",
      "  4.000  -2.000 ",
      "  1.000   3.000 ",
      "LUP decomposition stop.",
      ""}},
    // P·A = L·U with P not its own inverse: the printed product is P, not A.
    {"LupPrintsTheProductAsComputed",
     [] { EXPECT_EQ(solveLUP(cyclic, Vector{3, 1, 2}), (Vector{1, 2, 3})); },
     {"LUP decomposition start.",
      "L:",
      "  1.000   0.000   0.000 ",
      "  0.000   1.000   0.000 ",
      "  0.000   0.000   1.000 ",
      "U:",
      "  1.000   0.000   0.000 ",
      "  0.000   1.000   0.000 ",
      "  0.000   0.000   1.000 ",
      "P:",
      "  0.000   1.000   0.000 ",
      "  0.000   0.000   1.000 ",
      "  1.000   0.000   0.000 ",
      "P * L * U:",
      "  0.000   1.000   0.000 ",
      "  0.000   0.000   1.000 ",
      "  1.000   0.000   0.000 ",
      "LUP decomposition stop.",
      ""}},
    {"LupWideEntries",
     [] { solveLUP(Matrix{{-1234.5678}}, Vector{1}); },
     {"LUP decomposition start.",
      "L:",
      "  1.000 ",
      "U:",
      "-1234.568 ",
      "P:",
      "  1.000 ",
      "P * L * U:",
      "-1234.568 ",
      "LUP decomposition stop.",
      ""}},
    {"LupEmptySystem",
     [] { EXPECT_EQ(solveLUP(Matrix(), Vector()), Vector()); },
     {"LUP decomposition start.", "L:", "U:", "P:", "P * L * U:", "LUP decomposition stop.",
      ""}},
    {"LupSingular",
     [] { EXPECT_THROW(solveLUP(Matrix{{1, 2}, {2, 4}}, Vector{1, 2}), MatrixIsSingular); },
     {"LUP decomposition start."}},
    {"QrOneByOne",
     [] { EXPECT_EQ(eigenvaluesQR(Matrix{{5}}, 1e-3).iterations, 2); },
     {"QR algorithm start.",
      "Q:",
      "  1.000000 ",
      "R:",
      "  5.000000 ",
      "Q * R:",
      "  5.000000 ",
      "Q * Q^T:",
      "  1.000000 ",
      "",
      "Iteration: 1",
      "Matrix:",
      "  5.000000 ",
      "Roots of characteristic polynomial:",
      "5",
      "Epsilon (for real roots): 0",
      "",
      "Iteration: 2",
      "Matrix:",
      "  5.000000 ",
      "Roots of characteristic polynomial:",
      "5",
      "Epsilon (for real roots): 0",
      "",
      "QR algorithm stop (target accuracy achieved).",
      ""}},
    // A quarter turn: every QR step turns it into its transpose, the pair
    // ±i stays, and the complex epsilon has no value in the first iteration.
    {"QrComplexPair",
     [] {
         const QREigenvalues result = eigenvaluesQR(Matrix{{0, -1}, {1, 0}}, 1e-3);
         EXPECT_EQ(result.iterations, 2);
         EXPECT_EQ(result.values,
                   (std::vector<std::complex<double>>{{0, 1}, {0, -1}}));
     },
     {"QR algorithm start.",
      "Q:",
      "  0.000000  -1.000000 ",
      " -1.000000   0.000000 ",
      "R:",
      " -1.000000   0.000000 ",
      "  0.000000   1.000000 ",
      "Q * R:",
      "  0.000000  -1.000000 ",
      "  1.000000   0.000000 ",
      "Q * Q^T:",
      "  1.000000   0.000000 ",
      "  0.000000   1.000000 ",
      "",
      "Iteration: 1",
      "Matrix:",
      "  0.000000   1.000000 ",
      " -1.000000   0.000000 ",
      "Roots of characteristic polynomial:",
      "0 + i*(1)",
      "0 + i*(-1)",
      "Epsilon (for complex roots): (none)",
      "",
      "Iteration: 2",
      "Matrix:",
      "  0.000000  -1.000000 ",
      "  1.000000   0.000000 ",
      "Roots of characteristic polynomial:",
      "0 + i*(1)",
      "0 + i*(-1)",
      "Epsilon (for complex roots): 0",
      "",
      "QR algorithm stop (target accuracy achieved).",
      ""}},
    {"SimpleIterations",
     [] {
         const IterativeSolution result =
             solveSimpleIterations(Matrix{{4, 1}, {1, 4}}, Vector{5, 5}, 1);
         EXPECT_EQ(result.iterations, 2);
         EXPECT_EQ(result.x, (Vector{1.25, 1.25}));
     },
     {"Simple iterations method start.",
      "Iteration: 1",
      "Result: 0 0",
      "Epsilon: 1.66667",
      "",
      "Iteration: 2",
      "Result: 1.25 1.25",
      "Epsilon: 0.416667",
      "",
      "Simple iterations method stop (target accuracy achieved).",
      ""}},
    {"SimpleIterationsShortRightHandSide",
     [] {
         EXPECT_THROW(solveSimpleIterations(Matrix{{4, 1}, {1, 4}}, Vector{5}, 1),
                      MatrixWrongDimensions);
     },
     {}},
    {"Seidel",
     [] {
         const IterativeSolution result = solveSeidel(Matrix{{4, 1}, {1, 4}}, Vector{5, 5}, 1);
         EXPECT_EQ(result.iterations, 2);
         EXPECT_EQ(result.x, (Vector{0.9375, 1.015625}));
     },
     {"Seidel method start.",
      "Iteration: 1",
      "Result: 0 1.25",
      "Epsilon: 1.66667",
      "",
      "Iteration: 2",
      "Result: 0.9375 1.01562",
      "Epsilon: 0.3125",
      "",
      "Seidel method stop (target accuracy achieved).",
      ""}},
    {"JacobiOneByOne",
     [] { EXPECT_EQ(eigenJacobi(Matrix{{7}}, 1).iterations, 1); },
     {"Jacobi method start.", "Jacobi method stop (target accuracy achieved).", ""}},
    {"JacobiNotSymmetric",
     [] { EXPECT_THROW(eigenJacobi(Matrix{{1, 2}, {3, 1}}, 1), MatrixIsNotSymmetrical); },
     {"Jacobi method start."}},
    // Already diagonal: the angle is atan(0 / −1) / 2, a negative zero.
    {"JacobiDiagonal",
     [] { EXPECT_EQ(eigenJacobi(Matrix{{1, 0}, {0, 2}}, 1).values, (Vector{1, 2})); },
     {"Jacobi method start.",
      "Iteration: 1",
      "Angle: -0",
      "Epsilon: 0",
      "Matrix:",
      "  1.000000   0.000000 ",
      "  0.000000   2.000000 ",
      "",
      "Jacobi method stop (target accuracy achieved).",
      ""}},
};

TEST_P(TraceOf, MatchesLineByLine)
{
    StderrCapture capture;
    GetParam().run();
    EXPECT_EQ(capture.lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Linalg, TraceOf, ::testing::ValuesIn(traceCases), caseName);

TEST(LinalgTrace, JacobiRotationOfAQuarterTurnHalf)
{
    StderrCapture capture;
    const JacobiEigensystem result = eigenJacobi(Matrix{{2, 1}, {1, 2}}, 1e-3);
    const std::vector<std::string> lines = withoutNegativeZeros(capture.lines());
    EXPECT_EQ(result.iterations, 1);
    ASSERT_EQ(lines.size(), 10u) << ::testing::PrintToString(lines);
    // The rotation leaves a rounding error off the diagonal.
    ASSERT_EQ(lines[3].rfind("Epsilon: ", 0), 0u) << lines[3];
    EXPECT_LT(std::stod(lines[3].substr(9)), 1e-15);
    EXPECT_EQ(lines, (std::vector<std::string>{"Jacobi method start.",
                                               "Iteration: 1",
                                               "Angle: 0.785398",
                                               lines[3],
                                               "Matrix:",
                                               "  3.000000   0.000000 ",
                                               "  0.000000   1.000000 ",
                                               "",
                                               "Jacobi method stop (target accuracy achieved).",
                                               ""}));
}

// The first trace lines of the QR algorithm show the decomposition of the
// matrix itself: Q·R is the matrix and Q·Qᵀ the identity, to six decimals.
TEST(LinalgTrace, QrStartShowsTheDecompositionOfTheMatrix)
{
    StderrCapture capture;
    eigenvaluesQR(Matrix{{1, -2, 2}, {0, 1, 2}, {-2, 0, 3}}, 1e-6);
    const std::vector<std::string> lines = withoutNegativeZeros(capture.lines());
    ASSERT_GT(lines.size(), 18u);
    EXPECT_EQ(lines[0], "QR algorithm start.");
    EXPECT_EQ(lines[1], "Q:");
    EXPECT_EQ(lines[5], "R:");
    EXPECT_EQ(lines[8].substr(0, 22), "  0.000000   0.000000 ");  // R is upper triangular
    const std::vector<std::string> product(lines.begin() + 9, lines.begin() + 18);
    EXPECT_EQ(product, (std::vector<std::string>{"Q * R:",
                                                 "  1.000000  -2.000000   2.000000 ",
                                                 "  0.000000   1.000000   2.000000 ",
                                                 " -2.000000   0.000000   3.000000 ",
                                                 "Q * Q^T:",
                                                 "  1.000000   0.000000   0.000000 ",
                                                 "  0.000000   1.000000   0.000000 ",
                                                 "  0.000000   0.000000   1.000000 ",
                                                 ""}));
    EXPECT_EQ(lines[18], "Iteration: 1");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "QR algorithm stop (target accuracy achieved).");
}

// The sequence of simple iterations for A = [[1, −c], [−c, 1]] from b has
// the estimate c^(t+1) in iteration t; with eps just below c^10002 the
// method needs 10002 iterations, one more than odebench's build allows.
TEST(LinalgTrace, IterationsGoOnBeyondTenThousandAndOne)
{
    const double c = 0.999;
    StderrCapture capture;
    const IterativeSolution result = solveSimpleIterations(
        Matrix{{1, -c}, {-c, 1}}, Vector{1 - c, 1 - c}, 0.9995 * std::pow(c, 10002));
    const std::vector<std::string> lines = capture.lines();
    EXPECT_EQ(result.iterations, 10002);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[lines.size() - 6], "Iteration: 10002");
}

TEST(LinalgTrace, GivesUpAfterOneHundredThousandAndOneIterations)
{
    StderrCapture capture;
    EXPECT_THROW(solveSimpleIterations(Matrix{{4, 1}, {1, 4}}, Vector{5, 5}, 0),
                 MaxItersCountAchieved);
    const std::vector<std::string> lines = capture.lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "Iteration: 100001");
    EXPECT_EQ(lines.back(), "");
}

}  // namespace

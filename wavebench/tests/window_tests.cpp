// The wavebench window driven as a student would: real spin boxes, line
// edits, radio buttons and buttons, every box read and closed.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "widget.h"

#include "testing/numeric_checks.h"
#include "testing/input_mark_checks.h"
#include "testing/layer_window_fixture.h"

namespace {

class WavebenchWindow : public LayerWindowFixture<Widget> {};

TEST_F(WavebenchWindow, InputsHaveTheirRangesStepsAndStartValues)
{
    const SpinBoxCase cases[] = {
        {"eq_a", -99.99, 99.99, 0.01, 2, 1},         {"eq_b", -99.99, 99.99, 0.01, 2, 0},
        {"eq_c", -99.99, 99.99, 0.01, 2, 0},         {"eq_e", -99.99, 99.99, 0.01, 2, 0},
        {"alpha", -99.99, 99.99, 0.01, 2, 0},        {"beta", -99.99, 99.99, 0.01, 2, 0},
        {"gamma", -99.99, 99.99, 0.01, 2, 0},        {"delta", -99.99, 99.99, 0.01, 2, 0},
        {"rightX", 0.0001, 99.9999, 0.0001, 4, 1},   {"grid_tau", 0.0001, 0.1, 0.0001, 4, 0.001},
        {"grid_n", 2, 50, 1, 0, 10},                 {"grid_k", 1, 9999, 1, 0, 1000},
        {"plot_n1", 0, 0, 1, 0, 0},                  {"plot_n2", 0, 0, 1, 0, 0},
        {"plot_n3", 0, 0, 1, 0, 0},
    };
    for (const SpinBoxCase& c : cases)
        expectSpinBox(window, c);
    EXPECT_TRUE(child<QRadioButton>("method_forward")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("initapprox_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("approx_21")->isChecked());
    // σ = a·τ/h with the first power of h: 1·0.001/0.1.
    EXPECT_TRUE(isNear(shown("sigma"), 0.01, 1e-12));
    EXPECT_TRUE(isNear(shown("grid_T"), 1, 1e-12));
    EXPECT_TRUE(isNear(shown("grid_h"), 0.1, 1e-12));
    set("eq_a", -2);
    EXPECT_TRUE(isNear(shown("sigma"), -0.02, 1e-12));
}

TEST_F(WavebenchWindow, TabOrderFollowsTheForm)
{
    expectFocusChain(window, {"eq_a",         "eq_b",           "eq_c",         "eq_e",
                              "eq_f",         "xi1",            "xi2",          "xi1_der1",
                              "xi1_der2",     "alpha",          "beta",         "phi_l",
                              "gamma",        "delta",          "phi_r",        "rightX",
                              "grid_k",       "grid_tau",       "grid_n",       "method_forward",
                              "method_backward", "method_unstable", "initapprox_1", "initapprox_2",
                              "approx_21",    "approx_32",      "approx_22",    "taskView",
                              "calcButton",   "clearButton",    "helpButton",   "closeButton",
                              "tabWidget",    "solution",       "plot_n1",      "plot_n2",
                              "plot_n3"});
}

TEST_F(WavebenchWindow, StartStateFailsOnTheBoundaryConditions)
{
    expectOneError(calculate(), "Некорректные граничные условия");
}

struct InputCase {
    const char* name;
    const char* scheme;
    double a;
    int n;
    double tau;
    const char* error;  // null: the calculation runs
};

std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.name; }

class InputChecks : public WavebenchWindow, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputChecks, ComeInTheirOrder)
{
    const InputCase& c = GetParam();
    dirichlet();
    set("eq_a", c.a);
    setInt("grid_n", c.n);
    set("grid_tau", c.tau);
    setInt("grid_k", 10);
    choose(c.scheme);
    const std::vector<BoxRecord> boxes = calculate();
    if (c.error)
        expectOneError(boxes, c.error);
    else
        expectSuccess(boxes);
}

const char* const kCourant = "Число Куранта в явной схеме не может превосходить 1.0";
const char* const kBadA = "Некорректное значение коэффициента a";

INSTANTIATE_TEST_SUITE_P(
    Window, InputChecks,
    ::testing::Values(
        // l = 1, n = 10, τ = 0.1: σ = 1 passes.
        InputCase{"CrossAtTheLimit", "method_forward", 1, 10, 0.1, nullptr},
        // n = 50, τ = 0.021: σ = 1.05.
        InputCase{"CrossAbove", "method_forward", 1, 50, 0.021, kCourant},
        InputCase{"ImplicitAbove", "method_backward", 1, 50, 0.021, nullptr},
        InputCase{"UnstableAnySigma", "method_unstable", 1, 50, 0.1, nullptr},
        // a² counts: a negative a is held to the limit by its magnitude.
        InputCase{"CrossNegativeAAbove", "method_forward", -1, 50, 0.021, kCourant},
        InputCase{"CrossNegativeABelow", "method_forward", -1, 50, 0.02, nullptr},
        InputCase{"ZeroA", "method_forward", 0, 10, 0.001, kBadA},
        InputCase{"ZeroAImplicit", "method_backward", 0, 10, 0.001, kBadA},
        // a² = 0.0001 passes.
        InputCase{"SmallNegativeA", "method_forward", -0.01, 10, 0.001, nullptr}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST_F(WavebenchWindow, OneStepGivesTwoLayersToChooseFrom)
{
    dirichlet();
    setInt("grid_k", 1);
    type("xi1", "sin(pi*x)");
    type("solution", "sin(pi*x)*cos(pi*t)");
    expectSuccess(calculate());

    EXPECT_EQ(logRows().size(), 2u);
    auto* n2 = child<QSpinBox>("plot_n2");
    EXPECT_EQ(n2->maximum(), 1);
    EXPECT_TRUE(collectBoxes([&] { n2->setValue(1); }).empty());
    EXPECT_TRUE(isNear(shown("plot_t2"), 0.001, 1e-15));
    const std::vector<const QwtPlotCurve*> error = curves("plot_error");
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0]->dataSize(), 2u);
}

TEST_F(WavebenchWindow, UnstableSchemeBlowsUpUnlessKIsLowered)
{
    dirichlet();
    type("xi1", "sin(pi*x)");
    type("solution", "sin(pi*x)*cos(pi*t)");
    setInt("grid_n", 50);
    set("grid_tau", 0.1);
    choose("method_unstable");
    expectOneError(calculate(), "Результат расчетов не определен либо равен бесконечности");
    EXPECT_EQ(logRows().size(), 1001u);
    expectNoResult();

    // A few layers show the instability growing, on finite curves.
    setInt("grid_k", 15);
    expectSuccess(calculate());
    child<QSpinBox>("plot_n1")->setValue(15);
    EXPECT_EQ(curves("plot_graph").size(), 6u);
    EXPECT_TRUE(allSamplesFinite("plot_graph"));
    EXPECT_TRUE(allSamplesFinite("plot_error"));
}

// A boundary condition degenerate up to rounding: the divisor of the chosen
// approximation at one end is about 1e-15 (or exactly 0), a = 1, l = 1,
// K = 3.
struct DegenerateCase {
    const char* name;
    const char* approximation;
    double alpha, beta, gamma, delta;
    int n;
    double tau;
    const char* implicitBox;  // what the implicit scheme reports, as before
};

std::ostream& operator<<(std::ostream& out, const DegenerateCase& c) { return out << c.name; }

class DegenerateBoundary : public WavebenchWindow,
                           public ::testing::WithParamInterface<DegenerateCase> {
protected:
    void enter(const DegenerateCase& c)
    {
        set("alpha", c.alpha);
        set("beta", c.beta);
        set("gamma", c.gamma);
        set("delta", c.delta);
        setInt("grid_n", c.n);
        setInt("grid_k", 3);
        set("grid_tau", c.tau);
        type("xi1", "sin(pi*x)");
        choose(c.approximation);
    }
};

// Both explicit schemes would divide the boundary values by it and report
// values up to 1e30 as a result: it is refused before the log is opened.
TEST_P(DegenerateBoundary, IsRefusedByBothExplicitSchemesBeforeTheLog)
{
    const DegenerateCase& c = GetParam();
    enter(c);
    for (const char* scheme : {"method_forward", "method_unstable"}) {
        choose(scheme);
        expectOneError(calculate(), "Некорректные граничные условия");
        EXPECT_TRUE(logRows().empty()) << scheme;
        expectNoResult();
    }
}

// The implicit scheme keeps what the tridiagonal solver makes of it.
TEST_P(DegenerateBoundary, LeavesTheImplicitSchemeAsItWas)
{
    const DegenerateCase& c = GetParam();
    enter(c);
    choose("method_backward");
    const std::vector<BoxRecord> boxes = calculate();
    if (c.implicitBox)
        expectOneError(boxes, c.implicitBox);
    else
        expectSuccess(boxes);
}

const char* const kNotTridiagonal = "Матрица не является трехдиагональной";

INSTANTIATE_TEST_SUITE_P(
    EachEndAndApproximation, DegenerateBoundary,
    ::testing::Values(
        // β − α/h = 49 − 49.000000000000007.
        DegenerateCase{"TwoPointFirstOrderLeft", "approx_21", 1, 49, 0, 1, 49, 0.0002,
                       kNotTridiagonal},
        // The last pivot of the sweep is not the divisor itself: the implicit
        // scheme runs.
        DegenerateCase{"TwoPointFirstOrderRight", "approx_21", 0, 1, 1, -49, 49, 0.0002, nullptr},
        // β = α/h exactly.
        DegenerateCase{"TwoPointFirstOrderExactZero", "approx_21", 0.1, 1, 0, 1, 10, 0.001,
                       kNotTridiagonal},
        // β − 1.5α/h = 0.3 − 0.30000000000000004.
        DegenerateCase{"ThreePointSecondOrderLeft", "approx_32", 0.1, 0.3, 0, 1, 2, 0.001,
                       nullptr},
        DegenerateCase{"ThreePointSecondOrderRight", "approx_32", 0, 1, 0.1, -0.3, 2, 0.001,
                       nullptr},
        // αh/τ² + 2a²α/h − 2a²β = 40 + 20 − 60, −7.1e-15 after rounding.
        DegenerateCase{"TwoPointSecondOrderLeft", "approx_22", 1, 30, 0, 1, 10, 0.05,
                       kNotTridiagonal},
        DegenerateCase{"TwoPointSecondOrderRight", "approx_22", 0, 1, 1, -30, 10, 0.05,
                       nullptr}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

TEST_F(WavebenchWindow, ResultUsesTheCoefficientsOfItsCalculation)
{
    // U may use a, b, c, e: they are those of the calculation, not the spin
    // boxes of later.
    dirichlet();
    set("eq_e", 2);
    setInt("grid_k", 4);
    type("solution", "e*x");
    expectSuccess(calculate());
    set("eq_e", 3);
    EXPECT_TRUE(pressEnterInSolution().empty());
    for (const QwtPlotCurve* c : curves("plot_graph")) {
        if (c->title().text() != utf8("t1(анал.)"))
            continue;
        EXPECT_TRUE(isNear(c->sample(10).y(), 2, 1e-12));
    }
}

TEST_F(WavebenchWindow, ClearPutsInputsBackAndForgetsTheResult)
{
    dirichlet();
    set("eq_e", 1);
    setInt("grid_k", 10);
    type("xi1", "x");
    type("xi1_der2", "1");
    choose("method_backward");
    choose("initapprox_2");
    choose("approx_32");
    expectSuccess(calculate());

    child<QPushButton>("clearButton")->click();
    EXPECT_EQ(child<QDoubleSpinBox>("eq_e")->value(), 0);
    EXPECT_EQ(child<QDoubleSpinBox>("beta")->value(), 0);
    EXPECT_EQ(child<QSpinBox>("grid_k")->value(), 1000);
    EXPECT_TRUE(child<QLineEdit>("xi1")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("xi1_der2")->text().isEmpty());
    EXPECT_TRUE(child<QRadioButton>("method_forward")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("initapprox_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("approx_21")->isChecked());
    expectNoResult();
}

TEST_F(WavebenchWindow, EveryChoiceReachesTheCalculation)
{
    set("alpha", 1);
    set("beta", 1);
    set("gamma", 1);
    set("delta", 1);
    set("eq_b", 0.5);
    type("xi1", "sin(x+1)");
    type("xi2", "-sin(x+1)");
    type("xi1_der1", "cos(x+1)");
    type("xi1_der2", "-sin(x+1)");
    type("phi_l", "exp(-t)*(cos(1)+sin(1))");
    type("phi_r", "exp(-t)*(cos(2)+sin(2))");
    setInt("grid_k", 50);
    set("grid_tau", 0.01);
    std::vector<std::string> last;
    for (const char* scheme : {"method_forward", "method_backward", "method_unstable"})
        for (const char* initial : {"initapprox_1", "initapprox_2"})
            for (const char* boundary : {"approx_21", "approx_32", "approx_22"}) {
                choose(scheme);
                choose(initial);
                choose(boundary);
                expectSuccess(calculate());
                last.push_back(logRows().back());
            }
    expectAllDifferent(last);
}

}  // namespace

namespace {

// wavebench's own checks and fields; what it shares with heatbench is tested there.
TEST_F(WavebenchWindow, TheInputAtFaultIsShownFocusedAndMarked)
{
    window.show();
    dirichlet();
    set("eq_a", 0);
    expectOneError(calculate(), kBadA);
    expectMarked(window, {"eq_a"}, utf8(kBadA));

    set("eq_a", 1);
    setInt("grid_n", 50);
    set("grid_tau", 0.021);
    expectOneError(calculate(), kCourant);
    expectMarked(window, {"grid_tau", "grid_n", "eq_a", "rightX"}, utf8(kCourant));

    set("grid_tau", 0.001);
    type("xi1_der2", "2*(x");
    expectOneError(calculate(), "Неправильный формат ввода выражения");
    expectMarked(window, {"xi1_der2"}, utf8("Выражение не закончено (символ 5)"));

    type("xi1_der2", "");
    type("xi2", "sqrt(x-1)");
    expectOneError(calculate(),
                   "Значение выражения для заданных аргументов не определено либо слишком велико");
    expectMarked(window, {"xi2"}, utf8("Значение не определено либо слишком велико при x = 0"));
}

}  // namespace

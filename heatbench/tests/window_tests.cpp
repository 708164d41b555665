// The heatbench window driven as a student would: real spin boxes, line
// edits, radio buttons and buttons, every box read and closed.

#include <cmath>
#include <string>
#include <vector>

#include "widget.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "testing/numeric_checks.h"
#include "testing/input_mark_checks.h"
#include "testing/layer_window_fixture.h"
#include "window/form_widgets.h"
#include "window/plot_explorer.h"
#include "window/plot_menu.h"

namespace {

class HeatbenchWindow : public LayerWindowFixture<Widget> {};

TEST_F(HeatbenchWindow, InputsHaveTheirRangesStepsAndStartValues)
{
    const SpinBoxCase cases[] = {
        {"eq_a", 0.01, 99.99, 0.01, 2, 1},          {"eq_b", -99.99, 99.99, 0.01, 2, 0},
        {"eq_c", -99.99, 99.99, 0.01, 2, 0},        {"alpha", -99.99, 99.99, 0.01, 2, 0},
        {"beta", -99.99, 99.99, 0.01, 2, 0},        {"gamma", -99.99, 99.99, 0.01, 2, 0},
        {"delta", -99.99, 99.99, 0.01, 2, 0},       {"rightX", 0.0001, 99.9999, 0.0001, 4, 1},
        {"grid_tau", 0.0001, 0.1, 0.0001, 4, 0.001}, {"grid_n", 2, 50, 1, 0, 10},
        {"grid_k", 1, 9999, 1, 0, 1000},            {"plot_n1", 0, 0, 1, 0, 0},
        {"plot_n2", 0, 0, 1, 0, 0},                 {"plot_n3", 0, 0, 1, 0, 0},
    };
    for (const SpinBoxCase& c : cases)
        expectSpinBox(window, c);
    EXPECT_TRUE(child<QRadioButton>("method_forward")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("approx_21")->isChecked());
    // σ = 1·0.001/0.1², T = 1000·0.001, h = 1/10.
    EXPECT_TRUE(isNear(shown("sigma"), 0.1, 1e-12));
    EXPECT_TRUE(isNear(shown("grid_T"), 1, 1e-12));
    EXPECT_TRUE(isNear(shown("grid_h"), 0.1, 1e-12));
}

TEST_F(HeatbenchWindow, TabOrderFollowsTheForm)
{
    expectFocusChain(window, {"eq_a",          "eq_b",        "eq_c",      "eq_f",
                              "xi",            "alpha",       "beta",      "phi_l",
                              "gamma",         "delta",       "phi_r",     "rightX",
                              "grid_k",        "grid_tau",    "grid_n",    "method_forward",
                              "method_backward", "method_kn", "approx_21", "approx_32",
                              "approx_22",     "calcButton",  "clearButton", "helpButton",
                              "closeButton",   "taskView",    "tabWidget", "solution",
                              "plot_n1",       "plot_n2",     "plot_n3"});
}

TEST_F(HeatbenchWindow, StartStateFailsOnTheBoundaryConditions)
{
    expectOneError(calculate(), "Некорректные граничные условия");
    EXPECT_EQ(child<QSpinBox>("plot_n1")->maximum(), 0);
}

struct CourantCase {
    const char* name;
    const char* scheme;
    double tau;
    bool runs;
};

std::ostream& operator<<(std::ostream& out, const CourantCase& c) { return out << c.name; }

class CourantLimit : public HeatbenchWindow, public ::testing::WithParamInterface<CourantCase> {};

// a = 1, l = 1, n = 10: σ = τ/0.01.
TEST_P(CourantLimit, BindsOnlyTheExplicitScheme)
{
    const CourantCase& c = GetParam();
    dirichlet();
    setInt("grid_k", 20);
    set("grid_tau", c.tau);
    choose(c.scheme);
    const std::vector<BoxRecord> boxes = calculate();
    if (c.runs)
        expectSuccess(boxes);
    else
        expectOneError(boxes, "Число Куранта в явной схеме не может превосходить 0.5");
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, CourantLimit,
    ::testing::Values(CourantCase{"ExplicitAtTheLimit", "method_forward", 0.005, true},
                      CourantCase{"ExplicitAbove", "method_forward", 0.0051, false},
                      CourantCase{"ImplicitAbove", "method_backward", 0.0051, true},
                      CourantCase{"CrankNicolsonAbove", "method_kn", 0.0051, true}),
    [](const ::testing::TestParamInfo<CourantCase>& info) { return info.param.name; });

TEST_F(HeatbenchWindow, SecondConditionIsCheckedToo)
{
    set("alpha", 1);
    expectOneError(calculate(), "Некорректные граничные условия");
}

TEST_F(HeatbenchWindow, ResultPageShowsTheStoredLayersAndTheirTimes)
{
    dirichlet();
    type("xi", "sin(pi*x)");
    type("solution", "exp(-pi^2*t)*sin(pi*x)");
    expectSuccess(calculate());

    auto* n1 = child<QSpinBox>("plot_n1");
    EXPECT_EQ(n1->maximum(), 1000);
    EXPECT_EQ(child<QSpinBox>("plot_n3")->maximum(), 1000);
    EXPECT_TRUE(collectBoxes([&] { n1->setValue(500); }).empty());
    EXPECT_TRUE(isNear(shown("plot_t1"), 0.5, 1e-12));

    // Six curves of eleven points; layer 500 of the numerical curve 1.
    const std::vector<const QwtPlotCurve*> drawn = curves("plot_graph");
    ASSERT_EQ(drawn.size(), 6u);
    for (const QwtPlotCurve* c : drawn)
        EXPECT_EQ(c->dataSize(), 11u);
    for (const QwtPlotCurve* c : drawn) {
        if (c->title().text() != utf8("t1(числ.)"))
            continue;
        EXPECT_TRUE(isNear(c->sample(5).y(), std::exp(-M_PI * M_PI * 0.5), 2e-3));
    }

    // A new τ changes the displays of the inputs, not the stored result's.
    set("grid_tau", 0.002);
    EXPECT_TRUE(isNear(shown("sigma"), 0.2, 1e-12));
    EXPECT_TRUE(isNear(shown("grid_T"), 2, 1e-12));
    EXPECT_TRUE(isNear(shown("plot_t1"), 0.5, 1e-12));
}

TEST_F(HeatbenchWindow, ErrorCurveAndLogCoverEveryLayer)
{
    dirichlet();
    setInt("grid_k", 40);
    setInt("grid_n", 8);
    type("xi", "x*(1-x)");
    type("solution", "x*(1-x)+0.5");
    expectSuccess(calculate());

    const QwtPlotCurve* error = errorCurve();
    ASSERT_NE(error, nullptr);
    ASSERT_EQ(error->dataSize(), 41u);
    // At t = 0 the error is that of ψ against U(x, 0).
    EXPECT_EQ(error->sample(0).x(), 0.0);
    EXPECT_TRUE(isNear(error->sample(0).y(), 0.5, 1e-12));
    EXPECT_TRUE(isNear(error->sample(40).x(), 40 * 0.001, 1e-15));

    const std::vector<std::string> rows = logRows();
    ASSERT_EQ(rows.size(), 41u);
    for (const std::string& row : rows)
        EXPECT_EQ(countValues(row), 9u);
}

TEST_F(HeatbenchWindow, MalformedSolutionIsReportedAfterTheLogAndNoSuccessFollows)
{
    dirichlet();
    setInt("grid_k", 30);
    type("solution", "sin(");
    expectOneError(calculate(), "Неправильный формат ввода выражения");

    // The layers were computed and logged; an empty ψ makes layer 0 zeros.
    const std::vector<std::string> rows = logRows();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[0], "0 0 0 0 0 0 0 0 0 0 0");
    // The result is kept: a corrected formula draws it on Enter.
    EXPECT_EQ(child<QSpinBox>("plot_n1")->maximum(), 30);
    type("solution", "0");
    EXPECT_TRUE(pressEnterInSolution().empty());
    EXPECT_EQ(curves("plot_graph").size(), 6u);
    ASSERT_NE(errorCurve(), nullptr);
    EXPECT_EQ(errorCurve()->dataSize(), 31u);
}

TEST_F(HeatbenchWindow, MovedSelectorAndFailingSolutionAtTheNextCalculationGiveOneBox)
{
    dirichlet();
    setInt("grid_k", 10);
    expectSuccess(calculate());
    setInt("plot_n2", 7);
    type("solution", "x+");
    // The selector goes back to 0 without redrawing the old result; only the
    // calculation's own drawing reports the formula, after the layers are
    // computed and logged.
    expectOneError(calculate(), "Неправильный формат ввода выражения");
    EXPECT_EQ(child<QSpinBox>("plot_n2")->value(), 0);
    EXPECT_EQ(shown("plot_t2"), 0);
    EXPECT_EQ(logRows().size(), 11u);
}

struct NonFiniteCase {
    const char* name;
    const char* scheme;
    double alpha, beta, gamma, delta;
    const char* f;
    const char* phi0;
    double tau;
};

std::ostream& operator<<(std::ostream& out, const NonFiniteCase& c) { return out << c.name; }

class NonFiniteResult : public HeatbenchWindow,
                        public ::testing::WithParamInterface<NonFiniteCase> {};

// Layers that are not finite are logged, then reported; nothing of them is
// kept or drawn.
TEST_P(NonFiniteResult, IsReportedAfterTheLogAndKeepsNothing)
{
    const NonFiniteCase& c = GetParam();
    set("alpha", c.alpha);
    set("beta", c.beta);
    set("gamma", c.gamma);
    set("delta", c.delta);
    type("eq_f", c.f);
    type("phi_l", c.phi0);
    type("solution", "x");
    setInt("grid_k", 100);
    set("grid_tau", c.tau);
    choose(c.scheme);
    expectOneError(calculate(), "Результат расчетов не определен либо равен бесконечности");

    const std::vector<std::string> rows = logRows();
    EXPECT_EQ(rows.size(), 101u);
    expectNoResult();
    // Nothing is drawn on Enter either: there is no result.
    EXPECT_TRUE(pressEnterInSolution().empty());
    EXPECT_TRUE(curves("plot_graph").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, NonFiniteResult,
    ::testing::Values(
        // Insulated ends: the source piles up until it overflows.
        NonFiniteCase{"OverflowingSource", "method_backward", 1, 0, 1, 0, "1e308", "", 0.1}),
    [](const ::testing::TestParamInfo<NonFiniteCase>& info) { return info.param.name; });

// A boundary condition degenerate up to rounding: the divisor of the chosen
// approximation at one end is about 1e-15 (or exactly 0), l = 1, K = 3.
struct DegenerateCase {
    const char* name;
    const char* approximation;
    double alpha, beta, gamma, delta;
    double c;
    int n;
    double tau;
    const char* implicitBox;  // what the implicit scheme reports, as before
};

std::ostream& operator<<(std::ostream& out, const DegenerateCase& c) { return out << c.name; }

class DegenerateBoundary : public HeatbenchWindow,
                           public ::testing::WithParamInterface<DegenerateCase> {
protected:
    void enter(const DegenerateCase& c)
    {
        set("alpha", c.alpha);
        set("beta", c.beta);
        set("gamma", c.gamma);
        set("delta", c.delta);
        set("eq_c", c.c);
        setInt("grid_n", c.n);
        setInt("grid_k", 3);
        set("grid_tau", c.tau);
        type("xi", "sin(pi*x)");
        choose(c.approximation);
    }
};

// The explicit scheme would divide the boundary values by it and report
// values up to 1e45 as a result: it is refused before the log is opened.
TEST_P(DegenerateBoundary, IsRefusedByTheExplicitSchemeBeforeTheLog)
{
    const DegenerateCase& c = GetParam();
    enter(c);
    choose("method_forward");
    expectOneError(calculate(), "Некорректные граничные условия");
    EXPECT_TRUE(logRows().empty());
    expectNoResult();
}

// The implicit schemes keep what the tridiagonal solver makes of it.
TEST_P(DegenerateBoundary, LeavesTheImplicitSchemesAsTheyWere)
{
    const DegenerateCase& c = GetParam();
    enter(c);
    for (const char* scheme : {"method_backward", "method_kn"}) {
        choose(scheme);
        const std::vector<BoxRecord> boxes = calculate();
        if (c.implicitBox)
            expectOneError(boxes, c.implicitBox);
        else
            expectSuccess(boxes);
    }
}

const char* const kNotTridiagonal = "Матрица не является трехдиагональной";

INSTANTIATE_TEST_SUITE_P(
    EachEndAndApproximation, DegenerateBoundary,
    ::testing::Values(
        // β − α/h = 49 − 49.000000000000007.
        DegenerateCase{"TwoPointFirstOrderLeft", "approx_21", 1, 49, 0, 1, 0, 49, 0.0002,
                       kNotTridiagonal},
        // The last pivot of the sweep is not the divisor itself: the implicit
        // schemes run.
        DegenerateCase{"TwoPointFirstOrderRight", "approx_21", 0, 1, 1, -49, 0, 49, 0.0002,
                       nullptr},
        // β = α/h exactly.
        DegenerateCase{"TwoPointFirstOrderExactZero", "approx_21", 0.1, 1, 0, 1, 0, 10, 0.001,
                       kNotTridiagonal},
        // β − 1.5α/h = 0.3 − 0.30000000000000004.
        DegenerateCase{"ThreePointSecondOrderLeft", "approx_32", 0.1, 0.3, 0, 1, 0, 2, 0.001,
                       nullptr},
        DegenerateCase{"ThreePointSecondOrderRight", "approx_32", 0, 1, 0.1, -0.3, 0, 2, 0.001,
                       nullptr},
        // 2aα/h + αh/τ − αhc − (2a − bh)β = 4 + 10 + 1.12 − 15.12.
        DegenerateCase{"TwoPointSecondOrderLeft", "approx_22", 1, 7.56, 0, 1, -2.24, 2, 0.05,
                       kNotTridiagonal},
        DegenerateCase{"TwoPointSecondOrderRight", "approx_22", 0, 1, 1, -7.56, -2.24, 2, 0.05,
                       nullptr}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

TEST_F(HeatbenchWindow, EnterBeforeAnyCalculationDoesNothing)
{
    type("solution", "sin(x)");
    EXPECT_TRUE(pressEnterInSolution().empty());
    EXPECT_TRUE(curves("plot_graph").empty());
    EXPECT_TRUE(curves("plot_error").empty());
}

TEST_F(HeatbenchWindow, UnwritableLogIsReportedAndTheWindowStaysUsable)
{
    dirichlet();
    setInt("grid_k", 5);
    {
        UnwritableWorkingDirectory nowhere;
        expectOneError(calculate(),
                       std::string("Не удалось открыть файл ") + window.logFile() + " на запись");
    }
    expectSuccess(calculate());
}

TEST_F(HeatbenchWindow, ClearPutsInputsBackAndForgetsTheResult)
{
    dirichlet();
    set("eq_c", 2);
    setInt("grid_k", 10);
    type("xi", "x");
    choose("method_kn");
    choose("approx_22");
    type("solution", "x");
    expectSuccess(calculate());

    child<QPushButton>("clearButton")->click();
    EXPECT_EQ(child<QDoubleSpinBox>("eq_c")->value(), 0);
    EXPECT_EQ(child<QDoubleSpinBox>("beta")->value(), 0);
    EXPECT_EQ(child<QSpinBox>("grid_k")->value(), 1000);
    EXPECT_TRUE(child<QLineEdit>("xi")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("solution")->text().isEmpty());
    EXPECT_TRUE(child<QRadioButton>("method_forward")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("approx_21")->isChecked());
    expectNoResult();
}

TEST_F(HeatbenchWindow, SchemesAndApproximationsGiveTheirOwnLayers)
{
    // The choice reaches the calculation: the last layer differs by scheme
    // and approximation with mixed conditions.
    set("alpha", 1);
    set("beta", 1);
    set("gamma", 1);
    set("delta", 1);
    type("xi", "sin(x+1)");
    type("phi_l", "exp(-t)*(cos(1)+sin(1))");
    type("phi_r", "exp(-t)*(cos(2)+sin(2))");
    setInt("grid_k", 50);
    set("grid_tau", 0.004);
    std::vector<std::string> last;
    for (const char* scheme : {"method_forward", "method_backward", "method_kn"}) {
        for (const char* approximation : {"approx_21", "approx_32", "approx_22"}) {
            choose(scheme);
            choose(approximation);
            expectSuccess(calculate());
            last.push_back(logRows().back());
        }
    }
    expectAllDifferent(last);
}

}  // namespace

namespace {

// The two extension points the later additions build on, on the real window.
TEST_F(HeatbenchWindow, APlotMenuEntryFollowsSaveImageAndRunsItsHandler)
{
    auto* plot = child<QwtPlot>("plot_graph");
    int runs = 0;
    QAction* action = addPlotMenuAction(plot, "extraAction", "Проверка", [&runs] { ++runs; });
    const QList<QAction*> actions = plotExplorer(plot)->menu()->actions();
    // After the explorer's two entries, the field view's and the order study's.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("saveImageAction"));
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("saveDataAction"));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("fieldAction"));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("orderStudy"));
    EXPECT_EQ(actions[4], action);
    EXPECT_EQ(action->objectName(), QStringLiteral("extraAction"));
    EXPECT_EQ(action->text(), utf8("Проверка"));
    action->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(HeatbenchWindow, AToolButtonBetweenThePictureAndTheButtonsCoversNothing)
{
    auto* page = child<QWidget>("tab_input");
    QToolButton* tool = addToolButton(page, "extraTool", "…", "Проверка", 500, 430);
    EXPECT_EQ(tool->geometry(), QRect(500, 430, 22, 22));
    EXPECT_EQ(tool->toolTip(), utf8("Проверка"));
    EXPECT_EQ(coveredSibling(tool), nullptr);
    // Moved onto "Расчет" it would cover it.
    tool->move(600, 440);
    EXPECT_EQ(coveredSibling(tool), child<QPushButton>("calcButton"));
}

}  // namespace

namespace {

// One failure of each kind, the box as before, then the input at fault
// marked: its page shown, the focus on it, the tip saying what is wrong.
struct MarkCase {
    const char* name;
    const char* edit;  // the line edit typed into, or null
    const char* text;
    const char* box;
    QStringList marked;
    const char* tip;
};

std::ostream& operator<<(std::ostream& out, const MarkCase& c) { return out << c.name; }

class InputMark : public HeatbenchWindow, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(InputMark, TheInputAtFaultIsShownFocusedAndMarked)
{
    const MarkCase& c = GetParam();
    if (QString::fromLatin1(c.name) != QStringLiteral("DegenerateLeftCondition"))
        dirichlet();
    if (QString::fromLatin1(c.name) == QStringLiteral("CourantNumber"))
        set("grid_tau", 0.0051);
    if (c.edit)
        type(c.edit, c.text);
    window.show();
    expectOneError(calculate(), c.box);
    expectMarked(window, c.marked, utf8(c.tip));
}

const char* const kWrongFormat = "Неправильный формат ввода выражения";
const char* const kBadValue =
    "Значение выражения для заданных аргументов не определено либо слишком велико";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, InputMark,
    ::testing::Values(
        MarkCase{"Unfinished", "eq_f", "sin(pi*x", kWrongFormat, {"eq_f"},
                 "Выражение не закончено (символ 9)"},
        MarkCase{"BadToken", "xi", "x+*2", kWrongFormat, {"xi"},
                 "Неправильный формат: «*» (символ 3)"},
        MarkCase{"BadTokenAfterCyrillic", "phi_r", "ф+1", kWrongFormat, {"phi_r"},
                 "Неправильный формат: «ф» (символ 1)"},
        MarkCase{"UnknownVariable", "eq_f", "x*y", "Неизвестная переменная: y", {"eq_f"},
                 "Неизвестная переменная: y (символ 3)"},
        MarkCase{"BadValue", "eq_f", "1/(x-0.5)", kBadValue, {"eq_f"},
                 "Значение не определено либо слишком велико при x = 0.5"},
        MarkCase{"BadValueOfBothArguments", "eq_f", "1/(x-0.5)+t", kBadValue, {"eq_f"},
                 "Значение не определено либо слишком велико при x = 0.5, t = 0"},
        MarkCase{"BadInitialValue", "xi", "ln(x)", kBadValue, {"xi"},
                 "Значение не определено либо слишком велико при x = 0"},
        MarkCase{"BadValueOfTheSolution", "solution", "1/x", kBadValue, {"solution"},
                 "Значение не определено либо слишком велико при x = 0"},
        MarkCase{"DegenerateLeftCondition", nullptr, "", "Некорректные граничные условия",
                 {"alpha", "beta"}, "Некорректные граничные условия"},
        MarkCase{"CourantNumber", nullptr, "", "Число Куранта в явной схеме не может превосходить 0.5",
                 {"grid_tau", "grid_n", "eq_a", "rightX"},
                 "Число Куранта в явной схеме не может превосходить 0.5"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

TEST_F(HeatbenchWindow, AMarkGoesWhenTheInputIsEditedOrAtTheNextCalculation)
{
    dirichlet();
    window.show();
    type("eq_f", "sin(");
    calculate();
    expectMarked(window, {"eq_f"}, utf8("Выражение не закончено (символ 5)"));
    type("eq_f", "sin(x)");
    expectNothingMarked(window);
    EXPECT_TRUE(child<QLineEdit>("eq_f")->toolTip().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("eq_f")->styleSheet().isEmpty());

    type("xi", "(");
    calculate();
    expectMarked(window, {"xi"}, utf8("Выражение не закончено (символ 2)"));
    type("xi", "");
    expectSuccess(calculate());
    expectNothingMarked(window);
}

// With nothing at fault (a success, or a failure no input shows) the window
// stays on its page.
TEST_F(HeatbenchWindow, WithNothingAtFaultTheWindowStaysWhereItIs)
{
    dirichlet();
    window.show();
    auto* tabs = child<QTabWidget>("tabWidget");
    expectSuccess(calculate());
    EXPECT_EQ(tabs->currentIndex(), 1);  // a success shows the result page
    expectNothingMarked(window);
    type("solution", "x+");
    expectOneError(pressEnterInSolution(), kWrongFormat);
    expectMarked(window, {"solution"}, utf8("Выражение не закончено (символ 3)"));
    EXPECT_EQ(tabs->currentIndex(), 1);
}

}  // namespace

// The laplacebench window, driven through its real widgets and slots: the
// input table, the step displays, the calculation with its checks and
// errors, the sections in both directions and the error curve.

#include <cmath>
#include <limits>
#include <string>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include "testing/input_mark_checks.h"
#include "testing/modal_boxes.h"
#include "testing/widget_finder.h"
#include "problem_setup.h"
#include "widget.h"
#include "testing/work_dir.h"
#include "window/form_widgets.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

class LaplaceWindow : public ::testing::Test {
protected:
    template <class T>
    T* find(const char* name)
    {
        return ::child<T>(window, name);
    }
    void set(const char* name, double v) { find<QDoubleSpinBox>(name)->setValue(v); }
    void setSteps(const char* name, int v) { find<QSpinBox>(name)->setValue(v); }
    void type(const char* name, const char* text) { find<QLineEdit>(name)->setText(utf8(text)); }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    std::vector<BoxRecord> press(const char* name)
    {
        return collectBoxes([&] { click(name); });
    }
    std::vector<BoxRecord> calculate() { return press("calcButton"); }

    // Dirichlet data of U = x² − y² on the unit square.
    void dirichletSquare()
    {
        for (const char* beta : {"betax", "deltax", "betay", "deltay"})
            set(beta, 1);
        type("phi_lx", "-y^2");
        type("phi_rx", "1 - y^2");
        type("phi_ly", "x^2");
        type("phi_ry", "x^2 - 1");
        type("solution", "x^2 - y^2");
    }

    QwtPlotCurve* curve(const char* plot, const QString& title)
    {
        for (QwtPlotItem* item : find<QwtPlot>(plot)->itemList(QwtPlotItem::Rtti_PlotCurve))
            if (item->title().text() == title)
                return static_cast<QwtPlotCurve*>(item);
        return nullptr;
    }
    int attachedCurves(const char* plot)
    {
        return find<QwtPlot>(plot)->itemList(QwtPlotItem::Rtti_PlotCurve).size();
    }

    static void expectOneBox(const std::vector<BoxRecord>& boxes, const char* title,
                             const char* text)
    {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, utf8(title));
        EXPECT_EQ(boxes[0].text, utf8(text));
    }

    Widget window;
};

struct DoubleInput {
    const char* name;
    double minimum, maximum, step;
    int decimals;
    double start;
};

TEST_F(LaplaceWindow, InputsHaveTheirRangesAndStartValues)
{
    const DoubleInput inputs[] = {
        {"eq_bx", -99.99, 99.99, 0.01, 2, 0},       {"eq_by", -99.99, 99.99, 0.01, 2, 0},
        {"eq_c", -99.99, 99.99, 0.01, 2, 0},        {"alphax", -99.99, 99.99, 0.01, 2, 0},
        {"betax", -99.99, 99.99, 0.01, 2, 0},       {"gammax", -99.99, 99.99, 0.01, 2, 0},
        {"deltax", -99.99, 99.99, 0.01, 2, 0},      {"alphay", -99.99, 99.99, 0.01, 2, 0},
        {"betay", -99.99, 99.99, 0.01, 2, 0},       {"gammay", -99.99, 99.99, 0.01, 2, 0},
        {"deltay", -99.99, 99.99, 0.01, 2, 0},      {"rightX", 0.0001, 99.9999, 0.0001, 4, 1},
        {"rightY", 0.0001, 99.9999, 0.0001, 4, 1},  {"omega", 0.01, 1.99, 0.01, 2, 1},
    };
    for (const DoubleInput& in : inputs) {
        SCOPED_TRACE(in.name);
        auto* box = find<QDoubleSpinBox>(in.name);
        EXPECT_EQ(box->minimum(), in.minimum);
        EXPECT_EQ(box->maximum(), in.maximum);
        EXPECT_EQ(box->singleStep(), in.step);
        EXPECT_EQ(box->decimals(), in.decimals);
        EXPECT_EQ(box->value(), in.start);
    }
    struct IntInput {
        const char* name;
        int minimum, maximum, start;
        const char* tip;
    };
    for (const IntInput& in : {IntInput{"grid_nx", 2, 30, 10, "Число шагов по x"},
                               IntInput{"grid_ny", 2, 30, 10, "Число шагов по y"},
                               IntInput{"epsilon", -7, -1, -5, ""}}) {
        SCOPED_TRACE(in.name);
        auto* box = find<QSpinBox>(in.name);
        EXPECT_EQ(box->minimum(), in.minimum);
        EXPECT_EQ(box->maximum(), in.maximum);
        EXPECT_EQ(box->value(), in.start);
        EXPECT_EQ(box->toolTip(), utf8(in.tip));
    }
    EXPECT_EQ(find<QLCDNumber>("grid_hx")->toolTip(), utf8("Шаг по x"));
    EXPECT_EQ(find<QLCDNumber>("grid_hy")->toolTip(), utf8("Шаг по y"));
    EXPECT_EQ(find<QRadioButton>("method_liebmann")->text(), utf8("Метод Либмана"));
    EXPECT_TRUE(find<QRadioButton>("method_liebmann")->isChecked());
    EXPECT_EQ(find<QRadioButton>("method_seidel")->text(), utf8("Метод Зейделя"));
    EXPECT_EQ(find<QRadioButton>("plot_x")->text(), utf8("Срез по x"));
    EXPECT_TRUE(find<QRadioButton>("plot_x")->isChecked());
    EXPECT_EQ(find<QRadioButton>("plot_y")->text(), utf8("Срез по y"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarvolen 7"));
    EXPECT_EQ(window.minimumSize(), QSize(850, 695));
    EXPECT_EQ(window.maximumSize(), QSize(850, 695));
    EXPECT_EQ(find<QwtPlot>("plot_graph")->title().text(), utf8("Решение"));
    EXPECT_EQ(find<QwtPlot>("plot_error")->title().text(), utf8("Погрешность"));
    EXPECT_EQ(attachedCurves("plot_graph"), 0);
    EXPECT_EQ(find<QLabel>("label_t2")->text(), QStringLiteral("x<sub>2</sub> ="));
}

TEST_F(LaplaceWindow, StepDisplaysFollowTheSpinBoxesAtOnce)
{
    EXPECT_DOUBLE_EQ(find<QLCDNumber>("grid_hx")->value(), 0.1);
    set("rightX", 2);
    setSteps("grid_nx", 4);
    EXPECT_DOUBLE_EQ(find<QLCDNumber>("grid_hx")->value(), 0.5);
    setSteps("grid_ny", 8);
    set("rightY", 3);
    EXPECT_DOUBLE_EQ(find<QLCDNumber>("grid_hy")->value(), 0.375);
}

TEST_F(LaplaceWindow, StartValuesFailAtTheFirstCondition)
{
    expectOneBox(calculate(), "Ошибка", "Некорректные граничные условия");
    EXPECT_TRUE(window.result().u.empty());
}

// Each condition is checked, then its formula compiled, in the order 1 to 4.
TEST_F(LaplaceWindow, ConditionsAreCheckedInOrder)
{
    type("phi_lx", "(");
    expectOneBox(calculate(), "Ошибка", "Некорректные граничные условия");
    set("alphax", 0.01);
    expectOneBox(calculate(), "Ошибка", "Неправильный формат ввода выражения");
    type("phi_lx", "");
    type("phi_ry", "(");
    for (const char* beta : {"deltax", "betay"}) {
        expectOneBox(calculate(), "Ошибка", "Некорректные граничные условия");
        set(beta, -0.01);
    }
    expectOneBox(calculate(), "Ошибка", "Некорректные граничные условия");
    set("gammay", 1);
    expectOneBox(calculate(), "Ошибка", "Неправильный формат ввода выражения");
}

TEST_F(LaplaceWindow, ToleranceIsTenToThePower)
{
    dirichletSquare();
    for (int k : {-1, -7}) {
        setSteps("epsilon", k);
        expectOneBox(calculate(), "Сообщение", "Расчет завершен");
        EXPECT_EQ(window.result().eps, k == -1 ? 0.1 : 1e-7);
    }
}

// Every input, with a value of its own, reaches the problem that is solved:
// the window's solution is that of the same problem built directly.
TEST_F(LaplaceWindow, SolvesTheProblemOfItsInputs)
{
    ProblemSetup s;
    s.bx = 0.5;
    s.by = -0.25;
    s.c = -1;
    s.f = "sin(x)*cos(y)";
    s.alpha = {-1, 0.5, -0.25, 1};
    s.beta = {2, 1, 1.5, 3};
    s.phi = {"y", "1 + y", "x*bx", "x^2 + by"};
    s.lx = 1.5;
    s.ly = 0.8;
    s.stepsX = 6;
    s.stepsY = 4;
    s.omega = 1.3;
    s.eps = 1e-6;
    EllipticProblem expected = s.build();
    SeidelMethod seidel;
    expected.setMethod(&seidel);
    expected.solve("expected.txt");

    set("eq_bx", s.bx);
    set("eq_by", s.by);
    set("eq_c", s.c);
    type("eq_f", s.f.c_str());
    const char* alphas[4] = {"alphax", "gammax", "alphay", "gammay"};
    const char* betas[4] = {"betax", "deltax", "betay", "deltay"};
    const char* phis[4] = {"phi_lx", "phi_rx", "phi_ly", "phi_ry"};
    for (int k = 0; k < 4; ++k) {
        set(alphas[k], s.alpha[k]);
        set(betas[k], s.beta[k]);
        type(phis[k], s.phi[k].c_str());
    }
    set("rightX", s.lx);
    set("rightY", s.ly);
    setSteps("grid_nx", s.stepsX);
    setSteps("grid_ny", s.stepsY);
    set("omega", s.omega);
    setSteps("epsilon", -6);
    click("method_seidel");

    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
    EXPECT_EQ(window.result().u, expected.u);
    EXPECT_EQ(readFile(window.logFile()), readFile("expected.txt"));
    EXPECT_EQ(find<QSpinBox>("plot_n1")->maximum(), 6);
}

TEST_F(LaplaceWindow, DrawsSectionsAtFixedXAfterACalculation)
{
    dirichletSquare();
    setSteps("grid_nx", 4);
    setSteps("grid_ny", 6);
    type("solution", "x^2 - y^2 + 0.5*x");
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
    const EllipticProblem& p = window.result();

    EXPECT_EQ(attachedCurves("plot_graph"), 6);
    EXPECT_EQ(attachedCurves("plot_error"), 1);
    EXPECT_EQ(find<QwtPlot>("plot_graph")->axisTitle(QwtPlot::xBottom).text(), "y");
    // x2 = 3·hx with the step of the calculation, whatever the inputs now say.
    setSteps("grid_nx", 10);
    setSteps("plot_n2", 3);
    EXPECT_DOUBLE_EQ(find<QLCDNumber>("plot_t2")->value(), 0.75);
    QwtPlotCurve* numeric = curve("plot_graph", utf8("x2(числ.)"));
    QwtPlotCurve* analytic = curve("plot_graph", utf8("x2(анал.)"));
    ASSERT_TRUE(numeric && analytic);
    ASSERT_EQ(numeric->dataSize(), 7u);
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(numeric->sample(j).x(), j * p.hy);
        EXPECT_EQ(numeric->sample(j).y(), p.u[3][j]);
        const double y = j * p.hy;
        EXPECT_NEAR(analytic->sample(j).y(), 0.75 * 0.75 - y * y + 0.375, 1e-5);
    }
    // The error over y: at every y the largest deviation over all x, which
    // the added 0.5·x makes that of x = 1.
    QwtPlotCurve* error = curve("plot_error", QString());
    ASSERT_TRUE(error);
    ASSERT_EQ(error->dataSize(), 7u);
    EXPECT_NEAR(error->sample(0).y(), 0.5, 1e-5);
}

TEST_F(LaplaceWindow, SwitchingToFixedYRedrawsAtYZero)
{
    dirichletSquare();
    setSteps("grid_nx", 4);
    setSteps("grid_ny", 6);
    type("solution", "x^2 - y^2 + 0.25*y");
    calculate();
    setSteps("plot_n1", 4);
    const EllipticProblem& p = window.result();

    EXPECT_TRUE(press("plot_y").empty());
    EXPECT_EQ(find<QwtPlot>("plot_graph")->axisTitle(QwtPlot::xBottom).text(), "x");
    EXPECT_EQ(find<QwtPlot>("plot_error")->axisTitle(QwtPlot::xBottom).text(), "x");
    EXPECT_EQ(find<QLabel>("label_t3")->text(), QStringLiteral("y<sub>3</sub> ="));
    EXPECT_EQ(find<QSpinBox>("plot_n1")->maximum(), 6);
    EXPECT_EQ(find<QSpinBox>("plot_n1")->value(), 0);
    for (int k = 1; k <= 3; ++k) {
        QwtPlotCurve* numeric = curve("plot_graph", QString("y%1").arg(k) + utf8("(числ.)"));
        ASSERT_TRUE(numeric && curve("plot_graph", QString("y%1").arg(k) + utf8("(анал.)")));
        ASSERT_EQ(numeric->dataSize(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(numeric->sample(i).x(), i * p.hx);
            EXPECT_EQ(numeric->sample(i).y(), p.u[i][0]);
        }
    }
    // Over x now: at each x the largest deviation over all y, 0.25·ly.
    QwtPlotCurve* error = curve("plot_error", QString());
    ASSERT_EQ(error->dataSize(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(error->sample(i).x(), i * p.hx);
        EXPECT_NEAR(error->sample(i).y(), 0.25, 1e-5);
    }
    setSteps("plot_n3", 2);
    EXPECT_DOUBLE_EQ(find<QLCDNumber>("plot_t3")->value(), 2 * p.hy);

    // A new calculation starts again at fixed x, sections at 0.
    calculate();
    EXPECT_TRUE(find<QRadioButton>("plot_x")->isChecked());
    EXPECT_EQ(find<QSpinBox>("plot_n3")->value(), 0);
    EXPECT_EQ(find<QSpinBox>("plot_n3")->maximum(), 4);
    EXPECT_TRUE(curve("plot_graph", utf8("x1(числ.)")));
}

TEST_F(LaplaceWindow, AnalyticSolutionKeepsTheCoefficientsOfTheCalculation)
{
    dirichletSquare();
    set("eq_bx", 0.5);
    type("solution", "bx + 0*x");
    calculate();
    set("eq_bx", 1.5);
    auto boxes = collectBoxes(
        [&] { QTest::keyClick(find<QLineEdit>("solution"), Qt::Key_Return); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(curve("plot_graph", utf8("x1(анал.)"))->sample(2).y(), 0.5);
}

TEST_F(LaplaceWindow, MalformedAnalyticSolutionIsReportedOnEnter)
{
    dirichletSquare();
    calculate();
    type("solution", "x +* y");
    expectOneBox(collectBoxes([&] {
                     QTest::keyClick(find<QLineEdit>("solution"), Qt::Key_Return);
                 }),
                 "Ошибка", "Неправильный формат ввода выражения");
    type("solution", "x^2 - y^2");
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
}

TEST_F(LaplaceWindow, FailedCalculationLeavesThePlotsEmpty)
{
    dirichletSquare();
    calculate();
    ASSERT_EQ(attachedCurves("plot_graph"), 6);
    set("betay", 0);
    expectOneBox(calculate(), "Ошибка", "Некорректные граничные условия");
    EXPECT_EQ(attachedCurves("plot_graph"), 0);
    EXPECT_EQ(attachedCurves("plot_error"), 0);
    EXPECT_EQ(find<QSpinBox>("plot_n1")->maximum(), 0);
    EXPECT_TRUE(window.result().u.empty());
}

// Moving a section and then switching direction or calculating again with a
// formula that does not compile: one click, one box, however many sections
// the reset moves back to 0.
TEST_F(LaplaceWindow, MalformedAnalyticSolutionIsReportedOncePerClick)
{
    dirichletSquare();
    calculate();
    setSteps("plot_n1", 2);
    setSteps("plot_n3", 4);
    type("solution", "x +* y");
    expectOneBox(press("plot_y"), "Ошибка", "Неправильный формат ввода выражения");
    EXPECT_EQ(find<QSpinBox>("plot_n1")->value(), 0);
    EXPECT_EQ(find<QLCDNumber>("plot_t3")->value(), 0);

    type("solution", "x^2 - y^2");
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
    setSteps("plot_n2", 3);
    type("solution", "x +* y");
    expectOneBox(calculate(), "Ошибка", "Неправильный формат ввода выражения");
    EXPECT_EQ(find<QSpinBox>("plot_n2")->value(), 0);
    EXPECT_EQ(find<QLCDNumber>("plot_t2")->value(), 0);
}

// u near the largest double against U near the lowest: the difference
// overflows, and the error curve shows the largest finite value there rather
// than no error at all.
TEST_F(LaplaceWindow, OverflowingDifferenceIsTheLargestFiniteError)
{
    for (const char* beta : {"betax", "deltax", "betay", "deltay"})
        set(beta, 1);
    for (const char* phi : {"phi_lx", "phi_rx", "phi_ly", "phi_ry"})
        type(phi, "4e307");
    setSteps("grid_nx", 2);
    setSteps("grid_ny", 2);
    type("solution", "-1.7e308");
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
    QwtPlotCurve* error = curve("plot_error", QString());
    ASSERT_TRUE(error);
    ASSERT_EQ(error->dataSize(), 3u);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(error->sample(j).y(), std::numeric_limits<double>::max()) << j;
}

// Liebmann with Robin conditions on 30 × 30 steps does not settle.
TEST_F(LaplaceWindow, FinestGridAllowsThe3888Sweeps)
{
    for (const char* alpha : {"alphax", "alphay"})
        set(alpha, -1);
    for (const char* alpha : {"gammax", "gammay"})
        set(alpha, 1);
    for (const char* beta : {"betax", "deltax", "betay", "deltay"})
        set(beta, 1);
    type("eq_f", "sin(x)*cos(y)");
    setSteps("grid_nx", 30);
    setSteps("grid_ny", 30);
    expectOneBox(calculate(), "Ошибка", "Превышено предельно допустимое число итераций: 3888");
    EXPECT_EQ(readFile(window.logFile()), "");
}

TEST_F(LaplaceWindow, UnwritableLogIsReportedAndTheWindowStaysUsable)
{
    dirichletSquare();
    {
        UnwritableWorkingDirectory unwritable;
        expectOneBox(calculate(), "Ошибка",
                     (std::string("Не удалось открыть файл ") + window.logFile() + " на запись")
                         .c_str());
    }
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
}

TEST_F(LaplaceWindow, ClearPutsBackTheStartValues)
{
    dirichletSquare();
    set("eq_c", -2);
    set("omega", 1.5);
    setSteps("grid_nx", 5);
    setSteps("epsilon", -3);
    type("eq_f", "x");
    click("method_seidel");
    calculate();
    press("clearButton");
    EXPECT_EQ(find<QDoubleSpinBox>("eq_c")->value(), 0);
    EXPECT_EQ(find<QDoubleSpinBox>("betax")->value(), 0);
    EXPECT_EQ(find<QDoubleSpinBox>("omega")->value(), 1);
    EXPECT_EQ(find<QSpinBox>("grid_nx")->value(), 10);
    EXPECT_EQ(find<QSpinBox>("epsilon")->value(), -5);
    for (const char* edit : {"eq_f", "phi_lx", "phi_rx", "phi_ly", "phi_ry", "solution"})
        EXPECT_TRUE(find<QLineEdit>(edit)->text().isEmpty()) << edit;
    EXPECT_TRUE(find<QRadioButton>("method_liebmann")->isChecked());
    EXPECT_EQ(attachedCurves("plot_graph"), 0);
    EXPECT_TRUE(window.result().u.empty());
}

TEST_F(LaplaceWindow, HelpShowsTheFormulaRules)
{
    const QString text = utf8(
        "Для ввода функций (например, f(x,y)) необходимо заполнить соответствующее текстовое "
        "поле. Вводимый текст должен являться корректным математическим выражением и может "
        "содержать только латинские буквы, цифры, круглые скобки, знаки арифметических операций "
        "(+ - * / ^), десятичные разделители (.), знаки экспоненты (e E) и пробелы. Названия "
        "функций, переменных и констант должны начинаться с латинских букв, но могут содержать "
        "и цифры. При записи вещественных чисел обязательно указывать целую часть (0.1 - "
        "корректно, .1 - некорректно). Используемые переменные должны быть известны (от них "
        "должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие как "
        "bx, by, c). Функции, соответствующие пустым полям, считаются тождественно равными 0.\n"
        "\n"
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например y) и констант:\n"
        "sin(x)  cos(x)  tg(x)  ctg(x)  arcsin(x)  arccos(x)  arctg(x)  arcctg(x)  exp(x)  ln(x)  "
        "log10(x)  log2(x)  abs(x)  sqrt(x)  sinh(x)  cosh(x)  pi\n"
        "\n"
        "Примеры корректных выражений:\n"
        "sin(2*pi*x)*exp(-4*pi^2*c*y)\n"
        "0.5 * (1. + 0.2 - 1e-1)\n"
        "log10(3) - ln(3) / ln(10)\n");
    const auto boxes = press("helpButton");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Справка"));
    EXPECT_EQ(boxes[0].text, text);
}

TEST_F(LaplaceWindow, CloseButtonClosesTheWindow)
{
    window.show();
    click("closeButton");
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// After each kind of error, the box as before, then the input at fault
// marked on its page with the focus; an edit takes the mark away.
TEST_F(LaplaceWindow, TheInputAtFaultIsShownFocusedAndMarked)
{
    window.show();
    expectOneBox(calculate(), "Ошибка", "Некорректные граничные условия");
    expectMarked(window, {"alphax", "betax"}, utf8("Некорректные граничные условия"));
    set("alphax", 0.01);
    expectNothingMarked(window);

    type("phi_lx", "(");
    expectOneBox(calculate(), "Ошибка", "Неправильный формат ввода выражения");
    expectMarked(window, {"phi_lx"}, utf8("Выражение не закончено (символ 2)"));

    set("alphax", 0);
    dirichletSquare();
    type("eq_f", "x*z");
    expectOneBox(calculate(), "Ошибка", "Неизвестная переменная: z");
    expectMarked(window, {"eq_f"}, utf8("Неизвестная переменная: z (символ 3)"));

    type("eq_f", "");
    type("phi_ly", "1/(x-0.5)");
    expectOneBox(calculate(), "Ошибка",
                 "Значение выражения для заданных аргументов не определено либо слишком велико");
    expectMarked(window, {"phi_ly"},
                 utf8("Значение не определено либо слишком велико при x = 0.5"));

    type("phi_ly", "x^2");
    type("solution", "x^2 - y^2)");
    expectOneBox(calculate(), "Ошибка", "Неправильный формат ввода выражения");
    expectMarked(window, {"solution"}, utf8("Неправильный формат: «)» (символ 10)"));
    type("solution", "x^2 - y^2");
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
    expectNothingMarked(window);
}

}  // namespace

namespace {

// The sweeps of the last calculation are shown below the plots, covering
// nothing; Seidel needs fewer than Liebmann, so the two can be compared.
TEST_F(LaplaceWindow, TheResultPageShowsTheIterationsOfTheLastCalculation)
{
    auto* count = find<QLabel>("iterationCount");
    EXPECT_EQ(coveredSibling(count), nullptr);
    EXPECT_EQ(count->toolTip(), utf8("Число итераций последнего расчета"));
    EXPECT_TRUE(count->text().isEmpty());
    dirichletSquare();
    long long sweeps[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        click(k == 0 ? "method_liebmann" : "method_seidel");
        expectOneBox(calculate(), "Сообщение", "Расчет завершен");
        sweeps[k] = window.result().iterations;
        ASSERT_GT(sweeps[k], 0);
        EXPECT_EQ(count->text(), utf8("Итераций: ") + QString::number(sweeps[k]));
    }
    EXPECT_LT(sweeps[1], sweeps[0]);
    click("clearButton");
    EXPECT_TRUE(count->text().isEmpty());
}

// "0.2" must not read as "02": the point has a cell of its own, and every
// value shown fits the digits.
TEST_F(LaplaceWindow, DisplaysShowTheirDecimalPointWithinTheirGeometry)
{
    dirichletSquare();
    setSteps("grid_nx", 5);
    setSteps("grid_ny", 3);
    expectOneBox(calculate(), "Сообщение", "Расчет завершен");
    setSteps("plot_n1", 1);
    for (const char* name : {"grid_hx", "grid_hy", "plot_t1", "plot_t2", "plot_t3"}) {
        auto* display = find<QLCDNumber>(name);
        EXPECT_FALSE(display->smallDecimalPoint()) << name;
        EXPECT_EQ(display->segmentStyle(), QLCDNumber::Filled) << name;
        EXPECT_FALSE(display->checkOverflow(display->value())) << name;
        EXPECT_EQ(coveredSibling(display), nullptr) << name;
    }
    EXPECT_DOUBLE_EQ(find<QLCDNumber>("grid_hx")->value(), 0.2);
}

}  // namespace

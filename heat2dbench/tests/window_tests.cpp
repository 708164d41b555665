// The heat2dbench window driven through its real widgets: spin boxes set,
// buttons clicked, Enter pressed in the line edits, every box closed and read.

#include <cmath>
#include <string>
#include <vector>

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
#include "window/form_widgets.h"
#include "testing/numeric_checks.h"
#include "widget.h"
#include "testing/work_dir.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

class WindowTest : public ::testing::Test {
protected:
    template <class T>
    T* child(const char* name)
    {
        return ::child<T>(window, name);
    }
    QDoubleSpinBox* doubleBox(const char* name) { return child<QDoubleSpinBox>(name); }
    QSpinBox* intBox(const char* name) { return child<QSpinBox>(name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    QwtPlot* solutionPlot() { return child<QwtPlot>("plot_graph"); }
    QwtPlot* errorPlot() { return child<QwtPlot>("plot_error"); }

    std::vector<BoxRecord> press(const char* button)
    {
        return collectBoxes([&] { child<QPushButton>(button)->click(); });
    }
    std::vector<BoxRecord> choose(const char* radio)
    {
        return collectBoxes([&] { child<QRadioButton>(radio)->click(); });
    }
    std::vector<BoxRecord> enter(const char* lineEdit)
    {
        return collectBoxes([&] { QTest::keyClick(edit(lineEdit), Qt::Key_Return); });
    }
    std::vector<BoxRecord> setIndex(const char* spin, int value)
    {
        return collectBoxes([&] { intBox(spin)->setValue(value); });
    }

    // u = 0 on the whole boundary; the rest at the start values unless set.
    void setDirichlet()
    {
        for (const char* beta : {"beta1", "beta2", "beta3", "beta4"})
            doubleBox(beta)->setValue(1);
    }

    // A calculation that must succeed.
    void calculate()
    {
        const std::vector<BoxRecord> boxes = press("calcButton");
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].title, utf8("Сообщение")) << boxes[0].text.toStdString();
        ASSERT_EQ(boxes[0].text, utf8("Расчет завершен"));
    }

    static QStringList titles(QwtPlot* plot)
    {
        QStringList list;
        for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
            list << item->title().text();
        return list;
    }

    static std::vector<QPointF> samples(QwtPlot* plot, const QString& title)
    {
        std::vector<QPointF> points;
        for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            if (item->title().text() != title)
                continue;
            const auto* curve = static_cast<QwtPlotCurve*>(item);
            for (size_t k = 0; k < curve->dataSize(); ++k)
                points.push_back(curve->sample(static_cast<int>(k)));
        }
        return points;
    }

    Widget window{nullptr};
};

TEST_F(WindowTest, InputsHaveTheirRangesStepsDecimalsAndStartValues)
{
    struct DoubleInput {
        const char* name;
        double minimum, maximum, step;
        int decimals;
        double start;
    };
    const DoubleInput doubles[] = {
        {"eq_a", 0.01, 99.99, 0.01, 2, 1},         {"eq_b", 0.01, 99.99, 0.01, 2, 1},
        {"alpha1", -99.99, 99.99, 0.01, 2, 0},     {"beta1", -99.99, 99.99, 0.01, 2, 0},
        {"alpha2", -99.99, 99.99, 0.01, 2, 0},     {"beta2", -99.99, 99.99, 0.01, 2, 0},
        {"alpha3", -99.99, 99.99, 0.01, 2, 0},     {"beta3", -99.99, 99.99, 0.01, 2, 0},
        {"alpha4", -99.99, 99.99, 0.01, 2, 0},     {"beta4", -99.99, 99.99, 0.01, 2, 0},
        {"rightX", 0.0001, 99.9999, 0.0001, 4, 1}, {"rightY", 0.0001, 99.9999, 0.0001, 4, 1},
        {"grid_tau", 0.001, 0.1, 0.001, 3, 0.001},
    };
    for (const DoubleInput& d : doubles) {
        QDoubleSpinBox* box = doubleBox(d.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->minimum(), d.minimum) << d.name;
        EXPECT_EQ(box->maximum(), d.maximum) << d.name;
        EXPECT_EQ(box->singleStep(), d.step) << d.name;
        EXPECT_EQ(box->decimals(), d.decimals) << d.name;
        EXPECT_EQ(box->value(), d.start) << d.name;
    }
    struct IntInput {
        const char* name;
        int minimum, maximum, start;
        const char* toolTip;
    };
    const IntInput ints[] = {{"grid_nx", 2, 30, 10, "Число шагов по x"},
                             {"grid_ny", 2, 30, 10, "Число шагов по y"},
                             {"grid_K", 1, 2000, 1000, "Число шагов по t"}};
    for (const IntInput& i : ints) {
        QSpinBox* box = intBox(i.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->minimum(), i.minimum) << i.name;
        EXPECT_EQ(box->maximum(), i.maximum) << i.name;
        EXPECT_EQ(box->value(), i.start) << i.name;
        EXPECT_EQ(box->toolTip(), utf8(i.toolTip)) << i.name;
    }
    EXPECT_EQ(child<QLCDNumber>("grid_hx")->toolTip(), utf8("Шаг по x"));
    EXPECT_EQ(child<QLCDNumber>("grid_hy")->toolTip(), utf8("Шаг по y"));
    EXPECT_EQ(doubleBox("grid_tau")->toolTip(), utf8("Шаг по t"));
    for (const char* name : {"eq_f", "psi", "phi1", "phi2", "phi3", "phi4", "solution"})
        EXPECT_TRUE(edit(name)->text().isEmpty()) << name;

    auto* alternating = child<QRadioButton>("method_alternative_directions");
    EXPECT_EQ(alternating->text(), utf8("Метод переменных \nнаправлений"));
    EXPECT_TRUE(alternating->isChecked());
    EXPECT_EQ(child<QRadioButton>("method_fractional_steps")->text(), utf8("Метод дробных \nшагов"));
    EXPECT_TRUE(child<QRadioButton>("plot_xy")->isChecked());
    EXPECT_EQ(child<QRadioButton>("plot_xt")->text(), utf8("Срез по xt"));
    EXPECT_EQ(child<QRadioButton>("plot_yt")->text(), utf8("Срез по yt"));
}

TEST_F(WindowTest, LabelsReadAsTheEquationWritesThem)
{
    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const char* expected :
         {"a =", "b =", "f(x,y,t) =", "ψ(x,y) =", "α1 =", "β1 =", "φ1(y,t) =", "α2 =", "β2 =",
          "φ2(y,t) =", "lx =", "α3 =", "β3 =", "φ3(x,t) =", "α4 =", "β4 =", "φ4(x,t) =", "ly =",
          "nx =", "ny =", "hx =", "hy =", "nt =", "τ =", "U(x,y,t)  =", "k11 =", "k12 =", "k13 =",
          "k21 =", "k22 =", "k23 =", "Параметры уравнения", "Начальное условие",
          "Граничные условия", "Параметры сетки", "Метод решения", "Аналитическое решение",
          "Параметры графика"})
        EXPECT_TRUE(texts.contains(utf8(expected))) << expected;
}

TEST_F(WindowTest, StepDisplaysFollowTheSidesAndTheStepCounts)
{
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("grid_hx")->value(), 0.1);
    doubleBox("rightX")->setValue(2);
    intBox("grid_nx")->setValue(4);
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("grid_hx")->value(), 0.5);
    intBox("grid_ny")->setValue(20);
    doubleBox("rightY")->setValue(3);
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("grid_hy")->value(), 0.15);
}

TEST_F(WindowTest, StartValuesFailAtTheFirstCondition)
{
    const std::vector<BoxRecord> boxes = press("calcButton");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
    EXPECT_EQ(boxes[0].text, utf8("Некорректные граничные условия"));
    EXPECT_TRUE(titles(solutionPlot()).isEmpty());
    EXPECT_EQ(readFile(window.logFile()), "");
}

// The conditions are checked in the order 1 to 4, each before its φ is
// compiled, and nothing is evaluated before the solve.
TEST_F(WindowTest, ConditionsAreCheckedInOrderBeforeTheirFormulas)
{
    struct Case {
        int validConditions;  // conditions 1 … n get β = 1
        const char* phi;      // which φ gets a malformed formula
        const char* message;
    };
    const Case cases[] = {
        {0, "phi1", "Некорректные граничные условия"},
        {1, "phi2", "Некорректные граничные условия"},
        {1, "phi1", "Неправильный формат ввода выражения"},
        {3, "phi4", "Некорректные граничные условия"},
        {4, "phi4", "Неправильный формат ввода выражения"},
    };
    const char* betas[] = {"beta1", "beta2", "beta3", "beta4"};
    for (const Case& c : cases) {
        press("clearButton");
        for (int k = 0; k < c.validConditions; ++k)
            doubleBox(betas[k])->setValue(1);
        edit(c.phi)->setText(QStringLiteral("2x"));
        const std::vector<BoxRecord> boxes = press("calcButton");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, utf8(c.message)) << c.validConditions << " " << c.phi;
    }
}

TEST_F(WindowTest, OneTimeStepGivesTwoLayersAndKindXYSectionsOfTwoPoints)
{
    setDirichlet();
    intBox("grid_K")->setValue(1);
    doubleBox("grid_tau")->setValue(0.01);
    edit("psi")->setText(QStringLiteral("x*(1-x)*y*(1-y)"));
    edit("solution")->setText(QStringLiteral("x+y+t"));
    calculate();

    EXPECT_EQ(titles(solutionPlot()),
              (QStringList{utf8("xy1(анал.)"), utf8("xy1(числ.)"), utf8("xy2(анал.)"),
                           utf8("xy2(числ.)"), utf8("xy3(анал.)"), utf8("xy3(числ.)")}));
    const std::vector<QPointF> analytic = samples(solutionPlot(), utf8("xy1(анал.)"));
    ASSERT_EQ(analytic.size(), 2u);
    EXPECT_EQ(analytic[0], QPointF(0, 0));
    EXPECT_EQ(analytic[1], QPointF(0.01, 0.01));
    const std::vector<QPointF> numerical = samples(solutionPlot(), utf8("xy1(числ.)"));
    ASSERT_EQ(numerical.size(), 2u);
    EXPECT_EQ(numerical[1].x(), 0.01);
    EXPECT_EQ(samples(errorPlot(), QString()).size(), 2u);

    // Two layers of 11 rows of 11 values, each layer followed by an empty line.
    const QStringList lines =
        QString::fromStdString(readFile(window.logFile())).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2 * (11 + 1) + 1);
    for (int n = 0; n < 2 * 12; ++n) {
        if (n % 12 == 11)
            EXPECT_TRUE(lines[n].isEmpty()) << n;
        else
            EXPECT_EQ(lines[n].split(QLatin1Char(' ')).size(), 11) << n;
    }
    EXPECT_TRUE(lines.back().isEmpty());
}

TEST_F(WindowTest, SwitchingToKindXTPutsEverySecondIndexToTheFirstLayer)
{
    setDirichlet();
    intBox("grid_nx")->setValue(4);
    intBox("grid_ny")->setValue(8);
    intBox("grid_K")->setValue(5);
    edit("psi")->setText(QStringLiteral("y+1"));
    calculate();
    ASSERT_TRUE(setIndex("plot_n21", 6).empty());
    ASSERT_TRUE(setIndex("plot_n22", 8).empty());
    ASSERT_TRUE(setIndex("plot_n13", 3).empty());

    EXPECT_TRUE(choose("plot_xt").empty());
    for (const char* name : {"plot_n11", "plot_n12", "plot_n13", "plot_n21", "plot_n22", "plot_n23"})
        EXPECT_EQ(intBox(name)->value(), 0) << name;
    // The layer t = 0 on the line x = 0: ψ(0, y) = y + 1 over y_j = j/8.
    const std::vector<QPointF> numerical = samples(solutionPlot(), utf8("xt1(числ.)"));
    ASSERT_EQ(numerical.size(), 9u);
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(numerical[static_cast<size_t>(j)].x(), j * 0.125);
        EXPECT_TRUE(isNear(numerical[static_cast<size_t>(j)].y(), j * 0.125 + 1, 1e-6)) << j;
    }
    EXPECT_EQ(solutionPlot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("y"));
    EXPECT_EQ(errorPlot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("y"));
    EXPECT_EQ(samples(errorPlot(), QString()).size(), 9u);
}

// nx = 4, ny = 8, nt = 5: N1 − 1 = 4, N2 − 1 = 8, K − 1 = 5.
TEST_F(WindowTest, IndexLimitsAndLabelsFollowTheKind)
{
    setDirichlet();
    intBox("grid_nx")->setValue(4);
    intBox("grid_ny")->setValue(8);
    intBox("grid_K")->setValue(5);
    calculate();

    struct Kind {
        const char* button;
        int firstMaximum, secondMaximum;
        const char* firstLabel;
        const char* secondLabel;
        const char* axis;
        const char* curve;
    };
    const Kind kinds[] = {{"plot_xt", 4, 5, "x", "t", "y", "xt"},
                          {"plot_yt", 8, 5, "y", "t", "x", "yt"},
                          {"plot_xy", 4, 8, "x", "y", "t", "xy"}};
    for (const Kind& k : kinds) {
        ASSERT_TRUE(choose(k.button).empty()) << k.button;
        for (int m = 1; m <= 3; ++m) {
            const QByteArray n = QByteArray::number(m);
            EXPECT_EQ(intBox("plot_n1" + n)->maximum(), k.firstMaximum) << k.button << m;
            EXPECT_EQ(intBox("plot_n2" + n)->maximum(), k.secondMaximum) << k.button << m;
            EXPECT_EQ(child<QLabel>("label_plot_t1" + n)->text(),
                      QString::fromLatin1(k.firstLabel) + "<sub>" + n + "</sub> =");
            EXPECT_EQ(child<QLabel>("label_plot_t2" + n)->text(),
                      QString::fromLatin1(k.secondLabel) + "<sub>" + n + "</sub> =");
            EXPECT_TRUE(titles(solutionPlot()).contains(QString::fromLatin1(k.curve) + n +
                                                        utf8("(анал.)")));
        }
        EXPECT_EQ(solutionPlot()->axisTitle(QwtPlot::xBottom).text(), QString::fromLatin1(k.axis));
    }
}

TEST_F(WindowTest, MovingAnIndexMovesItsSectionAndShowsItsCoordinate)
{
    setDirichlet();
    intBox("grid_nx")->setValue(4);  // hx = 0.25
    intBox("grid_ny")->setValue(5);  // hy = 0.2
    intBox("grid_K")->setValue(3);
    doubleBox("grid_tau")->setValue(0.01);
    edit("solution")->setText(QStringLiteral("x+10*y+100*t"));
    calculate();

    ASSERT_TRUE(setIndex("plot_n12", 2).empty());
    ASSERT_TRUE(setIndex("plot_n22", 3).empty());
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("plot_t12")->value(), 0.5);
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("plot_t22")->value(), 0.6);
    // Section 2 over t at x = 0.5, y = 0.6; section 1 still at x = y = 0.
    const std::vector<QPointF> second = samples(solutionPlot(), utf8("xy2(анал.)"));
    ASSERT_EQ(second.size(), 4u);
    EXPECT_TRUE(isNear(second[3].y(), 0.5 + 6 + 3, 1e-12));
    EXPECT_EQ(samples(solutionPlot(), utf8("xy1(анал.)"))[3].y(), 3.0);

    ASSERT_TRUE(choose("plot_yt").empty());
    ASSERT_TRUE(setIndex("plot_n13", 4).empty());
    ASSERT_TRUE(setIndex("plot_n23", 2).empty());
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("plot_t13")->value(), 0.8);
    EXPECT_DOUBLE_EQ(child<QLCDNumber>("plot_t23")->value(), 0.02);
    // Section 3 over x at y = 0.8, t = 0.02.
    const std::vector<QPointF> third = samples(solutionPlot(), utf8("yt3(анал.)"));
    ASSERT_EQ(third.size(), 5u);
    EXPECT_EQ(third[4].x(), 1.0);
    EXPECT_TRUE(isNear(third[4].y(), 1 + 8 + 2, 1e-12));
}

// Leaving kind yt with the first index at y = 1 and the time index at the
// last layer, for a grid with fewer x than y nodes and more layers than y
// nodes: the limits change for all six boxes before any section is drawn,
// so no index is ever out of range on the way.
TEST_F(WindowTest, ChangingTheKindNeverDrawsAnIndexOutOfRange)
{
    setDirichlet();
    intBox("grid_nx")->setValue(2);
    intBox("grid_ny")->setValue(10);
    intBox("grid_K")->setValue(20);
    calculate();
    ASSERT_TRUE(choose("plot_yt").empty());
    for (const char* name : {"plot_n11", "plot_n12", "plot_n13"})
        ASSERT_TRUE(setIndex(name, 10).empty());
    for (const char* name : {"plot_n21", "plot_n22", "plot_n23"})
        ASSERT_TRUE(setIndex(name, 20).empty());

    EXPECT_TRUE(choose("plot_xy").empty());
    for (const char* name : {"plot_n11", "plot_n12", "plot_n13", "plot_n21", "plot_n22", "plot_n23"})
        EXPECT_EQ(intBox(name)->value(), 0) << name;
    EXPECT_EQ(samples(solutionPlot(), utf8("xy1(числ.)")).size(), 21u);
}

TEST_F(WindowTest, AnalyticSolutionKeepsTheCoefficientsOfTheLastCalculation)
{
    setDirichlet();
    intBox("grid_K")->setValue(2);
    doubleBox("eq_a")->setValue(2.5);
    edit("solution")->setText(QStringLiteral("a+b"));
    calculate();
    EXPECT_EQ(samples(solutionPlot(), utf8("xy1(анал.)"))[0].y(), 3.5);

    doubleBox("eq_a")->setValue(7);
    EXPECT_TRUE(enter("solution").empty());
    EXPECT_EQ(samples(solutionPlot(), utf8("xy1(анал.)"))[0].y(), 3.5);
    calculate();
    EXPECT_EQ(samples(solutionPlot(), utf8("xy1(анал.)"))[0].y(), 8.0);
}

TEST_F(WindowTest, MalformedAnalyticSolutionIsReportedOnceAndTheWindowStaysUsable)
{
    setDirichlet();
    intBox("grid_K")->setValue(2);
    calculate();
    edit("solution")->setText(QStringLiteral("x+"));
    const std::vector<BoxRecord> boxes = enter("solution");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
    EXPECT_EQ(boxes[0].text, utf8("Неправильный формат ввода выражения"));

    const std::vector<BoxRecord> onMove = setIndex("plot_n11", 1);
    ASSERT_EQ(onMove.size(), 1u);
    EXPECT_EQ(onMove[0].text, utf8("Неправильный формат ввода выражения"));

    edit("solution")->setText(QStringLiteral("x"));
    EXPECT_TRUE(enter("solution").empty());
    EXPECT_EQ(samples(solutionPlot(), utf8("xy1(анал.)"))[0].y(), 0.1);
}

// 1/y is not defined at y = 0: only fractional steps evaluate f there.
TEST_F(WindowTest, MethodButtonsChooseTheSplitting)
{
    setDirichlet();
    intBox("grid_K")->setValue(2);
    edit("eq_f")->setText(QStringLiteral("1/y"));
    calculate();

    EXPECT_TRUE(choose("method_fractional_steps").empty());
    const std::vector<BoxRecord> boxes = press("calcButton");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              utf8("Значение выражения для заданных аргументов не определено либо слишком велико"));
    EXPECT_TRUE(titles(solutionPlot()).isEmpty());
    EXPECT_TRUE(titles(errorPlot()).isEmpty());

    EXPECT_TRUE(choose("method_alternative_directions").empty());
    calculate();
}

TEST_F(WindowTest, ValueThatIsNotFiniteIsReported)
{
    setDirichlet();
    intBox("grid_K")->setValue(2);
    doubleBox("alpha2")->setValue(1);
    doubleBox("beta2")->setValue(-10);  // α2/hx + β2 = 0
    const std::vector<BoxRecord> boxes = press("calcButton");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, utf8("Результат расчетов не определен либо равен бесконечности"));
}

TEST_F(WindowTest, UnwritableLogIsReportedAndTheNextCalculationWorks)
{
    setDirichlet();
    intBox("grid_K")->setValue(2);
    {
        UnwritableWorkingDirectory unwritable;
        const std::vector<BoxRecord> boxes = press("calcButton");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, utf8("Не удалось открыть файл ") +
                                     QString::fromLatin1(window.logFile()) + utf8(" на запись"));
    }
    calculate();
}

TEST_F(WindowTest, ClearButtonRestoresTheInputsAndEmptiesThePlots)
{
    setDirichlet();
    intBox("grid_K")->setValue(3);
    edit("eq_f")->setText(QStringLiteral("x"));
    edit("solution")->setText(QStringLiteral("y"));
    EXPECT_TRUE(choose("method_fractional_steps").empty());
    calculate();
    ASSERT_TRUE(choose("plot_yt").empty());
    ASSERT_TRUE(setIndex("plot_n21", 2).empty());

    EXPECT_TRUE(press("clearButton").empty());
    EXPECT_EQ(doubleBox("beta1")->value(), 0.0);
    EXPECT_EQ(intBox("grid_K")->value(), 1000);
    EXPECT_TRUE(edit("eq_f")->text().isEmpty());
    EXPECT_TRUE(edit("solution")->text().isEmpty());
    EXPECT_TRUE(child<QRadioButton>("method_alternative_directions")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("plot_xy")->isChecked());
    EXPECT_TRUE(titles(solutionPlot()).isEmpty());
    EXPECT_TRUE(titles(errorPlot()).isEmpty());
    EXPECT_EQ(intBox("plot_n21")->value(), 0);
    EXPECT_EQ(intBox("plot_n21")->maximum(), 0);
    EXPECT_EQ(child<QLCDNumber>("plot_t21")->value(), 0.0);
}

TEST_F(WindowTest, EveryCalculationStartsFromEmptyPlots)
{
    setDirichlet();
    intBox("grid_K")->setValue(2);
    calculate();
    ASSERT_EQ(titles(solutionPlot()).size(), 6);
    ASSERT_EQ(titles(errorPlot()).size(), 1);
    edit("psi")->setText(QStringLiteral("z"));
    const std::vector<BoxRecord> boxes = press("calcButton");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, utf8("Неизвестная переменная: z"));
    EXPECT_TRUE(titles(solutionPlot()).isEmpty());
    EXPECT_TRUE(titles(errorPlot()).isEmpty());
}

}  // namespace

namespace {

// After each kind of error, the box as before, then the input at fault
// marked on its page with the focus.
TEST_F(WindowTest, TheInputAtFaultIsShownFocusedAndMarked)
{
    window.show();
    auto failure = [this](const char* text) {
        const std::vector<BoxRecord> boxes = press("calcButton");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, utf8(text));
    };
    setDirichlet();
    doubleBox("beta3")->setValue(0);
    failure("Некорректные граничные условия");
    expectMarked(window, {"alpha3", "beta3"}, utf8("Некорректные граничные условия"));

    doubleBox("beta3")->setValue(1);
    edit("phi2")->setText(QStringLiteral("y+t+"));
    failure("Неправильный формат ввода выражения");
    expectMarked(window, {"phi2"}, utf8("Выражение не закончено (символ 5)"));

    edit("phi2")->clear();
    edit("psi")->setText(QStringLiteral("x*t"));
    failure("Неизвестная переменная: t");
    expectMarked(window, {"psi"}, utf8("Неизвестная переменная: t (символ 3)"));

    edit("psi")->clear();
    edit("eq_f")->setText(QStringLiteral("1/(y-0.5)"));
    failure("Значение выражения для заданных аргументов не определено либо слишком велико");
    expectMarked(window, {"eq_f"},
                 utf8("Значение не определено либо слишком велико при y = 0.5"));
}

}  // namespace

namespace {

// T = nt·τ of the last calculation, shown below the section controls where it
// covers nothing.
TEST_F(WindowTest, TheResultPageShowsTheFinalTimeOfTheLastCalculation)
{
    auto* duration = child<QLCDNumber>("result_T");
    EXPECT_EQ(coveredSibling(duration), nullptr);
    EXPECT_EQ(coveredSibling(child<QLabel>("label_result_T")), nullptr);
    EXPECT_EQ(duration->toolTip(), utf8("Конечное время T = nt·τ последнего расчета"));
    EXPECT_EQ(duration->value(), 0);
    setDirichlet();
    intBox("grid_K")->setValue(40);
    doubleBox("grid_tau")->setValue(0.005);
    calculate();
    EXPECT_DOUBLE_EQ(duration->value(), 0.2);
    intBox("grid_K")->setValue(10);
    EXPECT_DOUBLE_EQ(duration->value(), 0.2);  // the result's, not the inputs'
    press("clearButton");
    EXPECT_EQ(duration->value(), 0);
}

}  // namespace

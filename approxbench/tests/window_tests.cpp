// The real approxbench window on the offscreen platform (what every window
// shares, title, size, help and close, is the frame tests'): its widgets are
// found by object name, driven through their own slots, and every modal box
// is recorded and closed. Each test works in a directory of its own, since
// the window points standard error at a log file in the current directory.

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

#include "testing/input_mark_checks.h"
#include "widget.h"

#include "testing/window_fixture.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class ApproxbenchWindow : public WindowFixture<Widget> {
protected:
    void SetUp() override { window.show(); }

    QTableWidget* table() { return child<QTableWidget>("tableFunc"); }
    QString textOf(const char* lineEdit) { return child<QLineEdit>(lineEdit)->text(); }
    bool shown(const char* name) { return !child<QWidget>(name)->isHidden(); }

    void setFormula(const char* formula) { child<QLineEdit>("exprFunc")->setText(QString::fromUtf8(formula)); }
    void setCell(int row, int column, double v)
    {
        QTableWidgetItem* item = table()->item(row, column);
        ASSERT_NE(item, nullptr) << row << ", " << column;
        item->setData(Qt::EditRole, v);
    }
    void setNodes(const std::vector<double>& x, const std::vector<double>& y = {})
    {
        for (std::size_t i = 0; i < x.size(); ++i) {
            setCell(0, static_cast<int>(i), x[i]);
            if (!y.empty())
                setCell(1, static_cast<int>(i), y[i]);
        }
    }
    // The whole log, as far as it is written.
    std::string log()
    {
        std::fflush(stderr);
        const QStringList names = QDir().entryList({QStringLiteral("log-*.txt")}, QDir::Files);
        if (names.size() != 1) {
            ADD_FAILURE() << "log files: " << names.join(QStringLiteral(", ")).toStdString();
            return {};
        }
        return readFile(names.front().toStdString());
    }
    std::vector<QwtPlotCurve*> curves()
    {
        std::vector<QwtPlotCurve*> attached;
        for (QwtPlotItem* item : child<QwtPlot>("plot")->itemList(QwtPlotItem::Rtti_PlotCurve))
            attached.push_back(static_cast<QwtPlotCurve*>(item));
        return attached;
    }
    QwtPlotCurve* curveTitled(const char* title)
    {
        for (QwtPlotCurve* c : curves())
            if (c->title().text() == QString::fromUtf8(title))
                return c;
        ADD_FAILURE() << "no curve " << title;
        return nullptr;
    }

    static void expectSuccess(const std::vector<BoxRecord>& boxes)
    {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QString::fromUtf8("Сообщение"));
        EXPECT_EQ(boxes[0].text, QString::fromUtf8("Расчет завершен"));
    }
    static void expectError(const std::vector<BoxRecord>& boxes, const char* text)
    {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QString::fromUtf8("Ошибка"));
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(text));
        EXPECT_FALSE(boxes[0].hasParent);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    }
};

const char* const kInterpolationTrace =
    "Interpolation task begin.\n"
    "\n"
    "Lagrange polynomial constructed.\n"
    "(There is no significant information about this process.)\n"
    "\n"
    "Newton polynomial constructed.\n"
    "delta[1] = 1\n"
    "delta[2] = 1\n"
    "\n"
    "Interpolation task end.\n"
    "\n";

TEST_F(ApproxbenchWindow, StartsWithTheInterpolationLayout)
{
    EXPECT_TRUE(child<QRadioButton>("checkInterpolation")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("checkRectMethod")->isChecked());
    EXPECT_EQ(child<QSpinBox>("n")->value(), 3);
    EXPECT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(table()->columnCount(), 4);
    EXPECT_EQ(table()->verticalHeaderItem(0)->text(), QStringLiteral("x"));
    EXPECT_EQ(table()->horizontalHeaderItem(3)->text(), QStringLiteral("3"));
    EXPECT_EQ(table()->columnWidth(2), 90);
    EXPECT_EQ(table()->item(0, 3)->data(Qt::DisplayRole), QVariant(0.0));
    EXPECT_EQ(child<QWidget>("tabWidget")->font().pointSize(), 12);
    EXPECT_EQ(table()->font().pointSize(), 10);
    EXPECT_EQ(child<QLabel>("label_n")->toolTip(),
              QString::fromUtf8("Степень интерполяционного полинома"));
    EXPECT_EQ(log(), "");
}

TEST_F(ApproxbenchWindow, InputRangesAndTheRussianLocale)
{
    auto* x1 = child<QDoubleSpinBox>("x1");
    EXPECT_EQ(x1->decimals(), 4);
    EXPECT_EQ(x1->minimum(), -99.9999);
    EXPECT_EQ(x1->maximum(), 99.9999);
    EXPECT_EQ(x1->singleStep(), 0.0001);
    auto* h1 = child<QDoubleSpinBox>("h1");
    EXPECT_EQ(h1->decimals(), 2);
    EXPECT_EQ(h1->minimum(), 0.01);
    EXPECT_EQ(h1->maximum(), 2.0);
    EXPECT_EQ(h1->value(), 0.5);
    EXPECT_EQ(child<QDoubleSpinBox>("h2")->value(), 0.25);
    EXPECT_EQ(child<QSpinBox>("n")->maximum(), 5);
    EXPECT_EQ(child<QSpinBox>("n")->minimum(), 0);
    // Spin boxes write and read a decimal comma.
    EXPECT_EQ(h1->text(), QStringLiteral("0,50"));
    x1->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(x1, QStringLiteral("1,25"));
    // Enter takes the value and then calculates, on the start table in vain.
    const std::vector<BoxRecord> boxes =
        collectBoxes([x1] { QTest::keyClick(x1, Qt::Key_Return); });
    EXPECT_EQ(x1->value(), 1.25);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(child<QLineEdit>("res1")->isReadOnly());
}

TEST_F(ApproxbenchWindow, TheDelegateEditsEveryCell)
{
    click("checkSpline");
    for (int row = 0; row < 2; ++row) {
        QTableWidgetItem* item = table()->item(row, 1);
        table()->setCurrentItem(item);
        table()->editItem(item);
        auto* editor = table()->viewport()->findChild<QDoubleSpinBox*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->decimals(), 5);
        EXPECT_EQ(editor->minimum(), -999.99999);
        EXPECT_EQ(editor->maximum(), 999.99999);
        EXPECT_EQ(editor->singleStep(), 0.00001);
        editor->setValue(-12.34567);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(item->data(Qt::DisplayRole).toDouble(), -12.34567);
        delete editor;
    }
}

// A student types whichever separator the keyboard gives; the box and the
// cell keep showing the comma.
TEST_F(ApproxbenchWindow, SpinBoxesAndCellsTakeBothSeparators)
{
    for (const char* typed : {"1,25", "1.25"}) {
        auto* x1 = child<QDoubleSpinBox>("x1");
        x1->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(x1, QString::fromLatin1(typed));
        x1->interpretText();  // Enter would start a calculation
        EXPECT_EQ(x1->value(), 1.25) << typed;
        EXPECT_EQ(x1->text(), QStringLiteral("1,2500")) << typed;

        QTableWidgetItem* item = table()->item(0, 1);
        table()->setCurrentItem(item);
        table()->editItem(item);
        auto* editor = table()->viewport()->findChild<QDoubleSpinBox*>();
        ASSERT_NE(editor, nullptr);
        editor->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(typed));
        EXPECT_EQ(editor->text(), QStringLiteral("1,25")) << typed;
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(item->data(Qt::DisplayRole).toDouble(), 1.25) << typed;
        delete editor;
    }
}

TEST_F(ApproxbenchWindow, EachTaskHasItsLayout)
{
    const char* const all[] = {"label_f", "exprFunc", "label_n", "n", "label_x1", "x1",
                               "label_x2", "x2", "label_h1", "h1", "label_h2", "h2",
                               "checkRectMethod", "checkTrapezMethod", "checkSimpsonMethod",
                               "label_eps1", "eps1", "label_eps2", "eps2"};
    const struct {
        const char* button;
        std::vector<std::string> shownOnes;
        int rows, columns;
        const char* x1Label;
        const char* res1;
        const char* res1Tip;
        const char* res2;
        const char* res2Tip;
        const char* eps1;
        const char* eps1Tip;
    } tasks[] = {
        {"checkInterpolation", {"label_f", "exprFunc", "label_n", "n", "label_x1", "x1", "label_eps1", "eps1"},
         1, 4, "X* = ", "L(x) = ", "Полином Лагранжа", "N(x) = ", "Полином Ньютона", "ε(X*) = ",
         "Погрешность интерполяции в точке X*"},
        {"checkSpline", {"label_x1", "x1"}, 2, 5, "X* = ", "S(x):", "Кубический сплайн", "S(X*) = ",
         "Значение сплайна в точке X*", nullptr, nullptr},
        {"checkMNK", {"label_eps1", "eps1", "label_eps2", "eps2"}, 2, 6, nullptr,
         "P<span style=\"vertical-align:sub;\">1</span>(x) = ", "Приближающий многочлен 1-ой степени",
         "P<span style=\"vertical-align:sub;\">2</span>(x) = ", "Приближающий многочлен 2-ой степени",
         "ε<span style=\"vertical-align:sub;\">1</span> = ", "Сумма квадратов ошибок для многочлена P1(x)"},
        {"checkDifferentiation", {"label_x1", "x1"}, 2, 5, "X* = ", "f'(X*) = ",
         "Значение 1-ой производной в точке X*", "f''(X*) = ", "Значение 2-ой производной в точке X*",
         nullptr, nullptr},
        {"checkIntegration", {"label_f", "exprFunc", "label_x1", "x1", "label_x2", "x2", "label_h1", "h1",
                              "label_h2", "h2", "checkRectMethod", "checkTrapezMethod",
                              "checkSimpsonMethod", "label_eps1", "eps1"},
         0, 0, "x<span style=\"vertical-align:sub;\">1</span> = ",
         "Ans(h<span style=\"vertical-align:sub;\">1</span>) = ", "Значение интеграла, посчитанного с шагом h1",
         "Ans(h<span style=\"vertical-align:sub;\">2</span>) = ", "Значение интеграла, посчитанного с шагом h2",
         "ε = ", "Погрешность, вычисленная методом Рунге-Ромберга"},
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // Twice round, so that every task is also entered from another one.
    for (int round = 0; round < 2; ++round) {
        for (const auto& t : tasks) {
            SCOPED_TRACE(t.button);
            click(t.button);
            for (const char* name : all) {
                const bool expected = std::find(t.shownOnes.begin(), t.shownOnes.end(),
                                                std::string(name)) != t.shownOnes.end();
                EXPECT_EQ(shown(name), expected) << name;
            }
            for (const char* name : {"tableFunc", "label_func", "label_res1", "res1", "label_res2", "res2"})
                EXPECT_TRUE(shown(name)) << name;
            EXPECT_EQ(table()->rowCount(), t.rows);
            EXPECT_EQ(table()->columnCount(), t.columns);
            if (t.rows == 2) {
                EXPECT_EQ(table()->verticalHeaderItem(1)->text(), QStringLiteral("f(x)"));
            }
            if (t.x1Label) {
                EXPECT_EQ(child<QLabel>("label_x1")->text(), u(t.x1Label));
            }
            EXPECT_EQ(child<QLabel>("label_res1")->text(), u(t.res1));
            EXPECT_EQ(child<QLabel>("label_res1")->toolTip(), u(t.res1Tip));
            EXPECT_EQ(child<QLabel>("label_res2")->text(), u(t.res2));
            EXPECT_EQ(child<QLabel>("label_res2")->toolTip(), u(t.res2Tip));
            if (t.eps1) {
                EXPECT_EQ(child<QLabel>("label_eps1")->text(), u(t.eps1));
                EXPECT_EQ(child<QLabel>("label_eps1")->toolTip(), u(t.eps1Tip));
            }
        }
    }
    click("checkMNK");
    EXPECT_EQ(child<QLabel>("label_eps2")->text(),
              u("ε<span style=\"vertical-align:sub;\">2</span> = "));
    EXPECT_EQ(child<QLabel>("label_eps2")->toolTip(),
              u("Сумма квадратов ошибок для многочлена P2(x)"));
    EXPECT_EQ(child<QLabel>("label_x2")->text(), u("x<span style=\"vertical-align:sub;\">2</span> = "));
    EXPECT_EQ(child<QLabel>("label_h2")->text(), u("h<span style=\"vertical-align:sub;\">2</span> = "));
}

TEST_F(ApproxbenchWindow, SwitchingTheTaskResetsInputsAndResults)
{
    click("checkIntegration");
    setFormula("x");
    child<QDoubleSpinBox>("x2")->setValue(1);
    child<QDoubleSpinBox>("h1")->setValue(0.1);
    click("checkSimpsonMethod");
    expectSuccess(calculate());
    EXPECT_FALSE(textOf("res1").isEmpty());
    click("checkSpline");
    EXPECT_TRUE(textOf("res1").isEmpty());
    EXPECT_TRUE(textOf("eps1").isEmpty());
    EXPECT_TRUE(textOf("exprFunc").isEmpty());
    EXPECT_EQ(child<QDoubleSpinBox>("x2")->value(), 0);
    EXPECT_EQ(child<QDoubleSpinBox>("h1")->value(), 0.5);
    EXPECT_TRUE(child<QRadioButton>("checkRectMethod")->isChecked());
    setNodes({1, 2, 3, 4, 5}, {1, 1, 1, 1, 1});
    click("checkDifferentiation");
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(table()->item(0, j)->data(Qt::DisplayRole), QVariant(0.0));
}

TEST_F(ApproxbenchWindow, ChangingNResizesTheTableAndKeepsTheCells)
{
    setNodes({7, 8, 9, 10});
    child<QSpinBox>("n")->setValue(5);
    ASSERT_EQ(table()->columnCount(), 6);
    EXPECT_EQ(table()->horizontalHeaderItem(5)->text(), QStringLiteral("5"));
    EXPECT_EQ(table()->item(0, 3)->data(Qt::DisplayRole).toDouble(), 10);
    EXPECT_EQ(table()->item(0, 5)->data(Qt::DisplayRole), QVariant(0.0));
    child<QSpinBox>("n")->setValue(1);
    ASSERT_EQ(table()->columnCount(), 2);
    EXPECT_EQ(table()->item(0, 1)->data(Qt::DisplayRole).toDouble(), 8);
    child<QSpinBox>("n")->setValue(2);
    EXPECT_EQ(table()->item(0, 2)->data(Qt::DisplayRole), QVariant(0.0));
}

TEST_F(ApproxbenchWindow, InterpolationOfTheWorkedExample)
{
    child<QSpinBox>("n")->setValue(2);
    setNodes({2, 0, 1});  // the column order does not matter
    setFormula("x^2+1");
    child<QDoubleSpinBox>("x1")->setValue(0.5);
    // Qt's own messages (platform and font warnings) never reach the log.
    qWarning("a message of Qt's own");
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("0.5(x-1)(x-2)-2(x+0)(x-2)+2.5(x+0)(x-1)"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("1+1(x+0)+1(x+0)(x-1)"));
    EXPECT_EQ(textOf("eps1"), QStringLiteral("0"));
    EXPECT_EQ(log(), kInterpolationTrace);

    ASSERT_EQ(curves().size(), 2u);
    QwtPlotCurve* newton = curveTitled("N(x)");
    ASSERT_NE(newton, nullptr);
    ASSERT_EQ(newton->dataSize(), 100u);
    EXPECT_EQ(newton->sample(0), QPointF(0, 1));
    EXPECT_EQ(newton->sample(99), QPointF(2, 5));
    QwtPlotCurve* nodes = curveTitled("f(x)");
    ASSERT_NE(nodes, nullptr);
    ASSERT_EQ(nodes->dataSize(), 3u);
    EXPECT_EQ(nodes->sample(1), QPointF(1, 2));
    EXPECT_EQ(nodes->style(), QwtPlotCurve::Dots);
    EXPECT_EQ(nodes->pen().width(), 5);
}

TEST_F(ApproxbenchWindow, TwoCalculationsLeaveBothTraces)
{
    child<QSpinBox>("n")->setValue(2);
    setNodes({0, 1, 2});
    setFormula("x^2+1");
    expectSuccess(calculate());
    const QString first = textOf("res2");
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res2"), first);
    EXPECT_EQ(curves().size(), 2u);
    EXPECT_EQ(log(), std::string(kInterpolationTrace) + kInterpolationTrace);
}

TEST_F(ApproxbenchWindow, InterpolationThroughOneNode)
{
    child<QSpinBox>("n")->setValue(0);
    ASSERT_EQ(table()->columnCount(), 1);
    setNodes({0.5});
    setFormula("2*x-4");
    child<QDoubleSpinBox>("x1")->setValue(2);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("-3"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("-3"));
    EXPECT_EQ(textOf("eps1"), QStringLiteral("3"));
    QwtPlotCurve* newton = curveTitled("N(x)");
    ASSERT_NE(newton, nullptr);
    EXPECT_EQ(newton->sample(0), QPointF(-0.5, -3));
    EXPECT_NEAR(newton->sample(99).x(), 1.5, 1e-15);
}

TEST_F(ApproxbenchWindow, AnOverflowingPolynomialIsNoResult)
{
    // The nodes are finite, but the first divided difference overflows: the
    // calculation fails as a value too large, and nothing is shown.
    child<QSpinBox>("n")->setValue(1);
    setNodes({0, 0.5});
    setFormula("1e308*x*2");
    expectError(calculate(),
                "Значение выражения для заданных аргументов не определено либо слишком велико");
    EXPECT_TRUE(textOf("res1").isEmpty());
    EXPECT_TRUE(textOf("res2").isEmpty());
    EXPECT_TRUE(curves().empty());
    const std::string trace = log();
    const std::string line =
        "Error: result of expression evaluation is bad (equals to nan or inf).\n\n";
    EXPECT_EQ(trace.substr(trace.size() - std::min(trace.size(), line.size())), line);
}

TEST_F(ApproxbenchWindow, AnOverflowingIntegralIsNoResult)
{
    click("checkIntegration");
    setFormula("1e308");
    child<QDoubleSpinBox>("x2")->setValue(4);
    expectError(calculate(),
                "Значение выражения для заданных аргументов не определено либо слишком велико");
    EXPECT_TRUE(textOf("res1").isEmpty());
    EXPECT_TRUE(textOf("eps1").isEmpty());
}

TEST_F(ApproxbenchWindow, InterpolationOfAnEmptyFormulaIsZero)
{
    setNodes({0, 1, 2, 3});
    child<QDoubleSpinBox>("x1")->setValue(1.5);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"),
              QStringLiteral("0(x-1)(x-2)(x-3)+0(x+0)(x-2)(x-3)+0(x+0)(x-1)(x-3)+0(x+0)(x-1)(x-2)"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("0+0(x+0)+0(x+0)(x-1)+0(x+0)(x-1)(x-2)"));
    EXPECT_EQ(textOf("eps1"), QStringLiteral("0"));
}

TEST_F(ApproxbenchWindow, InterpolationNeedsDistinctNodes)
{
    expectError(calculate(), "Все точки, в которых задана исходная функция, должны быть различными");
    EXPECT_EQ(log(),
              "Interpolation task begin.\n\n"
              "Error: input table contains some equal X coordinates.\n\n");
    EXPECT_TRUE(curves().empty());
}

TEST_F(ApproxbenchWindow, FormulaErrorsAreMappedAndLogged)
{
    setNodes({0, 1, 2, 3});
    setFormula("q*x");
    expectError(calculate(), "Неизвестная переменная: q");
    setFormula("2x");
    expectError(calculate(), "Неправильный формат ввода выражения");
    setFormula("ln(x)");
    expectError(calculate(),
                "Значение выражения для заданных аргументов не определено либо слишком велико");
    const std::string begin = "Interpolation task begin.\n\n";
    EXPECT_EQ(log(), begin + "Error: expression has unknown variable: q\n\n" + begin +
                         "Error: expression has wrong format.\n\n" + begin +
                         "Error: result of expression evaluation is bad (equals to nan or inf).\n\n");
}

TEST_F(ApproxbenchWindow, SplineThroughFiveNodes)
{
    click("checkSpline");
    // Columns in any order: the nodes are sorted.
    setNodes({3, 0, 4, 1, 2}, {1, 0, 0, 1, 0});
    child<QDoubleSpinBox>("x1")->setValue(0.5);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res2"), QStringLiteral("0.767857"));  // 43/56
    EXPECT_TRUE(textOf("res1").startsWith(QStringLiteral("S[1]=")));
    EXPECT_EQ(textOf("res1").count(QStringLiteral("; ")), 3);
    ASSERT_NE(curveTitled("S(x)"), nullptr);
    EXPECT_EQ(curveTitled("S(x)")->dataSize(), 100u);
    const std::string trace = log();
    EXPECT_EQ(trace.rfind("Spline task begin.\n\nh[1] = 1\n", 0), 0u);
    EXPECT_NE(trace.find("Tridiagonal matrix algorithm start.\n"), std::string::npos);
    EXPECT_NE(trace.find("d[4] = "), std::string::npos);
    EXPECT_TRUE(endsWith(trace, "\n\nSpline task end.\n\n")) << trace;
}

TEST_F(ApproxbenchWindow, SplineOutsideItsNodes)
{
    click("checkSpline");
    setNodes({0, 1, 2, 3, 4}, {0, 1, 0, 1, 0});
    child<QDoubleSpinBox>("x1")->setValue(4.5);
    expectError(calculate(), "Значение сплайна в точке x = 4.5 не определено");
    EXPECT_FALSE(textOf("res1").isEmpty());
    EXPECT_TRUE(textOf("res2").isEmpty());
    const std::string trace = log();
    EXPECT_TRUE(endsWith(trace, "\n\nError: spline is undefined at x = 4.5\n\n")) << trace;
}

TEST_F(ApproxbenchWindow, SplineWithTwoEqualAbscissas)
{
    click("checkSpline");
    setNodes({0, 1, 2, 1, 4}, {0, 1, 0, 5, 0});
    expectError(calculate(), "Все точки, в которых задана исходная функция, должны быть различными");
    EXPECT_EQ(log(),
              "Spline task begin.\n\n"
              "Error: input table contains some equal X coordinates.\n\n");
}

TEST_F(ApproxbenchWindow, LeastSquaresOfSixNodes)
{
    click("checkMNK");
    setNodes({0, 1, 2, 3, 4, 5}, {0, 1, 0, 1, 0, 1});
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("0.08571x^1+0.2857"));
    EXPECT_EQ(textOf("eps1"), QStringLiteral("1.3714"));
    EXPECT_FALSE(textOf("res2").isEmpty());
    EXPECT_FALSE(textOf("eps2").isEmpty());
    EXPECT_LE(textOf("eps2").toDouble(), 1.3714);
    ASSERT_EQ(curves().size(), 3u);
    EXPECT_NE(curveTitled("P1(x)"), nullptr);
    EXPECT_NE(curveTitled("P2(x)"), nullptr);
    const std::string trace = log();
    const auto first = trace.find("Approximating polynomial of degree 1 construction...\n");
    const auto second = trace.find("Approximating polynomial of degree 2 construction...\n");
    EXPECT_EQ(first, std::string("Least squares task begin.\n\n").size());
    EXPECT_LT(first, second);
    EXPECT_NE(second, std::string::npos);
    EXPECT_TRUE(endsWith(trace, "LUP decomposition stop.\n\nLeast squares task end.\n\n"))
        << trace;
}

TEST_F(ApproxbenchWindow, LeastSquaresOfNearlyEqualAbscissas)
{
    // Distinct nodes, but the normal matrix's second pivot is about 2e-9.
    click("checkMNK");
    setNodes({1e-5, 2e-5, 3e-5, 4e-5, 5e-5, 6e-5}, {1, 2, 3, 4, 5, 6});
    expectError(calculate(), "Матрица системы является вырожденной");
    EXPECT_TRUE(textOf("res1").isEmpty());
    EXPECT_TRUE(endsWith(log(), "Error: matrix is singular.\n\n"));
}

TEST_F(ApproxbenchWindow, DifferentiationOfTheCubic)
{
    click("checkDifferentiation");
    setNodes({4, 3, 2, 1, 0}, {64, 27, 8, 1, 0});
    child<QDoubleSpinBox>("x1")->setValue(2);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("12"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("12"));
    ASSERT_EQ(curves().size(), 4u);
    for (const char* title : {"N(x)", "N'(x)", "N''(x)", "f(x)"})
        EXPECT_NE(curveTitled(title), nullptr);
    EXPECT_EQ(log().rfind("Differentiation task begin.\n\nNewton polynomial constructed.\n", 0), 0u);
    child<QDoubleSpinBox>("x1")->setValue(10);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("300"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("60"));
}

TEST_F(ApproxbenchWindow, IntegrationOfTheWorkedExample)
{
    click("checkIntegration");
    setFormula("x");
    child<QDoubleSpinBox>("x2")->setValue(1);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("0.5"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("0.5"));
    EXPECT_EQ(textOf("eps1"), QStringLiteral("0"));
    EXPECT_TRUE(curves().empty());
    const std::string trace = log();
    EXPECT_EQ(trace.rfind("Integration task begin.\n\n"
                          "Integration with rectangles method...\n"
                          "x1 = 0   x2 = 1   h = 0.5\n"
                          "Part: 1   x_left = 0   x_right = 0.5   Result: 0.125\n",
                          0),
              0u);
    EXPECT_NE(trace.find("x1 = 0   x2 = 1   h = 0.25\n"), std::string::npos);
    EXPECT_TRUE(endsWith(trace, "Total: 0.5\n\nIntegration task end.\n\n")) << trace;
}

TEST_F(ApproxbenchWindow, IntegrationMethodsAndTheirEstimates)
{
    click("checkIntegration");
    setFormula("x^3");
    child<QDoubleSpinBox>("x2")->setValue(2);
    const struct {
        const char* button;
        const char* heading;
        const char* f1;
        const char* f2;
        const char* eps;
    } methods[] = {
        // The midpoint rule misses x^3 by h^2 (b - a) / 4 * ... : 3.875, 3.96875.
        {"checkRectMethod", "Integration with rectangles method...", "3.875", "3.96875", "-0.03125"},
        {"checkTrapezMethod", "Integration with trapezoidal method...", "4.25", "4.0625", "0.0625"},
        {"checkSimpsonMethod", "Integration with Simpson method...", "4", "4", "0"},
    };
    for (const auto& m : methods) {
        click(m.button);
        expectSuccess(calculate());
        EXPECT_EQ(textOf("res1"), QString::fromLatin1(m.f1)) << m.button;
        EXPECT_EQ(textOf("res2"), QString::fromLatin1(m.f2)) << m.button;
        EXPECT_EQ(textOf("eps1"), QString::fromLatin1(m.eps)) << m.button;
        EXPECT_NE(log().find(m.heading), std::string::npos);
    }
}

TEST_F(ApproxbenchWindow, IntegrationOverAPointAndWithEqualSteps)
{
    click("checkIntegration");
    setFormula("sin(x)");
    child<QDoubleSpinBox>("x1")->setValue(1);
    child<QDoubleSpinBox>("x2")->setValue(1);
    expectSuccess(calculate());
    EXPECT_EQ(textOf("res1"), QStringLiteral("0"));
    EXPECT_EQ(textOf("res2"), QStringLiteral("0"));
    EXPECT_EQ(textOf("eps1"), QStringLiteral("0"));

    child<QDoubleSpinBox>("x2")->setValue(2);
    child<QDoubleSpinBox>("h2")->setValue(0.5);
    // Equal steps give no estimate: both integrals, an empty ε that says why,
    // and never a "nan" beside the success box.
    auto* eps1 = child<QLineEdit>("eps1");
    for (const char* method : {"checkRectMethod", "checkTrapezMethod", "checkSimpsonMethod"}) {
        click(method);
        expectSuccess(calculate());
        EXPECT_FALSE(textOf("res1").isEmpty()) << method;
        EXPECT_EQ(textOf("res1"), textOf("res2")) << method;
        EXPECT_TRUE(textOf("eps1").isEmpty()) << method;
        EXPECT_EQ(eps1->toolTip(), QString::fromUtf8("Оценка погрешности требует двух разных шагов"))
            << method;
    }
    // Two different steps bring the estimate back, without the tip.
    child<QDoubleSpinBox>("h2")->setValue(0.25);
    expectSuccess(calculate());
    EXPECT_FALSE(textOf("eps1").isEmpty());
    EXPECT_TRUE(eps1->toolTip().isEmpty());
    child<QDoubleSpinBox>("h2")->setValue(0.5);
    expectSuccess(calculate());
    click("clearButton");
    EXPECT_TRUE(eps1->toolTip().isEmpty());
}

TEST_F(ApproxbenchWindow, IntegrationWithABadFormula)
{
    click("checkIntegration");
    setFormula("ln(x)");
    child<QDoubleSpinBox>("x2")->setValue(1);
    click("checkTrapezMethod");
    expectError(calculate(),
                "Значение выражения для заданных аргументов не определено либо слишком велико");
    EXPECT_EQ(log(),
              "Integration task begin.\n\n"
              "Integration with trapezoidal method...\n"
              "x1 = 0   x2 = 1   h = 0.5\n"
              "Error: result of expression evaluation is bad (equals to nan or inf).\n\n");
}

TEST_F(ApproxbenchWindow, ClearResetsEverything)
{
    click("checkMNK");
    setNodes({0, 1, 2, 3, 4, 5}, {1, 3, 5, 7, 9, 11});
    expectSuccess(calculate());
    ASSERT_FALSE(curves().empty());
    click("clearButton");
    EXPECT_TRUE(curves().empty());
    EXPECT_TRUE(textOf("res1").isEmpty());
    EXPECT_TRUE(textOf("eps2").isEmpty());
    EXPECT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->columnCount(), 6);
    EXPECT_EQ(table()->verticalHeaderItem(1)->text(), QStringLiteral("f(x)"));
    EXPECT_EQ(table()->item(1, 5)->data(Qt::DisplayRole), QVariant(0.0));
    EXPECT_TRUE(child<QRadioButton>("checkMNK")->isChecked());
}

TEST_F(ApproxbenchWindow, TabOrder)
{
    const char* const order[] = {"checkInterpolation", "checkSpline", "checkMNK",
                                 "checkDifferentiation", "checkIntegration", "x1", "x2", "h1",
                                 "h2", "checkRectMethod", "checkTrapezMethod",
                                 "checkSimpsonMethod", "tableFunc", "exprFunc", "n",
                                 "calcButton", "clearButton", "helpButton", "closeButton",
                                 "tabWidget", "res1", "res2", "eps1", "eps2"};
    std::vector<QWidget*> expected;
    for (const char* name : order)
        expected.push_back(child<QWidget>(name));
    // The focus chain from the first widget, keeping only the listed ones.
    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    do {
        if (std::find(expected.begin(), expected.end(), w) != expected.end())
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

// A log that cannot be created ends the program with status 1 after a box,
// before the window is shown. The box's title and text are written to the
// test's own standard error (a duplicate kept before the window touches it),
// where the parent reads them.
void constructWindowInUnwritableDirectory()
{
    const int report = dup(STDERR_FILENO);
    UnwritableWorkingDirectory unwritable;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [report] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                const QByteArray line =
                    "box " + box->windowTitle().toUtf8() + ": " + box->text().toUtf8() + "\n";
                if (write(report, line.constData(), static_cast<std::size_t>(line.size())) < 0)
                    std::abort();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    poll.start(1);
    Widget window;
}

TEST(ApproxbenchWindowDeathTest, UnwritableLogEndsTheProgram)
{
    EXPECT_EXIT(constructWindowInUnwritableDirectory(), ::testing::ExitedWithCode(1),
                "box Ошибка: Не удалось открыть файл log-.*\\.txt на запись\\.");
}

}  // namespace

namespace {

// After each kind of error, the box as before, then the input at fault
// marked on its page with the focus.
TEST_F(ApproxbenchWindow, TheInputAtFaultIsShownFocusedAndMarked)
{
    const char* const badValue =
        "Значение выражения для заданных аргументов не определено либо слишком велико";
    expectError(calculate(), "Все точки, в которых задана исходная функция, должны быть различными");
    expectMarked(window, {"tableFunc"},
                 QString::fromUtf8("Все точки, в которых задана исходная функция, должны быть различными"));
    setNodes({0, 1, 2, 3});
    expectNothingMarked(window);

    const struct {
        const char* formula;
        const char* box;
        const char* tip;
    } cases[] = {
        {"2x", "Неправильный формат ввода выражения", "Неправильный формат: «x» (символ 2)"},
        {"sin(x", "Неправильный формат ввода выражения", "Выражение не закончено (символ 6)"},
        {"q*x", "Неизвестная переменная: q", "Неизвестная переменная: q (символ 1)"},
        {"ln(x)", badValue, "Значение не определено либо слишком велико при x = 0"},
        {"1e308*x*2", badValue, "Значение не определено либо слишком велико при x = 1"},
    };
    for (const auto& c : cases) {
        setFormula(c.formula);
        expectError(calculate(), c.box);
        expectMarked(window, {"exprFunc"}, QString::fromUtf8(c.tip));
    }

    // Finite values of f, an integral too large: no argument to name.
    click("checkIntegration");
    setFormula("1e308");
    child<QDoubleSpinBox>("x2")->setValue(4);
    expectError(calculate(), badValue);
    expectMarked(window, {"exprFunc"},
                 QString::fromUtf8("Значение не определено либо слишком велико"));

    click("checkSpline");
    setNodes({0, 1, 2, 3, 4}, {0, 1, 0, 1, 0});
    child<QDoubleSpinBox>("x1")->setValue(4.5);
    expectError(calculate(), "Значение сплайна в точке x = 4.5 не определено");
    expectMarked(window, {"x1"}, QString::fromUtf8("Значение сплайна в точке x = 4.5 не определено"));
}

}  // namespace

namespace {

// A long polynomial shows only its end in its field: the whole of it is its
// tool tip, and select-all and copy take all of it. X* is marked where the
// error is taken.
TEST_F(ApproxbenchWindow, ResultFieldsShowTheWholePolynomialAndXStarIsMarked)
{
    child<QSpinBox>("n")->setValue(5);
    setNodes({0, 1, 2, 3, 4, 5});
    setFormula("x^3-2*x");
    child<QDoubleSpinBox>("x1")->setValue(2.5);
    expectSuccess(calculate());
    for (const char* name : {"res1", "res2"}) {
        auto* field = child<QLineEdit>(name);
        ASSERT_FALSE(field->text().isEmpty());
        EXPECT_EQ(field->toolTip(), field->text()) << name;
        field->selectAll();
        field->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), field->text()) << name;
    }
    EXPECT_GT(QFontMetrics(child<QLineEdit>("res1")->font()).horizontalAdvance(textOf("res1")),
              child<QLineEdit>("res1")->width());

    const QwtPlotItemList markers = child<QwtPlot>("plot")->itemList(QwtPlotItem::Rtti_PlotMarker);
    ASSERT_EQ(markers.size(), 1);
    const auto* xStar = static_cast<const QwtPlotMarker*>(markers.front());
    EXPECT_EQ(xStar->xValue(), 2.5);
    EXPECT_EQ(xStar->lineStyle(), QwtPlotMarker::VLine);
    EXPECT_EQ(xStar->label().text(), QStringLiteral("X*"));

    click("clearButton");
    EXPECT_TRUE(child<QwtPlot>("plot")->itemList(QwtPlotItem::Rtti_PlotMarker).isEmpty());
    EXPECT_TRUE(child<QLineEdit>("res1")->toolTip().isEmpty());
}

}  // namespace

#include <cstdio>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "testing/input_mark_checks.h"
#include "widget.h"

#include "testing/numeric_checks.h"
#include "testing/window_fixture.h"

namespace {

class OdebenchWindow : public WindowFixture<Widget> {
protected:
    // The curve of a plot with the given title ("Числ.", "Анал.", or "" for
    // the error curve), or null when it is not attached.
    const QwtPlotCurve* curve(const char* plot, const char* title)
    {
        for (QwtPlotItem* item :
             child<QwtPlot>(plot)->itemList(QwtPlotItem::Rtti_PlotCurve))
            if (item->title().text() == utf8(title))
                return static_cast<const QwtPlotCurve*>(item);
        return nullptr;
    }
    std::size_t attachedCurves(const char* plot)
    {
        return static_cast<std::size_t>(
            child<QwtPlot>(plot)->itemList(QwtPlotItem::Rtti_PlotCurve).size());
    }

    std::string log() { return readFile(window.logFile()); }
    QString deltaError() { return child<QLineEdit>("deltaError")->text(); }
};

void expectOneError(const std::vector<BoxRecord>& boxes, const char* text)
{
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
    EXPECT_EQ(boxes[0].text, utf8(text));
    EXPECT_FALSE(boxes[0].hasParent);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
}

void expectSuccess(const std::vector<BoxRecord>& boxes)
{
    ASSERT_EQ(boxes.size(), 1u) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].title, utf8("Сообщение"));
    EXPECT_EQ(boxes[0].text, utf8("Расчет завершен"));
}

std::string repeatedRow(const char* value, int count)
{
    std::string row;
    for (int i = 0; i < count; ++i)
        row += std::string(value) + " ";
    return row + "\n";
}

}  // namespace

TEST_F(OdebenchWindow, FormAsBuilt)
{
    EXPECT_EQ(window.windowTitle(), utf8("Tarvolen 4"));
    EXPECT_EQ(window.minimumSize(), QSize(770, 550));
    EXPECT_EQ(window.maximumSize(), QSize(770, 550));
    EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);

    struct Box {
        const char* name;
        double minimum, maximum, step, start;
    };
    for (const Box& b : {Box{"init_y", -99.99, 99.99, 1, 0}, Box{"init_y_der", -99.99, 99.99, 1, 0},
                         Box{"leftX", -99.99, 99.99, 1, 0}, Box{"rightX", -99.99, 99.99, 1, 0},
                         Box{"alpha", -99.99, 99.99, 1, 0}, Box{"beta", -99.99, 99.99, 1, 0},
                         Box{"delta", -99.99, 99.99, 1, 0}, Box{"gamma", -99.99, 99.99, 1, 0},
                         Box{"y0", -99.99, 99.99, 1, 0}, Box{"y1", -99.99, 99.99, 1, 0},
                         Box{"h", 0.01, 0.1, 0.01, 0.1}}) {
        auto* s = child<QDoubleSpinBox>(b.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->decimals(), 2) << b.name;
        EXPECT_EQ(s->minimum(), b.minimum) << b.name;
        EXPECT_EQ(s->maximum(), b.maximum) << b.name;
        EXPECT_EQ(s->singleStep(), b.step) << b.name;
        EXPECT_EQ(s->value(), b.start) << b.name;
    }
    auto* eps = child<QSpinBox>("eps");
    EXPECT_EQ(eps->minimum(), -4);
    EXPECT_EQ(eps->maximum(), -1);
    EXPECT_EQ(eps->value(), -4);

    struct Radio {
        const char* name;
        const char* text;
    };
    for (const Radio& r : {Radio{"checkEuler", "Метод Эйлера"},
                           Radio{"checkRungeKutta", "Метод Рунге-Кутты 4 порядка"},
                           Radio{"checkAdams", "Метод Адамса 4 порядка"},
                           Radio{"checkShooting", "Метод стрельбы"},
                           Radio{"checkFiniteDifference", "Конечно-разностный \nметод"}})
        EXPECT_EQ(child<QRadioButton>(r.name)->text(), utf8(r.text));
    EXPECT_TRUE(child<QRadioButton>("checkEuler")->isChecked());
    EXPECT_TRUE(child<QLineEdit>("deltaError")->isReadOnly());
    EXPECT_EQ(child<QwtPlot>("plot")->title().text(), utf8("Решение"));
    EXPECT_EQ(child<QwtPlot>("plot_error")->title().text(),
              utf8("Погрешность по методу Рунге-Ромберга"));
}

// The method frame keeps the geometry of the form; inside it every method
// name and sub-heading is shown whole with this machine's fonts, and none
// covers another.
// "6,5" is 6.5 as well as "6.5": the comma is no group separator here, and
// the box keeps showing the point.
TEST_F(OdebenchWindow, SpinBoxesTakeBothSeparators)
{
    window.show();
    for (const char* typed : {"6,5", "6.5"}) {
        auto* right = child<QDoubleSpinBox>("rightX");
        right->setValue(0);
        right->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(right, QString::fromLatin1(typed));
        right->interpretText();  // Enter would start a calculation
        EXPECT_EQ(right->value(), 6.5) << typed;
        EXPECT_EQ(right->text(), QStringLiteral("6.50")) << typed;
    }
}

TEST_F(OdebenchWindow, MethodNamesFitTheirFrame)
{
    auto* frame = child<QFrame>("frame_4");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(250, 10, 491, 161));
    const QRect inside = frame->contentsRect();
    std::vector<QWidget*> texts;
    for (const char* name : {"checkEuler", "checkRungeKutta", "checkAdams", "checkShooting",
                             "checkFiniteDifference"})
        texts.push_back(child<QRadioButton>(name));
    for (const char* heading : {"Метод решения", "Задача Коши", "Краевая задача"})
        for (QLabel* label : frame->findChildren<QLabel*>())
            if (label->text() == utf8(heading))
                texts.push_back(label);
    ASSERT_EQ(texts.size(), 8u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QWidget* w = texts[i];
        const std::string name = w->objectName().isEmpty()
                                     ? static_cast<QLabel*>(w)->text().toStdString()
                                     : w->objectName().toStdString();
        EXPECT_TRUE(inside.contains(w->geometry())) << name;
        EXPECT_GE(w->width(), w->sizeHint().width()) << name;
        EXPECT_GE(w->height(), w->sizeHint().height()) << name;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(w->geometry().intersects(texts[j]->geometry()))
                << name << " and " << texts[j]->objectName().toStdString();
    }
}

TEST_F(OdebenchWindow, FocusOrder)
{
    const std::vector<std::string> expected = {
        "checkEuler", "checkRungeKutta", "checkAdams", "checkShooting", "checkFiniteDifference",
        "eq_r", "eq_p", "eq_q", "eq_f", "init_y", "init_y_der", "leftX", "rightX", "alpha",
        "beta", "delta", "gamma", "y0", "y1", "h", "eps", "taskView", "calcButton",
        "clearButton", "helpButton", "closeButton", "tabWidget", "solution", "deltaError"};
    auto listed = [&](QWidget* w) {
        return w && std::count(expected.begin(), expected.end(), w->objectName().toStdString());
    };
    std::vector<std::string> seen;
    QWidget* w = child<QWidget>("checkEuler");
    for (int guard = 0; guard < 1000 && seen.size() < expected.size(); ++guard) {
        // A spin box takes focus through its inner line edit.
        QWidget* named = listed(w) ? w
                         : qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ? w->parentWidget()
                                                                               : nullptr;
        if (listed(named) && (seen.empty() || seen.back() != named->objectName().toStdString()))
            seen.push_back(named->objectName().toStdString());
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(OdebenchWindow, LayoutsFollowTheMethod)
{
    auto hidden = [this](const char* name) { return child<QWidget>(name)->isHidden(); };
    auto at = [this](const char* name) { return child<QWidget>(name)->pos(); };

    // Cauchy layout at start.
    EXPECT_TRUE(hidden("eq_r"));
    EXPECT_TRUE(hidden("label_r"));
    EXPECT_EQ(at("eq_p"), QPoint(70, 40));
    EXPECT_EQ(at("label_f"), QPoint(10, 120));
    EXPECT_FALSE(hidden("init_y"));
    EXPECT_TRUE(hidden("alpha"));
    EXPECT_TRUE(hidden("label_y1"));
    EXPECT_TRUE(hidden("eps"));
    EXPECT_FALSE(hidden("leftX"));

    choose("checkShooting");
    EXPECT_FALSE(hidden("eq_r"));
    EXPECT_EQ(at("eq_r"), QPoint(70, 40));
    EXPECT_EQ(at("eq_p"), QPoint(70, 80));
    EXPECT_EQ(at("eq_f"), QPoint(70, 160));
    EXPECT_TRUE(hidden("init_y"));
    EXPECT_TRUE(hidden("label_init_y_der"));
    EXPECT_FALSE(hidden("alpha"));
    EXPECT_FALSE(hidden("label_y1"));
    EXPECT_FALSE(hidden("eps"));
    EXPECT_FALSE(hidden("label_eps"));
    EXPECT_FALSE(hidden("rightX"));

    choose("checkFiniteDifference");
    EXPECT_TRUE(hidden("eps"));
    EXPECT_FALSE(hidden("gamma"));
    EXPECT_FALSE(child<QRadioButton>("checkShooting")->isChecked());

    // Clearing keeps the method.
    child<QPushButton>("clearButton")->click();
    EXPECT_TRUE(child<QRadioButton>("checkFiniteDifference")->isChecked());
    EXPECT_FALSE(hidden("eq_r"));

    choose("checkAdams");
    EXPECT_TRUE(hidden("eq_r"));
    EXPECT_EQ(at("eq_q"), QPoint(70, 80));
    EXPECT_FALSE(hidden("init_y_der"));
    EXPECT_TRUE(hidden("delta"));
}

TEST_F(OdebenchWindow, StartStateHasNoInterval)
{
    expectOneError(calculate(), "Некорректные границы области (a >= b)");
    EXPECT_EQ(attachedCurves("plot"), 0u);
    EXPECT_EQ(log(), "");
}

// y'' = 0 with y(0) = 1, y'(0) = 0: 1 at all eleven nodes, a zero estimate,
// and with y(x) empty (read as 0) the deviation is 1.
TEST_F(OdebenchWindow, ConstantSolution)
{
    set("rightX", 1);
    set("init_y", 1);
    expectSuccess(calculate());
    EXPECT_EQ(deltaError(), "1");
    EXPECT_EQ(log(), repeatedRow("1", 11));

    const QwtPlotCurve* numeric = curve("plot", "Числ.");
    const QwtPlotCurve* error = curve("plot_error", "");
    const QwtPlotCurve* analytic = curve("plot", "Анал.");
    ASSERT_TRUE(numeric && error && analytic);
    ASSERT_EQ(numeric->dataSize(), 11u);
    ASSERT_EQ(error->dataSize(), 11u);
    ASSERT_EQ(analytic->dataSize(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_TRUE(isNear(numeric->sample(i).x(), 0.1 * static_cast<double>(i), 1e-12));
        EXPECT_EQ(numeric->sample(i).y(), 1);
        EXPECT_EQ(error->sample(i).y(), 0);
        EXPECT_EQ(analytic->sample(i).y(), 0);
    }
    // Where the two coincide, the numerical curve is drawn over the analytic one.
    EXPECT_GT(numeric->z(), analytic->z());
}

// h = 0.1 with b − a = 0.05: h becomes 0.05 and the solution has two nodes.
TEST_F(OdebenchWindow, StepShrinksToTheInterval)
{
    set("rightX", 0.05);
    set("init_y", 1);
    expectSuccess(calculate());
    EXPECT_EQ(log(), repeatedRow("1", 2));
    EXPECT_EQ(curve("plot", "Числ.")->sample(1).x(), 0.05);
}

// α = β = 0 is checked only where boundary conditions are used.
TEST_F(OdebenchWindow, DegenerateLeftConditionFailsOnlyBoundaryMethods)
{
    set("rightX", 1);
    set("delta", 1);
    struct Case {
        const char* method;
        bool fails;
    };
    for (const Case& c : {Case{"checkEuler", false}, Case{"checkRungeKutta", false},
                          Case{"checkAdams", false}, Case{"checkShooting", true},
                          Case{"checkFiniteDifference", true}}) {
        SCOPED_TRACE(c.method);
        choose(c.method);
        const std::vector<BoxRecord> boxes = calculate();
        if (c.fails)
            expectOneError(boxes, "Некорректные граничные условия");
        else
            expectSuccess(boxes);
    }
}

// The interval check comes first.
TEST_F(OdebenchWindow, BordersAreCheckedBeforeConditions)
{
    choose("checkShooting");
    set("leftX", 1);
    expectOneError(calculate(), "Некорректные границы области (a >= b)");
}

// On [0; 0.3] finite differences fail for 2h; a variable y in p(x) is
// reported before that, with its name.
TEST_F(OdebenchWindow, FormulasAreCheckedBeforeAnySolver)
{
    choose("checkFiniteDifference");
    set("rightX", 0.3);
    set("alpha", 1);
    set("delta", 1);
    expectOneError(calculate(), "Шаг сетки слишком большой для данного метода");
    type("eq_p", "y");
    expectOneError(calculate(), "Неизвестная переменная: y");
    type("eq_p", "1+");
    expectOneError(calculate(), "Неправильный формат ввода выражения");
    type("eq_p", "");
    type("eq_r", "1/x");
    expectOneError(calculate(),
                   "Значение выражения для заданных аргументов не определено либо слишком велико");
    // The Cauchy methods check r as well, though they do not use it.
    choose("checkEuler");
    expectOneError(calculate(),
                   "Значение выражения для заданных аргументов не определено либо слишком велико");
}

TEST_F(OdebenchWindow, SingularFiniteDifferenceSystem)
{
    choose("checkFiniteDifference");
    type("eq_r", "0");
    set("rightX", 1);
    set("alpha", 1);
    set("delta", 1);
    expectOneError(calculate(), "Матрица системы является вырожденной");
    EXPECT_EQ(attachedCurves("plot"), 0u);
}

// y'' = 400·y on [0; 1] seeking y(1) = 0 from y'(0) = 1: the six-digit
// binding keeps the residual above ε.
TEST_F(OdebenchWindow, ShootingIterationLimit)
{
    choose("checkShooting");
    type("eq_q", "-400");
    set("rightX", 1);
    set("beta", 1);
    set("y0", 1);
    set("delta", 1);
    const std::vector<BoxRecord> boxes = calculate();
    expectOneError(boxes, "Превышено предельно допустимое число итераций: 10000");
    EXPECT_TRUE(boxes[0].text.endsWith("10000"));
}

// r·y'' + q·y = 0 with q = 1 on [0; 1.6], y(0) = 0, y(1.6) = 2: y = 2 sin x / sin 1.6.
TEST_F(OdebenchWindow, BoundaryValueMethodsEndToEnd)
{
    type("eq_q", "1");
    set("rightX", 1.6);
    set("alpha", 1);
    set("delta", 1);
    set("y1", 2);
    type("solution", "2*sin(x)/sin(1.6)");
    for (const char* method : {"checkShooting", "checkFiniteDifference"}) {
        SCOPED_TRACE(method);
        choose(method);
        expectSuccess(calculate());
        ASSERT_EQ(curve("plot", "Числ.")->dataSize(), 17u);
        bool ok = false;
        const double deviation = deltaError().toDouble(&ok);
        ASSERT_TRUE(ok);
        EXPECT_LT(deviation, 2e-3);
        EXPECT_GT(deviation, 0);
        const std::string written = log();
        EXPECT_EQ(std::count(written.begin(), written.end(), ' '), 17);
    }
}

// An overflowing Runge–Kutta run is no success, and draws nothing.
TEST_F(OdebenchWindow, NonFiniteSolutionIsReported)
{
    choose("checkRungeKutta");
    type("eq_f", "-1e307");
    set("rightX", 20);
    expectOneError(calculate(), "Результат расчетов не определен либо равен бесконечности");
    EXPECT_EQ(attachedCurves("plot"), 0u);
    EXPECT_EQ(attachedCurves("plot_error"), 0u);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(deltaError(), "");
    // The stored results stay empty: Enter draws the start grid again.
    EXPECT_TRUE(pressEnterInSolution().empty());
    EXPECT_EQ(curve("plot", "Анал.")->dataSize(), 100u);
}

// A solution formula that fails ends the calculation after the numerical
// curves are drawn: an error box, no log, no success.
TEST_F(OdebenchWindow, BadAnalyticSolutionAfterTheCurves)
{
    set("rightX", 1);
    type("solution", "q");
    expectOneError(calculate(), "Неизвестная переменная: q");
    ASSERT_NE(curve("plot", "Числ."), nullptr);
    ASSERT_NE(curve("plot_error", ""), nullptr);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(deltaError(), "");
}

TEST_F(OdebenchWindow, EnterRedrawsOnlyTheAnalyticCurve)
{
    // Before any calculation: 100 nodes 0, 0.1, …, 9.9 and no deviation.
    type("solution", "x");
    EXPECT_TRUE(pressEnterInSolution().empty());
    const QwtPlotCurve* analytic = curve("plot", "Анал.");
    ASSERT_NE(analytic, nullptr);
    ASSERT_EQ(analytic->dataSize(), 100u);
    EXPECT_TRUE(isNear(analytic->sample(99).x(), 9.9, 1e-12));
    EXPECT_TRUE(isNear(analytic->sample(99).y(), 9.9, 1e-12));
    EXPECT_EQ(deltaError(), "");

    set("rightX", 1);
    set("init_y", 1);
    type("solution", "");
    expectSuccess(calculate());
    EXPECT_EQ(deltaError(), "1");
    type("solution", "1+x/2");
    EXPECT_TRUE(pressEnterInSolution().empty());
    EXPECT_EQ(deltaError(), "0.5");
    EXPECT_EQ(curve("plot", "Анал.")->dataSize(), 11u);
    EXPECT_EQ(curve("plot", "Анал.")->sample(10).y(), 1.5);
    ASSERT_NE(curve("plot", "Числ."), nullptr);
    EXPECT_EQ(curve("plot", "Числ.")->dataSize(), 11u);

    // A malformed formula leaves the plot and the deviation as they were.
    type("solution", "1+");
    expectOneError(pressEnterInSolution(), "Неправильный формат ввода выражения");
    EXPECT_EQ(curve("plot", "Анал.")->sample(10).y(), 1.5);
    EXPECT_EQ(deltaError(), "0.5");
}

TEST_F(OdebenchWindow, SecondCalculationReplacesTheFirst)
{
    set("rightX", 1);
    set("init_y", 1);
    expectSuccess(calculate());
    set("init_y", 2);
    set("rightX", 0.2);
    expectSuccess(calculate());
    EXPECT_EQ(log(), repeatedRow("2", 3));
    EXPECT_EQ(curve("plot", "Числ.")->dataSize(), 3u);

    child<QPushButton>("clearButton")->click();
    EXPECT_EQ(attachedCurves("plot"), 0u);
    EXPECT_EQ(child<QDoubleSpinBox>("rightX")->value(), 0);
    EXPECT_EQ(deltaError(), "");
}

TEST_F(OdebenchWindow, HelpText)
{
    const std::vector<BoxRecord> boxes =
        collectBoxes([this] { child<QPushButton>("helpButton")->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Справка"));
    EXPECT_EQ(
        boxes[0].text,
        utf8("Для ввода функций (например, p(x)) необходимо заполнить соответствующее текстовое "
             "поле. Вводимый текст должен являться корректным математическим выражением и может "
             "содержать только латинские буквы, цифры, круглые скобки, знаки арифметических "
             "операций (+ - * / ^), десятичные разделители (.), знаки экспоненты (e E) и "
             "пробелы. Названия функций, переменных и констант должны начинаться с латинских "
             "букв, но могут содержать и цифры. При записи вещественных чисел обязательно "
             "указывать целую часть (0.1 - корректно, .1 - некорректно). Используемые "
             "переменные должны быть известны (например, в выражении для p(x) можно "
             "использовать только переменную x). Функции, соответствующие пустым полям, "
             "считаются тождественно равными 0 (исключением является функция r(x), по "
             "умолчанию принимаемая тождественно равной 1).\n\nCписок доступных функций и "
             "констант:\nsin(x)  cos(x)  tg(x)  ctg(x)  arcsin(x)  arccos(x)  arctg(x)  "
             "arcctg(x)  exp(x)  ln(x)  log10(x)  log2(x)  abs(x)  sqrt(x)  sinh(x)  cosh(x)  "
             "pi\n\nПримеры корректных выражений:\nsin(2*pi*x)*exp(-4*pi^2*x)\n0.5 * (1. + 0.2 "
             "- 1e-1)\nlog10(3) - ln(3) / ln(10)\n"));
}

namespace {
// In the child of a death test: writes the text of every box to standard
// error and closes it.
void reportBoxesOnStandardError(QObject* owner)
{
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                std::fprintf(stderr, "box: %s\n", box->text().toUtf8().constData());
                box->button(QMessageBox::Ok)->click();
            }
    });
    timer->start(1);
}
}  // namespace

TEST(OdebenchWindowDeath, UnwritableWorkingDirectoryEndsTheProgram)
{
    EXPECT_EXIT(
        {
            UnwritableWorkingDirectory unwritable;
            Widget window;
            reportBoxesOnStandardError(&window);
            window.findChild<QDoubleSpinBox*>("rightX")->setValue(1);
            window.findChild<QPushButton*>("calcButton")->click();
            std::fprintf(stderr, "still running\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "box: Не удалось открыть файл result-.*\\.txt на запись\\.");
}

namespace {

// After each kind of error, the box as before, then the input at fault
// marked on its page with the focus. The right-hand side composes r, p, q and
// f: a value that fails there is traced back to the field whose own formula
// fails at that x.
TEST_F(OdebenchWindow, TheInputAtFaultIsShownFocusedAndMarked)
{
    window.show();
    expectOneError(calculate(), "Некорректные границы области (a >= b)");
    expectMarked(window, {"rightX", "leftX"}, utf8("Некорректные границы области (a >= b)"));
    set("rightX", 1);
    expectNothingMarked(window);

    type("eq_f", "sin(x");
    expectOneError(calculate(), "Неправильный формат ввода выражения");
    expectMarked(window, {"eq_f"}, utf8("Выражение не закончено (символ 6)"));

    type("eq_f", "");
    type("eq_q", "x*t");
    expectOneError(calculate(), "Неизвестная переменная: t");
    expectMarked(window, {"eq_q"}, utf8("Неизвестная переменная: t (символ 3)"));

    const char* const badValue =
        "Значение выражения для заданных аргументов не определено либо слишком велико";
    type("eq_q", "");
    type("eq_p", "1/(x-0.5)");
    expectOneError(calculate(), badValue);
    expectMarked(window, {"eq_p"}, utf8("Значение не определено либо слишком велико при x = 0.5"));

    type("eq_p", "");
    choose("checkFiniteDifference");
    expectOneError(calculate(), "Некорректные граничные условия");
    expectMarked(window, {"alpha", "beta"}, utf8("Некорректные граничные условия"));

    // A broken y(x) is shown on the result page, where it is typed.
    choose("checkEuler");
    type("solution", "x+)");
    expectOneError(calculate(), "Неправильный формат ввода выражения");
    expectMarked(window, {"solution"}, utf8("Неправильный формат: «)» (символ 3)"));
}

}  // namespace

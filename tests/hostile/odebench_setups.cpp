// odebench in the hostile-input tables: a small linear equation on [0, 1],
// as a Cauchy problem (the composed system formula) and as a boundary-value
// problem by finite differences (r, p, q and f on their own), and the other
// three methods for the spin boxes.

#include "widget.h"

#include "hostile.h"

#include <cstdlib>

#include <QPushButton>

#include "testing/work_dir.h"

namespace {

void applyProblem(Widget& w, const char* method)
{
    choose(w, method);
    setText(w, "eq_r", "1+x");
    setText(w, "eq_p", "x");
    setText(w, "eq_q", "-1");
    setText(w, "eq_f", "sin(x)");
    setValue(w, "init_y", 1);
    setValue(w, "init_y_der", 0.5);
    setValue(w, "leftX", 0);
    setValue(w, "rightX", 1);
    setValue(w, "alpha", 1);
    setValue(w, "beta", 1);
    setValue(w, "delta", 1);
    setValue(w, "gamma", 1);
    setValue(w, "y0", 1);
    setValue(w, "y1", 2);
    setValue(w, "h", 0.1);
    setValue(w, "eps", -4);
    setText(w, "solution", "cosh(x)");
}

ValidProblem problem(const char* name, const char* method, std::vector<FormulaField> fields)
{
    return {name, [method](Widget& w) { applyProblem(w, method); }, std::move(fields)};
}

}  // namespace

const Profile& profile()
{
    static const Profile p{
        {
            problem("Runge-Kutta", "checkRungeKutta",
                    {{"eq_r", "x"}, {"eq_p", "x"}, {"eq_q", "x"}, {"eq_f", "x"},
                     {"solution", "x"}}),
            // r(x) = 0 leaves no equation.
            problem("finite differences", "checkFiniteDifference",
                    {{"eq_r", "x", true}, {"eq_p", "x"}, {"eq_q", "x"}, {"eq_f", "x"},
                     {"solution", "x"}}),
            // The formulas meet the same system formula as with Runge-Kutta:
            // these are for the spin boxes only.
            problem("Euler", "checkEuler", {}),
            problem("Adams", "checkAdams", {}),
            problem("shooting", "checkShooting", {}),
        },
        {
            utf8("Неправильный формат ввода выражения"),
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
            utf8("Превышено предельно допустимое число итераций: 10000"),
            utf8("Матрица системы является вырожденной"),
            utf8("Шаг сетки слишком большой для данного метода"),
            utf8("Некорректные границы области (a >= b)"),
            utf8("Некорректные граничные условия"),
        },
        {utf8("Неизвестная переменная: ")},
        {
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
        },
        false,
        false,
        [](Widget& w) { return w.logFile(); },
        {},
    };
    return p;
}

// A log that cannot be written ends the program after one box, at the first
// calculation.
TEST(OdebenchHostileDeathTest, UnwritableWorkingDirectoryEndsAfterOneBox)
{
    EXPECT_EXIT(
        {
            UnwritableWorkingDirectory unwritable;
            Widget window;
            reportBoxesAtExit();
            profile().setups[0].apply(window);
            window.findChild<QPushButton*>(QStringLiteral("calcButton"))->click();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "boxes 1: Ошибка\\|Не удалось открыть файл result-[^;]*\\.txt на запись\\.;\n");
}

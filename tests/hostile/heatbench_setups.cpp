// heatbench in the hostile-input tables: a small parabolic problem with
// mixed conditions at both ends, solved by Crank-Nicolson and by the
// explicit scheme.

#include "widget.h"

#include "hostile.h"

namespace {

void applyProblem(Widget& w, const char* method, const char* approximation)
{
    setValue(w, "eq_a", 1);
    setValue(w, "eq_b", 0.5);
    setValue(w, "eq_c", -0.5);
    setText(w, "eq_f", "sin(x)*exp(-t)");
    setText(w, "xi", "x*(1-x)");
    setValue(w, "alpha", 1);
    setValue(w, "beta", 1);
    setText(w, "phi_l", "exp(-t)");
    setValue(w, "gamma", 1);
    setValue(w, "delta", 1);
    setText(w, "phi_r", "t+1");
    setValue(w, "rightX", 1);
    setValue(w, "grid_n", 4);
    setValue(w, "grid_k", 10);
    setValue(w, "grid_tau", 0.01);
    choose(w, method);
    choose(w, approximation);
    setText(w, "solution", "x*(1-x)*exp(-t)");
}

const std::vector<FormulaField> kFields = {
    {"eq_f", "x"}, {"xi", "x"}, {"phi_l", "t"}, {"phi_r", "t"}, {"solution", "x"}};

}  // namespace

const Profile& profile()
{
    static const Profile p{
        {
            {"Crank-Nicolson", [](Widget& w) { applyProblem(w, "method_kn", "approx_32"); },
             kFields},
            // The formulas meet the same adapters in either scheme: this
            // problem is for the spin boxes (the Courant number) only.
            {"explicit", [](Widget& w) { applyProblem(w, "method_forward", "approx_21"); }, {}},
        },
        {
            utf8("Неправильный формат ввода выражения"),
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
            utf8("Некорректные граничные условия"),
            utf8("Число Куранта в явной схеме не может превосходить 0.5"),
            utf8("Матрица не является трехдиагональной"),
        },
        {utf8("Неизвестная переменная: ")},
        {
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
        },
        true,
        false,
        [](Widget& w) { return w.logFile(); },
        {},
    };
    return p;
}

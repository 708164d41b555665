// wavebench in the hostile-input tables: a small hyperbolic problem with
// mixed conditions at both ends, by the implicit scheme with the second-order
// first layer (which evaluates every initial formula), and by the cross
// scheme.

#include "widget.h"

#include "hostile.h"

namespace {

void applyProblem(Widget& w, const char* method, const char* initial, const char* boundary)
{
    setValue(w, "eq_a", 1);
    setValue(w, "eq_b", 0.5);
    setValue(w, "eq_c", -0.5);
    setValue(w, "eq_e", 0.5);
    setText(w, "eq_f", "sin(x)*exp(-t)");
    setText(w, "xi1", "x*(1-x)");
    setText(w, "xi2", "cos(x)");
    setText(w, "xi1_der1", "1-2*x");
    setText(w, "xi1_der2", "-2");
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
    choose(w, initial);
    choose(w, boundary);
    setText(w, "solution", "x*(1-x)*cos(t)");
}

}  // namespace

const Profile& profile()
{
    static const Profile p{
        {
            {"implicit",
             [](Widget& w) { applyProblem(w, "method_backward", "initapprox_2", "approx_32"); },
             {{"eq_f", "x"},
              {"xi1", "x"},
              {"xi2", "x"},
              {"xi1_der1", "x"},
              {"xi1_der2", "x"},
              {"phi_l", "t"},
              {"phi_r", "t"},
              {"solution", "x"}}},
            // The formulas meet the same adapters in any scheme: this problem
            // is for the spin boxes (the Courant number) only.
            {"cross",
             [](Widget& w) { applyProblem(w, "method_forward", "initapprox_1", "approx_21"); },
             {}},
        },
        {
            utf8("Неправильный формат ввода выражения"),
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
            utf8("Некорректные граничные условия"),
            utf8("Число Куранта в явной схеме не может превосходить 1.0"),
            utf8("Некорректное значение коэффициента a"),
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

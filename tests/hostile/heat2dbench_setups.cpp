// heat2dbench in the hostile-input tables: a small two-dimensional heat
// problem with two Dirichlet and two mixed conditions on the unit square, by
// alternating directions and by fractional steps.

#include "widget.h"

#include "hostile.h"

namespace {

void applyProblem(Widget& w, const char* method)
{
    setValue(w, "eq_a", 1);
    setValue(w, "eq_b", 0.5);
    setText(w, "eq_f", "sin(x)*y*exp(-t)");
    setText(w, "psi", "x*y");
    setValue(w, "alpha1", 0);
    setValue(w, "beta1", 1);
    setText(w, "phi1", "0");
    setValue(w, "alpha2", 1);
    setValue(w, "beta2", 1);
    setText(w, "phi2", "2*y+t");
    setValue(w, "rightX", 1);
    setValue(w, "alpha3", 0);
    setValue(w, "beta3", 1);
    setText(w, "phi3", "x*t");
    setValue(w, "alpha4", 1);
    setValue(w, "beta4", 1);
    setText(w, "phi4", "2*x-t");
    setValue(w, "rightY", 1);
    setValue(w, "grid_nx", 3);
    setValue(w, "grid_ny", 3);
    setValue(w, "grid_K", 4);
    setValue(w, "grid_tau", 0.01);
    choose(w, method);
    setText(w, "solution", "x*y*exp(-t)");
}

}  // namespace

const Profile& profile()
{
    static const Profile p{
        {
            {"alternating directions",
             [](Widget& w) { applyProblem(w, "method_alternative_directions"); },
             {{"eq_f", "x"},
              {"psi", "x"},
              {"phi1", "y"},
              {"phi2", "y"},
              {"phi3", "x"},
              {"phi4", "x"},
              {"solution", "x"}}},
            // The formulas meet the same adapters with either method: this
            // problem is for the spin boxes only.
            {"fractional steps", [](Widget& w) { applyProblem(w, "method_fractional_steps"); },
             {}},
        },
        {
            utf8("Неправильный формат ввода выражения"),
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
            utf8("Некорректные граничные условия"),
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

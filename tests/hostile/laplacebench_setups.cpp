// laplacebench in the hostile-input tables: a small elliptic problem with two
// Dirichlet and two mixed conditions on the unit square, by Liebmann's and
// by Seidel's method.

#include "widget.h"

#include "hostile.h"

namespace {

void applyProblem(Widget& w, const char* method)
{
    setValue(w, "eq_bx", 0.5);
    setValue(w, "eq_by", -0.5);
    setValue(w, "eq_c", -1);
    setText(w, "eq_f", "sin(x)*y");
    setValue(w, "alphax", 0);
    setValue(w, "betax", 1);
    setText(w, "phi_lx", "y");
    setValue(w, "gammax", 1);
    setValue(w, "deltax", 1);
    setText(w, "phi_rx", "1+y");
    setValue(w, "rightX", 1);
    setValue(w, "alphay", 0);
    setValue(w, "betay", 1);
    setText(w, "phi_ly", "x");
    setValue(w, "gammay", 1);
    setValue(w, "deltay", 1);
    setText(w, "phi_ry", "x+1");
    setValue(w, "rightY", 1);
    setValue(w, "grid_nx", 3);
    setValue(w, "grid_ny", 3);
    choose(w, method);
    setValue(w, "omega", 1);
    setValue(w, "epsilon", -5);
    setText(w, "solution", "x*y");
}

}  // namespace

const Profile& profile()
{
    static const Profile p{
        {
            {"Liebmann", [](Widget& w) { applyProblem(w, "method_liebmann"); },
             {{"eq_f", "x"},
              {"phi_lx", "y"},
              {"phi_rx", "y"},
              {"phi_ly", "x"},
              {"phi_ry", "x"},
              {"solution", "x"}}},
            // The formulas meet the same adapters with either method: this
            // problem is for the spin boxes only.
            {"Seidel", [](Widget& w) { applyProblem(w, "method_seidel"); }, {}},
        },
        {
            utf8("Неправильный формат ввода выражения"),
            utf8("Значение выражения для заданных аргументов не определено либо слишком велико"),
            utf8("Результат расчетов не определен либо равен бесконечности"),
            utf8("Некорректные граничные условия"),
        },
        {utf8("Неизвестная переменная: "), utf8("Превышено предельно допустимое число итераций: ")},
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

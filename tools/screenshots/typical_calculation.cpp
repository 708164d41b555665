#include "typical_calculation.h"

#include <QWidget>

#include "../corpus/window_input.h"

namespace {

#if defined(TARVOLEN_APPROXBENCH)
// Lagrange and Newton polynomials through four nodes of sin(x).
const char* const kProgram = "approxbench";
const Input kInputs[] = {
    {"checkInterpolation", nullptr},
    {"n", "3"},
    {"tableFunc[0,0]", "0"},
    {"tableFunc[0,1]", "1"},
    {"tableFunc[0,2]", "2"},
    {"tableFunc[0,3]", "3"},
    {"exprFunc", "sin(x)"},
    {"x1", "1.5"},
};
const Input kResults[] = {{nullptr, nullptr}};
#elif defined(TARVOLEN_ODEBENCH)
// y'' + y = 0, y(0) = 0, y'(0) = 1 by Runge-Kutta: y = sin(x).
const char* const kProgram = "odebench";
const Input kInputs[] = {
    {"checkRungeKutta", nullptr},
    {"eq_q", "1"},
    {"init_y", "0"},
    {"init_y_der", "1"},
    {"leftX", "0"},
    {"rightX", "6"},
    {"h", "0.1"},
    {"solution", "sin(x)"},
};
const Input kResults[] = {{nullptr, nullptr}};
#elif defined(TARVOLEN_HEATBENCH)
// u_t = u_xx, u(x,0) = sin(πx), u = 0 at both ends, by Crank-Nicolson:
// u = exp(-π²t)·sin(πx).
const char* const kProgram = "heatbench";
const Input kInputs[] = {
    {"method_kn", nullptr},
    {"eq_a", "1"},
    {"xi", "sin(pi*x)"},
    {"alpha", "0"},
    {"beta", "1"},
    {"phi_l", "0"},
    {"gamma", "0"},
    {"delta", "1"},
    {"phi_r", "0"},
    {"rightX", "1"},
    {"grid_n", "10"},
    {"grid_tau", "0.001"},
    {"grid_k", "200"},
    {"solution", "exp(-pi^2*t)*sin(pi*x)"},
};
const Input kResults[] = {{"plot_n1", "0"}, {"plot_n2", "50"}, {"plot_n3", "200"}};
#elif defined(TARVOLEN_WAVEBENCH)
// u_tt = u_xx, u(x,0) = sin(πx), u_t(x,0) = 0, u = 0 at both ends, by the
// cross scheme: u = sin(πx)·cos(πt).
const char* const kProgram = "wavebench";
const Input kInputs[] = {
    {"method_forward", nullptr},
    {"eq_a", "1"},
    {"xi1", "sin(pi*x)"},
    {"xi2", "0"},
    {"xi1_der1", "pi*cos(pi*x)"},
    {"xi1_der2", "-pi^2*sin(pi*x)"},
    {"alpha", "0"},
    {"beta", "1"},
    {"phi_l", "0"},
    {"gamma", "0"},
    {"delta", "1"},
    {"phi_r", "0"},
    {"rightX", "1"},
    {"grid_n", "20"},
    {"grid_tau", "0.01"},
    {"grid_k", "100"},
    {"solution", "sin(pi*x)*cos(pi*t)"},
};
const Input kResults[] = {{"plot_n1", "0"}, {"plot_n2", "30"}, {"plot_n3", "100"}};
#elif defined(TARVOLEN_LAPLACEBENCH)
// u_xx + u_yy = 0 on the unit square with u = exp(x)·sin(y) on its sides,
// by Seidel's method with over-relaxation.
const char* const kProgram = "laplacebench";
const Input kInputs[] = {
    {"method_seidel", nullptr},
    {"alphax", "0"},
    {"betax", "1"},
    {"phi_lx", "sin(y)"},
    {"gammax", "0"},
    {"deltax", "1"},
    {"phi_rx", "exp(1)*sin(y)"},
    {"alphay", "0"},
    {"betay", "1"},
    {"phi_ly", "0"},
    {"gammay", "0"},
    {"deltay", "1"},
    {"phi_ry", "exp(x)*sin(1)"},
    {"rightX", "1"},
    {"rightY", "1"},
    {"grid_nx", "10"},
    {"grid_ny", "10"},
    {"omega", "1.5"},
    {"epsilon", "-5"},
    {"solution", "exp(x)*sin(y)"},
};
const Input kResults[] = {{"plot_n1", "2"}, {"plot_n2", "5"}, {"plot_n3", "8"}};
#elif defined(TARVOLEN_HEAT2DBENCH)
// u_t = u_xx + u_yy, u(x,y,0) = sin(πx)·sin(πy), u = 0 on the sides, by
// alternating directions: u = exp(-2π²t)·sin(πx)·sin(πy).
const char* const kProgram = "heat2dbench";
const Input kInputs[] = {
    {"method_alternative_directions", nullptr},
    {"eq_a", "1"},
    {"eq_b", "1"},
    {"psi", "sin(pi*x)*sin(pi*y)"},
    {"alpha1", "0"},
    {"beta1", "1"},
    {"phi1", "0"},
    {"alpha2", "0"},
    {"beta2", "1"},
    {"phi2", "0"},
    {"alpha3", "0"},
    {"beta3", "1"},
    {"phi3", "0"},
    {"alpha4", "0"},
    {"beta4", "1"},
    {"phi4", "0"},
    {"rightX", "1"},
    {"rightY", "1"},
    {"grid_nx", "10"},
    {"grid_ny", "10"},
    {"grid_tau", "0.001"},
    {"grid_K", "100"},
    {"solution", "exp(-2*pi^2*t)*sin(pi*x)*sin(pi*y)"},
};
// Sections over x at y = 0.5, at the times 0, 0.03 and 0.099.
const Input kResults[] = {{"plot_yt", nullptr}, {"plot_n11", "5"}, {"plot_n12", "5"},
                          {"plot_n13", "5"},    {"plot_n21", "0"},  {"plot_n22", "30"},
                          {"plot_n23", "99"}};
#endif

template <std::size_t N>
QStringList enterAll(QWidget* window, const Input (&inputs)[N])
{
    QStringList missing;
    for (const Input& input : inputs)
        if (input.name && !enterInput(*window, input))
            missing << QString::fromLatin1(input.name);
    return missing;
}

}  // namespace

QStringList enterTypicalInputs(QWidget* window) { return enterAll(window, kInputs); }

QStringList chooseTypicalResults(QWidget* window) { return enterAll(window, kResults); }

QString programName() { return QString::fromLatin1(kProgram); }

#include "cases.h"

#include <initializer_list>

namespace {

// A problem and what a case changes in it: later inputs overwrite earlier
// ones, a radio button clicked later wins.
std::vector<Input> join(std::initializer_list<std::vector<Input>> parts)
{
    std::vector<Input> all;
    for (const std::vector<Input>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

#if defined(TARVOLEN_APPROXBENCH)

const char* programName() { return "approxbench"; }

// The task's radio button comes first: it resets every input and the table.
std::vector<Case> corpusCases()
{
    const std::vector<Input> interpolation = {
        {"checkInterpolation", nullptr}, {"n", "3"},
        {"tableFunc[0,0]", "0"},         {"tableFunc[0,1]", "1"},
        {"tableFunc[0,2]", "2"},         {"tableFunc[0,3]", "3"},
        {"exprFunc", "sin(x)"},          {"x1", "1.5"},
    };
    const std::vector<Input> spline = {
        {"checkSpline", nullptr},
        {"tableFunc[0,0]", "0"}, {"tableFunc[0,1]", "1"}, {"tableFunc[0,2]", "2"},
        {"tableFunc[0,3]", "3"}, {"tableFunc[0,4]", "4"},
        {"tableFunc[1,0]", "0"}, {"tableFunc[1,1]", "1"}, {"tableFunc[1,2]", "4"},
        {"tableFunc[1,3]", "9"}, {"tableFunc[1,4]", "16"},
        {"x1", "2.5"},
    };
    const std::vector<Input> leastSquares = {
        {"checkMNK", nullptr},
        {"tableFunc[0,0]", "0"},   {"tableFunc[0,1]", "1"},   {"tableFunc[0,2]", "2"},
        {"tableFunc[0,3]", "3"},   {"tableFunc[0,4]", "4"},   {"tableFunc[0,5]", "5"},
        {"tableFunc[1,0]", "1"},   {"tableFunc[1,1]", "1.5"}, {"tableFunc[1,2]", "4"},
        {"tableFunc[1,3]", "8.5"}, {"tableFunc[1,4]", "16"},  {"tableFunc[1,5]", "26"},
    };
    const std::vector<Input> differentiation = {
        {"checkDifferentiation", nullptr},
        {"tableFunc[0,0]", "0"},   {"tableFunc[0,1]", "0.5"}, {"tableFunc[0,2]", "1"},
        {"tableFunc[0,3]", "1.5"}, {"tableFunc[0,4]", "2"},
        {"tableFunc[1,0]", "1"},   {"tableFunc[1,1]", "1.6"}, {"tableFunc[1,2]", "2.7"},
        {"tableFunc[1,3]", "4.5"}, {"tableFunc[1,4]", "7.4"},
        {"x1", "1.2"},
    };
    const std::vector<Input> integration = {
        {"checkIntegration", nullptr}, {"exprFunc", "sin(x)+x"}, {"x1", "0"}, {"x2", "1"},
        {"h1", "0.5"},                 {"h2", "0.25"},
    };
    const std::vector<Input> rectangles = {{"checkRectMethod", nullptr}};
    const std::vector<Input> trapezoids = {{"checkTrapezMethod", nullptr}};
    const std::vector<Input> simpson = {{"checkSimpsonMethod", nullptr}};
    const std::vector<Input> exponential = {
        {"exprFunc", "exp(x)"}, {"x1", "0"}, {"x2", "2"}, {"h1", "0.2"}, {"h2", "0.1"}};
    return {
        {"interpolation", interpolation},
        {"interpolation-unsorted-nodes",
         join({interpolation,
               {{"tableFunc[0,0]", "1.5"}, {"tableFunc[0,1]", "0"}, {"tableFunc[0,2]", "1"},
                {"tableFunc[0,3]", "0.5"}, {"exprFunc", "sin(x)+x"}, {"x1", "0.7"}}})},
        {"interpolation-six-nodes",
         join({interpolation,
               {{"n", "5"}, {"tableFunc[0,4]", "4"}, {"tableFunc[0,5]", "5"},
                {"exprFunc", "exp(x)*x"}, {"x1", "2.2"}}})},
        {"interpolation-two-nodes", join({interpolation, {{"n", "1"}, {"x1", "0.25"}}})},
        {"interpolation-empty-formula", join({interpolation, {{"exprFunc", ""}}})},
        {"interpolation-equal-nodes", join({interpolation, {{"tableFunc[0,2]", "1"}}})},
        {"interpolation-malformed", join({interpolation, {{"exprFunc", "sin(x"}}})},
        {"interpolation-unknown-variable", join({interpolation, {{"exprFunc", "y+1"}}})},
        {"interpolation-not-finite", join({interpolation, {{"exprFunc", "ln(x)"}}})},
        {"spline", spline},
        {"spline-outside", join({spline, {{"x1", "5"}}})},
        {"spline-unsorted-nodes",
         join({spline,
               {{"tableFunc[0,0]", "3"}, {"tableFunc[0,1]", "1"}, {"tableFunc[0,2]", "4"},
                {"tableFunc[0,3]", "0"}, {"tableFunc[0,4]", "2"}, {"x1", "0.3"}}})},
        {"spline-equal-nodes", join({spline, {{"tableFunc[0,2]", "1"}}})},
        {"least-squares", leastSquares},
        {"least-squares-line",
         join({leastSquares,
               {{"tableFunc[1,0]", "1"}, {"tableFunc[1,1]", "3"}, {"tableFunc[1,2]", "5"},
                {"tableFunc[1,3]", "7"}, {"tableFunc[1,4]", "9"}, {"tableFunc[1,5]", "11"}}})},
        {"least-squares-one-abscissa",
         join({leastSquares,
               {{"tableFunc[0,0]", "2"}, {"tableFunc[0,1]", "2"}, {"tableFunc[0,2]", "2"},
                {"tableFunc[0,3]", "2"}, {"tableFunc[0,4]", "2"}, {"tableFunc[0,5]", "2"}}})},
        {"differentiation", differentiation},
        {"differentiation-at-node", join({differentiation, {{"x1", "1"}}})},
        {"differentiation-outside", join({differentiation, {{"x1", "3"}}})},
        {"differentiation-equal-nodes", join({differentiation, {{"tableFunc[0,3]", "1"}}})},
        {"integration-rectangles", join({integration, rectangles})},
        {"integration-trapezoids", join({integration, trapezoids})},
        {"integration-simpson", join({integration, simpson})},
        {"integration-exp-rectangles", join({integration, exponential, rectangles})},
        {"integration-exp-trapezoids", join({integration, exponential, trapezoids})},
        {"integration-exp-simpson", join({integration, exponential, simpson})},
        {"integration-equal-steps", join({integration, simpson, {{"h2", "0.5"}}})},
        {"integration-reversed", join({integration, trapezoids, {{"x1", "1"}, {"x2", "0"}}})},
        {"integration-malformed", join({integration, {{"exprFunc", "x+"}}})},
        {"integration-not-finite", join({integration, trapezoids, {{"exprFunc", "1/x"}}})},
        {"integration-overflow",
         join({integration, rectangles, {{"exprFunc", "1e308*(x+1)"}, {"x2", "10"}}})},
    };
}

#elif defined(TARVOLEN_ODEBENCH)

const char* programName() { return "odebench"; }

std::vector<Case> corpusCases()
{
    // (1+x)·y'' + x·y' − y = sin(x) on [0, 1].
    const std::vector<Input> problem = {
        {"eq_r", "1+x"}, {"eq_p", "x"},       {"eq_q", "-1"},    {"eq_f", "sin(x)"},
        {"init_y", "1"}, {"init_y_der", "0.5"}, {"leftX", "0"},  {"rightX", "1"},
        {"alpha", "1"},  {"beta", "1"},       {"delta", "1"},    {"gamma", "1"},
        {"y0", "1"},     {"y1", "2"},         {"h", "0.1"},      {"eps", "-4"},
        {"solution", "cosh(x)"},
    };
    // y'' + y = 0, y(0) = 0, y'(0) = 1 on [0, 3]: y = sin(x).
    const std::vector<Input> oscillator = {
        {"eq_r", "1"},   {"eq_p", "0"},        {"eq_q", "1"},   {"eq_f", "0"},
        {"init_y", "0"}, {"init_y_der", "1"},  {"leftX", "0"},  {"rightX", "3"},
        {"h", "0.05"},   {"solution", "sin(x)"},
    };
    const std::vector<Input> dirichlet = {
        {"alpha", "0"}, {"beta", "1"}, {"gamma", "0"}, {"delta", "1"}};
    const std::vector<Input> neumannLeft = {{"alpha", "1"}, {"beta", "0"}};
    const std::vector<Input> euler = {{"checkEuler", nullptr}};
    const std::vector<Input> rungeKutta = {{"checkRungeKutta", nullptr}};
    const std::vector<Input> adams = {{"checkAdams", nullptr}};
    const std::vector<Input> shooting = {{"checkShooting", nullptr}};
    const std::vector<Input> differences = {{"checkFiniteDifference", nullptr}};
    return {
        {"euler", join({euler, problem})},
        {"runge-kutta", join({rungeKutta, problem})},
        {"adams", join({adams, problem})},
        {"euler-oscillator", join({euler, problem, oscillator})},
        {"runge-kutta-oscillator", join({rungeKutta, problem, oscillator})},
        {"adams-oscillator", join({adams, problem, oscillator})},
        {"adams-few-steps", join({adams, problem, {{"rightX", "0.3"}}})},
        {"runge-kutta-step-beyond-interval", join({rungeKutta, problem, {{"rightX", "0.05"}}})},
        {"shooting-mixed", join({shooting, problem})},
        {"differences-mixed", join({differences, problem})},
        {"shooting-dirichlet", join({shooting, problem, dirichlet})},
        {"differences-dirichlet", join({differences, problem, dirichlet})},
        {"shooting-neumann-left", join({shooting, problem, neumannLeft})},
        {"differences-neumann-left", join({differences, problem, neumannLeft})},
        {"shooting-fine", join({shooting, problem, {{"h", "0.01"}, {"eps", "-1"}}})},
        {"differences-fine", join({differences, problem, {{"h", "0.01"}}})},
        {"cauchy-bounds-reversed", join({rungeKutta, problem, {{"leftX", "1"}, {"rightX", "0"}}})},
        {"shooting-degenerate-left", join({shooting, problem, {{"alpha", "0"}, {"beta", "0"}}})},
        {"differences-degenerate-right",
         join({differences, problem, {{"gamma", "0"}, {"delta", "0"}}})},
        {"differences-step-too-large", join({differences, problem, {{"rightX", "0.1"}}})},
        {"differences-no-equation", join({differences, problem, {{"eq_r", "0"}}})},
        {"euler-malformed", join({euler, problem, {{"eq_p", "x*"}}})},
        {"adams-unknown-variable", join({adams, problem, {{"eq_f", "t"}}})},
        {"shooting-not-finite-formula", join({shooting, problem, {{"eq_q", "ln(x)"}}})},
        {"euler-overflow",
         join({euler, problem, {{"eq_q", "-99"}, {"rightX", "99"}, {"h", "0.1"}}})},
        {"differences-overflow",
         join({differences, problem, {{"eq_r", "0.00001"}, {"eq_f", "1e308"}}})},
        {"runge-kutta-solution-malformed", join({rungeKutta, problem, {{"solution", "cosh("}}})},
        {"runge-kutta-empty-formulas",
         join({rungeKutta, problem,
               {{"eq_r", ""}, {"eq_p", ""}, {"eq_q", ""}, {"eq_f", ""}, {"solution", ""}}})},
        {"differences-new-solution", join({differences, problem}), {{"@solution", "cosh(x)+x/10"}}},
        {"euler-new-solution-malformed", join({euler, problem}), {{"@solution", "cosh(x"}}},
    };
}

#elif defined(TARVOLEN_HEATBENCH)

const char* programName() { return "heatbench"; }

std::vector<Case> corpusCases()
{
    // u_t = u_xx + 0.5·u_x − 0.5·u + sin(x)·exp(−t) with mixed conditions at
    // both ends; σ = 0.16.
    const std::vector<Input> problem = {
        {"eq_a", "1"},        {"eq_b", "0.5"},      {"eq_c", "-0.5"}, {"eq_f", "sin(x)*exp(-t)"},
        {"xi", "x*(1-x)"},    {"alpha", "1"},       {"beta", "1"},    {"phi_l", "exp(-t)"},
        {"gamma", "1"},       {"delta", "1"},       {"phi_r", "t+1"}, {"rightX", "1"},
        {"grid_n", "4"},      {"grid_k", "10"},     {"grid_tau", "0.01"},
        {"solution", "x*(1-x)*exp(-t)"},
    };
    // u = exp(−π²t)·sin(πx), zero at both ends.
    const std::vector<Input> dirichlet = {
        {"eq_b", "0"},     {"eq_c", "0"},     {"eq_f", "0"},     {"xi", "sin(pi*x)"},
        {"alpha", "0"},    {"beta", "1"},     {"phi_l", "0"},    {"gamma", "0"},
        {"delta", "1"},    {"phi_r", "0"},    {"grid_n", "10"},  {"grid_tau", "0.001"},
        {"grid_k", "20"},  {"solution", "exp(-pi^2*t)*sin(pi*x)"},
    };
    // u_x given at both ends.
    const std::vector<Input> neumann = {
        {"alpha", "1"}, {"beta", "0"}, {"phi_l", "t"}, {"gamma", "1"}, {"delta", "0"},
        {"phi_r", "-t"}};
    const char* const methods[] = {"method_forward", "method_backward", "method_kn"};
    const char* const approximations[] = {"approx_21", "approx_32", "approx_22"};
    std::vector<Case> cases;
    static const char* const mixedNames[3][3] = {
        {"explicit-21-mixed", "explicit-32-mixed", "explicit-22-mixed"},
        {"implicit-21-mixed", "implicit-32-mixed", "implicit-22-mixed"},
        {"crank-nicolson-21-mixed", "crank-nicolson-32-mixed", "crank-nicolson-22-mixed"}};
    for (int m = 0; m < 3; ++m)
        for (int a = 0; a < 3; ++a)
            cases.push_back({mixedNames[m][a],
                             join({problem, {{methods[m], nullptr}, {approximations[a], nullptr}}})});
    static const char* const neumannNames[3] = {
        "implicit-21-neumann", "implicit-32-neumann", "implicit-22-neumann"};
    for (int a = 0; a < 3; ++a)
        cases.push_back({neumannNames[a],
                         join({problem, neumann,
                               {{"method_backward", nullptr}, {approximations[a], nullptr}}})});
    static const char* const dirichletNames[3] = {
        "explicit-dirichlet", "implicit-dirichlet", "crank-nicolson-dirichlet"};
    for (int m = 0; m < 3; ++m)
        cases.push_back({dirichletNames[m], join({problem, dirichlet, {{methods[m], nullptr}}})});
    const std::vector<Input> kn32 = {{"method_kn", nullptr}, {"approx_32", nullptr}};
    const std::vector<Input> divisorZero = {
        {"alpha", "0.1"}, {"beta", "1"},       {"gamma", "0"},        {"delta", "1"},
        {"eq_b", "0"},    {"eq_c", "0"},       {"grid_n", "10"},      {"grid_k", "3"},
        {"grid_tau", "0.001"}, {"xi", "sin(pi*x)"}, {"approx_21", nullptr}};
    const std::vector<Case> more = {
        {"crank-nicolson-32-neumann", join({problem, neumann, kn32})},
        {"explicit-courant-limit", join({problem, {{"method_forward", nullptr}, {"grid_tau", "0.05"}}})},
        {"explicit-courant-near-limit",
         join({problem, {{"method_forward", nullptr}, {"grid_tau", "0.03"}}})},
        {"degenerate-left", join({problem, kn32, {{"alpha", "0"}, {"beta", "0"}}})},
        {"degenerate-right", join({problem, kn32, {{"gamma", "0"}, {"delta", "0"}}})},
        {"malformed-initial", join({problem, kn32, {{"xi", "x*(1-x"}}})},
        {"unknown-variable-boundary", join({problem, kn32, {{"phi_l", "x"}}})},
        {"not-finite-source", join({problem, kn32, {{"eq_f", "ln(t)"}}})},
        {"overflow", join({problem, kn32, {{"xi", "1e308"}, {"phi_l", "1e308"}, {"beta", "0.01"}}})},
        {"solution-malformed", join({problem, kn32, {{"solution", "x*"}}})},
        {"empty-formulas",
         join({problem, kn32,
               {{"eq_f", ""}, {"xi", ""}, {"phi_l", ""}, {"phi_r", ""}, {"solution", ""}}})},
        {"new-solution", join({problem, kn32}), {{"@solution", "x*(1-x)+0.1"}}},
        {"new-solution-malformed", join({problem, kn32}), {{"@solution", "x*(1-x"}}},
        // β = α/h: the divisor of the two-point approximation at the left end
        // is zero.
        {"explicit-21-boundary-divisor-zero",
         join({problem, divisorZero, {{"method_forward", nullptr}}})},
        {"implicit-21-boundary-divisor-zero",
         join({problem, divisorZero, {{"method_backward", nullptr}}})},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

#elif defined(TARVOLEN_WAVEBENCH)

const char* programName() { return "wavebench"; }

std::vector<Case> corpusCases()
{
    // u_tt = u_xx + 0.5·u_x − 0.5·u − 0.5·u_t + sin(x)·exp(−t) with mixed
    // conditions at both ends.
    const std::vector<Input> problem = {
        {"eq_a", "1"},          {"eq_b", "0.5"},        {"eq_c", "-0.5"},
        {"eq_e", "0.5"},        {"eq_f", "sin(x)*exp(-t)"},
        {"xi1", "x*(1-x)"},     {"xi2", "cos(x)"},      {"xi1_der1", "1-2*x"},
        {"xi1_der2", "-2"},     {"alpha", "1"},         {"beta", "1"},
        {"phi_l", "exp(-t)"},   {"gamma", "1"},         {"delta", "1"},
        {"phi_r", "t+1"},       {"rightX", "1"},        {"grid_n", "4"},
        {"grid_k", "10"},       {"grid_tau", "0.01"},   {"solution", "x*(1-x)*cos(t)"},
    };
    // u = sin(πx)·cos(πt), zero at both ends.
    const std::vector<Input> dirichlet = {
        {"eq_b", "0"},        {"eq_c", "0"},          {"eq_e", "0"},
        {"eq_f", "0"},        {"xi1", "sin(pi*x)"},   {"xi2", "0"},
        {"xi1_der1", "pi*cos(pi*x)"}, {"xi1_der2", "-pi^2*sin(pi*x)"},
        {"alpha", "0"},       {"beta", "1"},          {"phi_l", "0"},
        {"gamma", "0"},       {"delta", "1"},         {"phi_r", "0"},
        {"grid_n", "10"},     {"grid_tau", "0.05"},   {"grid_k", "20"},
        {"solution", "sin(pi*x)*cos(pi*t)"},
    };
    const char* const methods[] = {"method_forward", "method_backward", "method_unstable"};
    const char* const methodNames[] = {"cross", "implicit", "unstable"};
    const char* const initials[] = {"initapprox_1", "initapprox_2"};
    const char* const approximations[] = {"approx_21", "approx_32", "approx_22"};
    std::vector<Case> cases;
    for (int m = 0; m < 3; ++m)
        for (int i = 0; i < 2; ++i)
            for (int a = 0; a < 3; ++a) {
                cases.push_back({std::string(methodNames[m]) + "-init" + std::to_string(i + 1) +
                                     "-" + (approximations[a] + 7),
                                 join({problem,
                                       {{methods[m], nullptr},
                                        {initials[i], nullptr},
                                        {approximations[a], nullptr}}})});
            }
    for (int m = 0; m < 3; ++m) {
        cases.push_back({std::string(methodNames[m]) + "-dirichlet",
                         join({problem, dirichlet,
                               {{methods[m], nullptr}, {"initapprox_2", nullptr}}})});
    }
    const std::vector<Input> implicit = {
        {"method_backward", nullptr}, {"initapprox_2", nullptr}, {"approx_32", nullptr}};
    const std::vector<Case> more = {
        {"cross-courant-limit",
         join({problem, {{"method_forward", nullptr}, {"grid_n", "20"}, {"grid_tau", "0.1"}}})},
        {"zero-a", join({problem, implicit, {{"eq_a", "0"}}})},
        {"degenerate-left", join({problem, implicit, {{"alpha", "0"}, {"beta", "0"}}})},
        {"degenerate-right", join({problem, implicit, {{"gamma", "0"}, {"delta", "0"}}})},
        {"malformed-derivative", join({problem, implicit, {{"xi1_der1", "1-2*"}}})},
        {"unknown-variable", join({problem, implicit, {{"xi2", "t"}}})},
        {"not-finite-initial", join({problem, implicit, {{"xi1", "sqrt(x-2)"}}})},
        {"overflow",
         join({problem, implicit, {{"xi1", "1e308"}, {"phi_l", "1e308"}, {"beta", "0.01"}}})},
        {"empty-formulas",
         join({problem, implicit,
               {{"eq_f", ""}, {"xi1", ""}, {"xi2", ""}, {"xi1_der1", ""}, {"xi1_der2", ""},
                {"phi_l", ""}, {"phi_r", ""}, {"solution", ""}}})},
        {"new-solution", join({problem, implicit}), {{"@solution", "x*(1-x)+0.1"}}},
        {"new-solution-unknown-variable", join({problem, implicit}), {{"@solution", "x*y"}}},
        // β = α/h: the divisor of the two-point approximation at the left end
        // is zero.
        {"cross-21-boundary-divisor-zero",
         join({problem,
               {{"alpha", "0.1"}, {"beta", "1"}, {"gamma", "0"}, {"delta", "1"},
                {"grid_n", "10"}, {"grid_k", "3"}, {"grid_tau", "0.001"},
                {"method_forward", nullptr}, {"initapprox_1", nullptr},
                {"approx_21", nullptr}}})},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

#elif defined(TARVOLEN_LAPLACEBENCH)

const char* programName() { return "laplacebench"; }

std::vector<Case> corpusCases()
{
    // u_xx + u_yy + 0.5·u_x − 0.5·u_y − u = sin(x)·y with two Dirichlet and
    // two mixed conditions on the unit square.
    const std::vector<Input> problem = {
        {"eq_bx", "0.5"},    {"eq_by", "-0.5"},  {"eq_c", "-1"},     {"eq_f", "sin(x)*y"},
        {"alphax", "0"},     {"betax", "1"},     {"phi_lx", "y"},    {"gammax", "1"},
        {"deltax", "1"},     {"phi_rx", "1+y"},  {"rightX", "1"},    {"alphay", "0"},
        {"betay", "1"},      {"phi_ly", "x"},    {"gammay", "1"},    {"deltay", "1"},
        {"phi_ry", "x+1"},   {"rightY", "1"},    {"grid_nx", "3"},   {"grid_ny", "3"},
        {"omega", "1"},      {"epsilon", "-5"},  {"solution", "x*y"},
    };
    // Laplace's equation with u = exp(x)·sin(y) on all four sides.
    const std::vector<Input> dirichlet = {
        {"eq_bx", "0"},      {"eq_by", "0"},       {"eq_c", "0"},        {"eq_f", "0"},
        {"alphax", "0"},     {"betax", "1"},       {"phi_lx", "sin(y)"}, {"gammax", "0"},
        {"deltax", "1"},     {"phi_rx", "exp(1)*sin(y)"},               {"alphay", "0"},
        {"betay", "1"},      {"phi_ly", "0"},      {"gammay", "0"},      {"deltay", "1"},
        {"phi_ry", "exp(x)*sin(1)"},               {"grid_nx", "6"},     {"grid_ny", "5"},
        {"solution", "exp(x)*sin(y)"},
    };
    // u_x and u_y given on the far sides.
    const std::vector<Input> neumann = {
        {"gammax", "1"}, {"deltax", "0"}, {"phi_rx", "y"}, {"gammay", "1"}, {"deltay", "0"},
        {"phi_ry", "x"}};
    const std::vector<Input> liebmann = {{"method_liebmann", nullptr}};
    const std::vector<Input> seidel = {{"method_seidel", nullptr}};
    return {
        {"liebmann-mixed", join({problem, liebmann})},
        {"seidel-mixed", join({problem, seidel})},
        {"seidel-mixed-relaxed", join({problem, seidel, {{"omega", "1.5"}}})},
        {"liebmann-mixed-relaxed", join({problem, liebmann, {{"omega", "0.8"}}})},
        {"liebmann-dirichlet", join({problem, dirichlet, liebmann})},
        {"seidel-dirichlet", join({problem, dirichlet, seidel})},
        {"seidel-dirichlet-relaxed", join({problem, dirichlet, seidel, {{"omega", "1.5"}}})},
        {"liebmann-neumann", join({problem, neumann, liebmann})},
        {"seidel-neumann", join({problem, neumann, seidel})},
        {"seidel-rectangle",
         join({problem, dirichlet, seidel, {{"rightX", "2"}, {"rightY", "0.5"}, {"grid_nx", "8"}}})},
        {"liebmann-coarse-accuracy", join({problem, liebmann, {{"epsilon", "-1"}}})},
        {"degenerate-x-left", join({problem, seidel, {{"alphax", "0"}, {"betax", "0"}}})},
        {"degenerate-y-right", join({problem, seidel, {{"gammay", "0"}, {"deltay", "0"}}})},
        {"malformed-source", join({problem, seidel, {{"eq_f", "sin(x)*"}}})},
        {"unknown-variable", join({problem, liebmann, {{"phi_lx", "x"}}})},
        {"not-finite-boundary", join({problem, seidel, {{"phi_ly", "sqrt(x-2)"}}})},
        {"overflow",
         join({problem, liebmann, {{"phi_lx", "1e308"}, {"betax", "0.01"}}})},
        {"iteration-limit", join({problem, liebmann, {{"eq_c", "5"}, {"grid_nx", "20"},
                                                      {"grid_ny", "20"}, {"epsilon", "-15"}}})},
        {"solution-malformed", join({problem, seidel, {{"solution", "x*y)"}}})},
        {"empty-formulas",
         join({problem, seidel,
               {{"eq_f", ""}, {"phi_lx", ""}, {"phi_rx", ""}, {"phi_ly", ""}, {"phi_ry", ""},
                {"solution", ""}}})},
        {"new-solution", join({problem, seidel}), {{"@solution", "x+y"}}},
        {"new-solution-malformed", join({problem, seidel}), {{"@solution", "x+"}}},
    };
}

#elif defined(TARVOLEN_HEAT2DBENCH)

const char* programName() { return "heat2dbench"; }

std::vector<Case> corpusCases()
{
    // u_t = u_xx + 0.5·u_yy + sin(x)·y·exp(−t) with two Dirichlet and two
    // mixed conditions on the unit square.
    const std::vector<Input> problem = {
        {"eq_a", "1"},       {"eq_b", "0.5"},     {"eq_f", "sin(x)*y*exp(-t)"},
        {"psi", "x*y"},      {"alpha1", "0"},     {"beta1", "1"},      {"phi1", "0"},
        {"alpha2", "1"},     {"beta2", "1"},      {"phi2", "2*y+t"},   {"rightX", "1"},
        {"alpha3", "0"},     {"beta3", "1"},      {"phi3", "x*t"},     {"alpha4", "1"},
        {"beta4", "1"},      {"phi4", "2*x-t"},   {"rightY", "1"},     {"grid_nx", "3"},
        {"grid_ny", "3"},    {"grid_K", "4"},     {"grid_tau", "0.01"},
        {"solution", "x*y*exp(-t)"},
    };
    // u = exp(−2π²t)·sin(πx)·sin(πy), zero on the sides.
    const std::vector<Input> dirichlet = {
        {"eq_b", "1"},       {"eq_f", "0"},       {"psi", "sin(pi*x)*sin(pi*y)"},
        {"alpha1", "0"},     {"beta1", "1"},      {"phi1", "0"},       {"alpha2", "0"},
        {"beta2", "1"},      {"phi2", "0"},       {"alpha3", "0"},     {"beta3", "1"},
        {"phi3", "0"},       {"alpha4", "0"},     {"beta4", "1"},      {"phi4", "0"},
        {"grid_nx", "6"},    {"grid_ny", "5"},    {"grid_K", "10"},    {"grid_tau", "0.005"},
        {"solution", "exp(-2*pi^2*t)*sin(pi*x)*sin(pi*y)"},
    };
    // Fluxes given on the sides x = 0 and y = 0.
    const std::vector<Input> neumann = {
        {"alpha1", "1"}, {"beta1", "0"}, {"phi1", "y"}, {"alpha3", "1"}, {"beta3", "0"},
        {"phi3", "x"}};
    const std::vector<Input> directions = {{"method_alternative_directions", nullptr}};
    const std::vector<Input> fractional = {{"method_fractional_steps", nullptr}};
    return {
        {"directions-mixed", join({problem, directions})},
        {"fractional-mixed", join({problem, fractional})},
        {"directions-dirichlet", join({problem, dirichlet, directions})},
        {"fractional-dirichlet", join({problem, dirichlet, fractional})},
        {"directions-neumann", join({problem, neumann, directions})},
        {"fractional-neumann", join({problem, neumann, fractional})},
        {"directions-rectangle",
         join({problem, directions, {{"rightX", "2"}, {"rightY", "0.5"}, {"grid_nx", "5"}}})},
        {"fractional-anisotropic", join({problem, fractional, {{"eq_a", "0.1"}, {"eq_b", "2"}}})},
        {"directions-degenerate-side1", join({problem, directions, {{"alpha1", "0"}, {"beta1", "0"}}})},
        {"fractional-degenerate-side4", join({problem, fractional, {{"alpha4", "0"}, {"beta4", "0"}}})},
        {"malformed-initial", join({problem, directions, {{"psi", "x*y+"}}})},
        {"unknown-variable", join({problem, fractional, {{"phi2", "x"}}})},
        {"not-finite-boundary", join({problem, directions, {{"phi3", "sqrt(t-1)"}}})},
        {"overflow",
         join({problem, directions, {{"psi", "1e308"}, {"phi1", "1e308"}, {"beta1", "0.01"}}})},
        {"solution-malformed", join({problem, fractional, {{"solution", "x*"}}})},
        {"empty-formulas",
         join({problem, directions,
               {{"eq_f", ""}, {"psi", ""}, {"phi1", ""}, {"phi2", ""}, {"phi3", ""}, {"phi4", ""},
                {"solution", ""}}})},
        {"new-solution", join({problem, directions}), {{"@solution", "x*y"}}},
        {"new-solution-malformed", join({problem, directions}), {{"@solution", "x*y)"}}},
    };
}

#endif

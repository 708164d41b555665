#include "integration.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

double integrate(QuadratureRule rule, FunctionOfX& f, double x1, double x2, double h,
                 std::ostream& trace)
{
    using Rule = QuadratureRule;
    switch (rule) {
    case Rule::Rectangles:
        trace << "Integration with rectangles method..." << std::endl;
        break;
    case Rule::Trapezoids:
        trace << "Integration with trapezoidal method..." << std::endl;
        break;
    case Rule::Simpson:
        trace << "Integration with Simpson method..." << std::endl;
        break;
    }
    trace << "x1 = " << x1 << "   x2 = " << x2 << "   h = " << h << std::endl;

    const double g = x1 > x2 ? -h : h;
    const int parts = static_cast<int>((x2 - x1) / g + 0.999999);
    double total = 0;
    for (int k = 1; k <= parts; ++k) {
        const double left = x1 + g * (k - 1);
        const double end = x1 + g * k;
        const double right = g > 0 ? std::min(end, x2) : std::max(end, x2);
        double part;  // what goes into the total
        double shown;  // the part's own value
        if (rule == Rule::Rectangles) {
            part = f((left + right) / 2) * (right - left);
            shown = part;
        } else if (rule == Rule::Trapezoids) {
            const double fl = f(left);
            const double fr = f(right);
            part = (fl + fr) * (right - left) / 2;
            shown = part;
        } else {
            // The parts are summed without the factor 1/6; the total is
            // divided by 6 once.
            const double fl = f(left);
            const double fm = f((left + right) / 2);
            const double fr = f(right);
            part = (fl + 4 * fm + fr) * (right - left);
            shown = part / 6;
        }
        // Standard error writes every insertion at once: the line is put
        // together first and written in one piece.
        std::ostringstream line;
        line << "Part: " << k << "   x_left = " << left << "   x_right = " << right
             << "   Result: " << shown << '\n';
        trace << line.str() << std::flush;
        total += part;
    }
    if (rule == Rule::Simpson)
        total /= 6;
    trace << "Total: " << total << std::endl;
    trace << std::endl;
    return total;
}


double integrateRectangles(FunctionOfX& f, double x1, double x2, double h)
{
    return integrate(QuadratureRule::Rectangles, f, x1, x2, h, std::cerr);
}

double integrateTrapezoids(FunctionOfX& f, double x1, double x2, double h)
{
    return integrate(QuadratureRule::Trapezoids, f, x1, x2, h, std::cerr);
}

double integrateSimpson(FunctionOfX& f, double x1, double x2, double h)
{
    return integrate(QuadratureRule::Simpson, f, x1, x2, h, std::cerr);
}

double rungeRomberg(double f1, double f2, double h1, double h2, int p)
{
    const double k = h1 / h2;
    if (std::fabs(k - 1) < 1e-8)
        return std::numeric_limits<double>::quiet_NaN();
    double kp;
    if (p == 2)
        kp = k * k;
    else if (p == 4)
        kp = (k * k) * (k * k);
    else
        kp = std::pow(k, p);
    return (f1 - f2) / (kp - 1);
}

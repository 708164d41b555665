#include "cubic_spline.h"

#include <iostream>

#include "numerics/linalg.h"
#include "errors/older_errors.h"
#include "polynomial.h"

CubicSpline::CubicSpline(const Points& nodes) : points(nodes)
{
    const std::size_t n = points.size() - 1;
    const auto x = [this](std::size_t i) { return points[i].x; };
    const auto y = [this](std::size_t i) { return points[i].y; };

    std::vector<double> h(n + 1);  // h[k] = x_k - x_{k-1}, k = 1 ... n
    for (std::size_t k = 1; k <= n; ++k) {
        h[k] = x(k) - x(k - 1);
        std::cerr << "h[" << k << "] = " << h[k] << std::endl;
    }
    std::cerr << std::endl;

    // Row r belongs to c_{r+1}.
    const std::size_t m = n - 1;
    Matrix system(m);
    Vector right(m);
    for (std::size_t r = 0; r < m; ++r) {
        system[r][r] = 2 * (h[r + 1] + h[r + 2]);
        if (r + 1 < m) {
            system[r][r + 1] = h[r + 2];
            system[r + 1][r] = h[r + 2];
        }
        right[r] = 3 * ((y(r + 2) - y(r + 1)) / h[r + 2] - (y(r + 1) - y(r)) / h[r + 1]);
    }
    std::cerr << "Matrix:" << std::endl;
    for (const Vector& row : system) {
        for (double v : row)
            std::cerr << v << ' ';
        std::cerr << std::endl;
    }
    std::cerr << "Right part:" << std::endl;
    for (double v : right)
        std::cerr << v << ' ';
    std::cerr << std::endl;
    std::cerr << std::endl;

    const Vector inner = solveTridiagonalMatrix(system, right);
    c.push_back(0);
    c.insert(c.end(), inner.begin(), inner.end());
    c.push_back(0);

    for (std::size_t i = 0; i < n; ++i) {
        a.push_back(y(i));
        std::cerr << "a[" << i + 1 << "] = " << a[i] << std::endl;
    }
    std::cerr << std::endl;
    for (std::size_t i = 0; i < n; ++i) {
        // The factor is the double nearest to 1/3, not a division by 3.
        b.push_back((y(i + 1) - y(i)) / h[i + 1] -
                    h[i + 1] * 0.3333333333333333 * (2 * c[i] + c[i + 1]));
        std::cerr << "b[" << i + 1 << "] = " << b[i] << std::endl;
    }
    std::cerr << std::endl;
    for (std::size_t i = 0; i < n; ++i)
        std::cerr << "c[" << i + 1 << "] = " << c[i] << std::endl;
    std::cerr << std::endl;
    for (std::size_t i = 0; i < n; ++i) {
        d.push_back((c[i + 1] - c[i]) / (3 * h[i + 1]));
        std::cerr << "d[" << i + 1 << "] = " << d[i] << std::endl;
    }
    std::cerr << std::endl;
}

double CubicSpline::value(double x) const
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (points[i].x - 1e-7 <= x && x <= points[i + 1].x + 1e-7) {
            const double t = x - points[i].x;
            return b[i] * t + a[i] + c[i] * t * t + d[i] * t * t * t;
        }
    }
    throw SplineUndefinedException(x);
}

std::string CubicSpline::text() const
{
    std::string all;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The interval's cubic expanded in powers of x through s = x - x_i.
        const Polynomial s{-points[i].x, 1.0};
        const Polynomial cubic = multiply(multiply(multiply(Polynomial{d[i]}, s), s), s);
        const Polynomial square = multiply(multiply(Polynomial{c[i]}, s), s);
        const Polynomial linear = multiply(Polynomial{b[i]}, s);
        const Polynomial expanded = add(add(add(Polynomial{a[i]}, linear), square), cubic);
        if (i > 0)
            all += "; ";
        all += "S[" + std::to_string(i + 1) + "]=" + ::text(expanded);
    }
    return all;
}

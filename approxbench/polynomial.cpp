#include "polynomial.h"

#include <algorithm>
#include <cmath>

#include "text_form.h"

Polynomial add(const Polynomial& p, const Polynomial& q)
{
    Polynomial sum(std::max(p.size(), q.size()));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        if (i < p.size())
            sum[i] += p[i];
        if (i < q.size())
            sum[i] += q[i];
    }
    return sum;
}

Polynomial multiply(const Polynomial& p, const Polynomial& q)
{
    if (p.size() == 0 || q.size() == 0)
        return Polynomial();
    Polynomial product(p.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            product[i + j] += p[i] * q[j];
    return product;
}

Polynomial derivative(const Polynomial& p)
{
    if (p.size() < 2)
        return Polynomial();
    Polynomial d(p.size() - 1);
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<double>(i + 1) * p[i + 1];
    return d;
}

double value(const Polynomial& p, double x)
{
    double sum = 0;
    double power = 1;
    for (std::size_t i = 0; i < p.size(); ++i) {
        sum += p[i] * power;
        power *= x;
    }
    return sum;
}

std::string text(const Polynomial& p)
{
    TextForm out;
    bool first = true;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (std::fabs(p[i]) < 1e-8)
            continue;
        out.term(p[i], !first);
        if (i > 0)
            out.power(i);
        first = false;
    }
    return first ? std::string("0") : out.str();
}

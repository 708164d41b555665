#include "number_format.h"

#include <charconv>

namespace detail {
const double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}

char* formatLg(char* buf, double v)
{
    // std::to_chars with the general format and a precision is specified as
    // printf's %.6g in the C locale, which is what %lg writes.
    return std::to_chars(buf, buf + kLgBufferSize, v, std::chars_format::general, 6).ptr;
}

std::string formatLg(double v)
{
    char buf[kLgBufferSize];
    return std::string(buf, formatLg(buf, v));
}

double roundToSixDigitsByText(double v)
{
    if (!std::isfinite(v))
        return v;
    char buf[kLgBufferSize];
    char* end = formatLg(buf, v);
    double r = 0;
    std::from_chars(buf, end, r);
    return r;
}

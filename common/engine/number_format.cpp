#include "engine/number_format.h"

#include <charconv>

namespace detail {
const double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}

char* formatLg(char* buf, double v)
{
    // The logs write hundreds of thousands of numbers per calculation: the
    // six digits come from the same scaling as roundToSixDigits, and only
    // where that cannot decide does std::to_chars, specified as printf's
    // %.6g in the C locale, write the text.
    double scaled;
    int p;
    if (!detail::scaleToSixDigits(std::fabs(v), scaled, p))
        return std::to_chars(buf, buf + kLgBufferSize, v, std::chars_format::general, 6).ptr;
    long n = static_cast<long>(scaled);
    if (n == 1000000) {
        n = 100000;
        ++p;
    }
    char d[6];
    for (int k = 5; k >= 0; --k, n /= 10)
        d[k] = static_cast<char>('0' + n % 10);
    int significant = 6;  // trailing zeros are dropped
    while (significant > 1 && d[significant - 1] == '0')
        --significant;

    const int exponent = p + 5;  // of the first digit
    char* out = buf;
    if (v < 0)
        *out++ = '-';
    if (exponent >= 0 && exponent < 6) {
        for (int k = 0; k <= exponent; ++k)
            *out++ = d[k];
        if (significant > exponent + 1) {
            *out++ = '.';
            for (int k = exponent + 1; k < significant; ++k)
                *out++ = d[k];
        }
    } else if (exponent < 0 && exponent >= -4) {
        *out++ = '0';
        *out++ = '.';
        for (int k = 0; k < -exponent - 1; ++k)
            *out++ = '0';
        for (int k = 0; k < significant; ++k)
            *out++ = d[k];
    } else {
        *out++ = d[0];
        if (significant > 1) {
            *out++ = '.';
            for (int k = 1; k < significant; ++k)
                *out++ = d[k];
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;  // below 100 in this range
        *out++ = static_cast<char>('0' + e / 10);
        *out++ = static_cast<char>('0' + e % 10);
    }
    return out;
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

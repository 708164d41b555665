#include "engine/number_format.h"

#include <charconv>
#include <cstring>

namespace detail {
const double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}

namespace {

// "00" … "99": the digits come out two at a time.
struct DigitPairs {
    char text[200];
};
constexpr DigitPairs makeDigitPairs()
{
    DigitPairs t{};
    for (int n = 0; n < 100; ++n) {
        t.text[2 * n] = static_cast<char>('0' + n / 10);
        t.text[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return t;
}
constexpr DigitPairs kDigitPairs = makeDigitPairs();

void putPair(char* out, unsigned n) { std::memcpy(out, kDigitPairs.text + 2 * n, 2); }

}  // namespace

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
    unsigned n = static_cast<unsigned>(scaled);
    if (n == 1000000) {
        n = 100000;
        ++p;
    }
    // The six digits, padded with zeros, so that whole words can be copied;
    // trailing zeros are dropped from the significant ones.
    char d[16] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    const unsigned high = n / 10000;
    const unsigned rest = n % 10000;
    const unsigned middle = rest / 100;
    const unsigned low = rest % 100;
    putPair(d, high);
    putPair(d + 2, middle);
    putPair(d + 4, low);
    int significant;
    if (low != 0)
        significant = low % 10 != 0 ? 6 : 5;
    else if (middle != 0)
        significant = middle % 10 != 0 ? 4 : 3;
    else
        significant = high % 10 != 0 ? 2 : 1;

    // Every copy below stays within the first 16 bytes after the sign.
    const int exponent = p + 5;  // of the first digit
    char* out = buf;
    if (v < 0)
        *out++ = '-';
    if (exponent >= 0 && exponent < 6) {
        const int whole = exponent + 1;
        std::memcpy(out, d, 8);
        if (significant > whole) {
            out[whole] = '.';
            std::memcpy(out + whole + 1, d + whole, 8);
            return out + significant + 1;
        }
        return out + whole;
    }
    if (exponent < 0 && exponent >= -4) {
        std::memcpy(out, "0.000000", 8);
        out += 1 - exponent;  // "0." and the zeros after the point
        std::memcpy(out, d, 8);
        return out + significant;
    }
    out[0] = d[0];
    out[1] = '.';
    std::memcpy(out + 2, d + 1, 8);
    out += significant > 1 ? significant + 1 : 1;
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int e = exponent < 0 ? -exponent : exponent;  // below 100 in this range
    putPair(out, static_cast<unsigned>(e));
    return out + 2;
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

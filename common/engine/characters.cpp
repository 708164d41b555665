#include "engine/characters.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

bool isIdentifier(const std::string& w)
{
    if (w.empty() || !isLetter(static_cast<unsigned char>(w[0])))
        return false;
    for (unsigned char c : w)
        if (!isLetter(c) && !isDigit(c))
            return false;
    return true;
}

bool readNumber(const std::string& text, std::size_t& pos, bool allowSign, double& value)
{
    const std::size_t start = pos;
    std::size_t i = pos;
    const std::size_t n = text.size();
    if (allowSign && i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissaDigits = false;
    bool point = false;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (isDigit(c)) {
            mantissaDigits = true;
            ++i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    bool exponentDigits = true;
    if (mantissaDigits && i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        exponentDigits = false;
        while (i < n && isDigit(static_cast<unsigned char>(text[i]))) {
            exponentDigits = true;
            ++i;
        }
    }
    pos = i;
    if (!mantissaDigits || !exponentDigits)
        return false;
    // from_chars takes neither a leading "+" nor a bare trailing "."
    std::size_t from = start;
    if (text[from] == '+')
        ++from;
    const char* first = text.data() + from;
    const char* last = text.data() + i;
    double v = 0;
    auto result = std::from_chars(first, last, v, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as the nearest tiny value, overflow fails, as a
        // stream does it.
        std::string copy(first, last);
        v = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(v))
            return false;
    } else if (result.ec != std::errc() || result.ptr != last) {
        // "1." and "1.e5": from_chars stops before a point without digits.
        std::string copy(first, last);
        char* end = nullptr;
        v = std::strtod(copy.c_str(), &end);
        if (end != copy.c_str() + copy.size() || std::isinf(v))
            return false;
    }
    value = v;
    return true;
}

}  // namespace engine

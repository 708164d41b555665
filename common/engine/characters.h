#pragma once

// What the formula texts and the binding texts are made of: the character
// classes, names, and the number rule both read numbers by.

#include <cstddef>
#include <string>

namespace engine {

inline bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isOperatorChar(unsigned char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}
inline bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isDelimiter(unsigned char c)
{
    return isOperatorChar(c) || c == '(' || c == ')' || isSpace(c);
}
// White space between the items of a binding text, as a stream skips it.
inline bool isStreamSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A letter, then letters and digits.
bool isIdentifier(const std::string& w);

// Reads a number from text[pos] on as a C++ stream reads a double: an optional
// sign (when allowed), digits, at most one ".", an exponent marker after at
// least one digit with at most one sign right behind it, and its digits.
// Returns false when the characters taken do not form a number or the value
// overflows; on success pos is just past the number.
bool readNumber(const std::string& text, std::size_t& pos, bool allowSign, double& value);

}  // namespace engine

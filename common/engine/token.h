#pragma once

// The tokens of a formula: the tokenizer gives them with their kind, the
// syntax check settles which operators are unary, and the postfix program
// is a list of them.

#include <string>

enum TokenType {
    undefined = 0,
    parenthesis = 1,
    undefined_operator = 2,
    binary_operator = 3,
    unary_operator = 4,
    variable = 5,
    number = 6,
    function = 7,
};

#include <cstddef>

struct Token {
    std::string text;
    TokenType type;
    std::size_t at;  // byte offset in the formula, for the place of a format error
};

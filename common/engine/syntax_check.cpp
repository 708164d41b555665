#include "engine/syntax_check.h"

#include "errors/expression_errors.h"

namespace engine {

void checkSyntax(const std::vector<Token>& list)
{
    // allowed[A][B]: may a token of kind B follow one of kind A?
    static const bool allowed[8][8] = {
        /* undefined          */ {0, 0, 0, 0, 0, 0, 0, 0},
        /* parenthesis        */ {0, 1, 1, 1, 1, 1, 1, 1},
        /* undefined_operator */ {0, 1, 0, 0, 0, 1, 1, 1},
        /* binary_operator    */ {0, 1, 0, 0, 0, 1, 1, 1},
        /* unary_operator     */ {0, 1, 0, 0, 0, 1, 1, 1},
        /* variable           */ {0, 1, 1, 1, 0, 0, 0, 0},
        /* number             */ {0, 1, 1, 1, 0, 0, 0, 0},
        /* function           */ {0, 1, 0, 0, 0, 0, 0, 0},
    };
    auto isOperator = [](const Token& t) {
        return t.type == undefined_operator || t.type == binary_operator ||
               t.type == unary_operator;
    };
    auto isOpen = [](const Token& t) { return t.type == parenthesis && t.text == "("; };
    auto isClose = [](const Token& t) { return t.type == parenthesis && t.text == ")"; };

    if (list.empty())
        throw ExpressionWrongFormat(std::string(), 0);
    long depth = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Token& b = list[k];
        if (k > 0) {
            const Token& a = list[k - 1];
            if (!allowed[a.type][b.type])
                throw ExpressionWrongFormat(b.text, b.at);
            if (a.type == function && !isOpen(b))
                throw ExpressionWrongFormat(b.text, b.at);
            if (isOpen(a) && isClose(b))
                throw ExpressionWrongFormat(b.text, b.at);
            if (isOperator(a) && isClose(b))
                throw ExpressionWrongFormat(b.text, b.at);
            if (isClose(a) && !isOperator(b) && !isClose(b))
                throw ExpressionWrongFormat(b.text, b.at);
            if (isOpen(b) && a.type != function && !isOperator(a) && !isOpen(a))
                throw ExpressionWrongFormat(b.text, b.at);
        }
        if (isOpen(b))
            ++depth;
        else if (isClose(b) && --depth < 0)
            throw ExpressionWrongFormat(b.text, b.at);
    }
    const Token& last = list.back();
    if (last.type == function || isOperator(last) || depth != 0)
        throw ExpressionWrongFormat(std::string(), last.at + last.text.size());
}

void resolveOperators(std::vector<Token>& list)
{
    if (list.front().type == undefined_operator)
        list.front().type = unary_operator;
    for (std::size_t k = list.size() - 1; k >= 1; --k) {
        Token& t = list[k];
        if (t.type != undefined_operator)
            continue;
        const Token& p = list[k - 1];
        if (p.type == undefined_operator || p.type == function)
            throw ExpressionWrongFormat(t.text, t.at);
        t.type = (p.type == parenthesis && p.text == "(") ? unary_operator : binary_operator;
    }
}

}  // namespace engine

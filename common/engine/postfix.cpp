#include "engine/postfix.h"

#include "engine/characters.h"
#include "errors/expression_errors.h"

namespace engine {

namespace {
bool isOperatorText(const std::string& text)
{
    return text.size() == 1 && isOperatorChar(static_cast<unsigned char>(text[0]));
}
}  // namespace

std::vector<Token> toPostfix(std::vector<Token> list)
{
    auto priority = [](const Token& t) {
        if (t.type == parenthesis)
            return 0;
        if (t.type == function)
            return 5;
        if (t.type == unary_operator)
            return 3;
        switch (t.text[0]) {
        case '+':
        case '-':
            return 1;
        case '*':
        case '/':
            return 2;
        default:
            return 4;  // "^"
        }
    };
    std::vector<Token> operators;
    std::vector<Token> tokens;
    tokens.reserve(list.size());
    for (Token& t : list) {
        switch (t.type) {
        case number:
        case variable:
            tokens.push_back(std::move(t));
            break;
        case parenthesis:
            if (t.text == "(") {
                operators.push_back(std::move(t));
            } else {
                while (!operators.empty() && !(operators.back().type == parenthesis)) {
                    tokens.push_back(std::move(operators.back()));
                    operators.pop_back();
                }
                if (operators.empty())
                    throw ExpressionWrongFormat();
                operators.pop_back();
            }
            break;
        case binary_operator: {
            if (!isOperatorText(t.text))
                throw ExpressionWrongFormat();
            const int own = priority(t);
            const bool right = t.text == "^";
            while (!operators.empty() &&
                   (right ? priority(operators.back()) > own : priority(operators.back()) >= own)) {
                tokens.push_back(std::move(operators.back()));
                operators.pop_back();
            }
            operators.push_back(std::move(t));
            break;
        }
        case unary_operator:
            if (!isOperatorText(t.text))
                throw ExpressionWrongFormat();
            while (!operators.empty() && priority(operators.back()) > 3) {
                tokens.push_back(std::move(operators.back()));
                operators.pop_back();
            }
            operators.push_back(std::move(t));
            break;
        case function:
            operators.push_back(std::move(t));
            break;
        default:
            throw ExpressionWrongFormat();
        }
    }
    while (!operators.empty()) {
        tokens.push_back(std::move(operators.back()));
        operators.pop_back();
    }
    return tokens;
}

}  // namespace engine

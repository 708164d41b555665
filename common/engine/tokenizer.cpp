#include "engine/tokenizer.h"

#include "engine/characters.h"
#include "engine/number_format.h"
#include "engine/operations.h"
#include "errors/expression_errors.h"

namespace engine {

bool isFunctionName(const std::string& word)
{
    for (const char* name : kFunctionNames)
        if (word == name)
            return true;
    return false;
}

std::vector<Token> tokenize(const std::string& formula)
{
    std::vector<Token> list;
    std::string word;
    auto flushWord = [&] {
        if (word.empty())
            return;
        if (isFunctionName(word))
            list.push_back({word, function});
        else if (isIdentifier(word))
            list.push_back({word, variable});
        else
            throw ExpressionWrongFormat();
        word.clear();
    };
    std::size_t i = 0;
    const std::size_t n = formula.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(formula[i]);
        if (isDelimiter(c)) {
            flushWord();
            if (isOperatorChar(c))
                list.push_back({std::string(1, static_cast<char>(c)), undefined_operator});
            else if (c == '(' || c == ')')
                list.push_back({std::string(1, static_cast<char>(c)), parenthesis});
            ++i;
        } else if (isDigit(c) && word.empty()) {
            double v = 0;
            if (!readNumber(formula, i, false, v))
                throw ExpressionWrongFormat();
            list.push_back({formatLg(v), number});
        } else {
            word.push_back(static_cast<char>(c));
            ++i;
        }
    }
    flushWord();
    return list;
}

}  // namespace engine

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
    std::size_t i = 0;
    auto flushWord = [&] {
        if (word.empty())
            return;
        const std::size_t at = i - word.size();
        if (isFunctionName(word))
            list.push_back({word, function, at});
        else if (isIdentifier(word))
            list.push_back({word, variable, at});
        else
            throw ExpressionWrongFormat(word, at);
        word.clear();
    };
    const std::size_t n = formula.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(formula[i]);
        if (isDelimiter(c)) {
            flushWord();
            if (isOperatorChar(c))
                list.push_back({std::string(1, static_cast<char>(c)), undefined_operator, i});
            else if (c == '(' || c == ')')
                list.push_back({std::string(1, static_cast<char>(c)), parenthesis, i});
            ++i;
        } else if (isDigit(c) && word.empty()) {
            double v = 0;
            const std::size_t at = i;
            if (!readNumber(formula, i, false, v))
                throw ExpressionWrongFormat(formula.substr(at, i > at ? i - at : 1), at);
            list.push_back({formatLg(v), number, at});
        } else {
            word.push_back(static_cast<char>(c));
            ++i;
        }
    }
    flushWord();
    return list;
}

}  // namespace engine

#pragma once

// The first stage: a formula text cut into tokens. Number literals are read
// by the number rule and kept as their "%lg" text, so that they take part
// rounded to six significant digits; an operator's kind is left undecided.

#include <string>
#include <vector>

#include "engine/token.h"

namespace engine {

// Throws ExpressionWrongFormat for a word that is neither a function nor a
// name, and for a malformed number.
std::vector<Token> tokenize(const std::string& formula);

bool isFunctionName(const std::string& word);

}  // namespace engine

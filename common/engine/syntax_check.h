#pragma once

// The second stage: which token may follow which, balanced parentheses, and
// for every operator whether it is unary or binary.

#include <vector>

#include "engine/token.h"

namespace engine {

// Throws ExpressionWrongFormat for a list that is no formula.
void checkSyntax(const std::vector<Token>& list);

// Gives every undecided operator its kind: unary at the start and after "(",
// binary elsewhere. Expects a list that passed checkSyntax.
void resolveOperators(std::vector<Token>& list);

}  // namespace engine

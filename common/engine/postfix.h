#pragma once

// The third stage: the checked token list in postfix order (operators after
// their operands, by priority, "^" to the right), ready to be translated.

#include <vector>

#include "engine/token.h"

namespace engine {

std::vector<Token> toPostfix(std::vector<Token> list);

}  // namespace engine

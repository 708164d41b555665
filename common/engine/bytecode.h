#pragma once

// The fourth stage: the postfix tokens translated into instructions, number
// texts read once, variables turned into slots. A program that cannot run
// (an operator short of operands, a unary "*") still translates: failAt
// marks where a token-by-token evaluation would stop.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/operations.h"
#include "engine/token.h"

namespace engine {

struct Bytecode {
    std::vector<Instruction> code;
    std::size_t failAt = SIZE_MAX;  // the first instruction that cannot run
    std::size_t maxDepth = 0;       // the deepest the stack gets
};

// slotFor gives the slot of a variable's name, a new one for a name met
// for the first time.
Bytecode translate(const std::vector<Token>& postfix,
                   const std::function<int(const std::string&)>& slotFor);

}  // namespace engine

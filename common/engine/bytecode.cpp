#include "engine/bytecode.h"

#include <algorithm>

#include "engine/characters.h"

namespace engine {

Bytecode translate(const std::vector<Token>& postfix,
                   const std::function<int(const std::string&)>& slotFor)
{
    Bytecode out;
    std::vector<Instruction>& code = out.code;
    code.reserve(postfix.size());
    std::size_t depth = 0;
    auto fail = [&] {
        if (out.failAt == SIZE_MAX)
            out.failAt = code.size();
    };
    for (const Token& t : postfix) {
        Instruction ins{Op::Constant, -1, 0.0};
        switch (t.type) {
        case number: {
            // The literal takes part as its canonical text reads back.
            std::size_t pos = 0;
            readNumber(t.text, pos, true, ins.value);
            ++depth;
            break;
        }
        case variable:
            ins.op = Op::Load;
            ins.slot = slotFor(t.text);
            ++depth;
            break;
        case function: {
            std::size_t k = 0;
            while (t.text != kFunctionNames[k])
                ++k;
            ins.op = functionOp(k);
            if (depth < 1)
                fail();
            break;
        }
        case unary_operator:
            ins.op = t.text == "-" ? Op::Negate : t.text == "+" ? Op::Identity : Op::BadUnary;
            if (depth < 1 || ins.op == Op::BadUnary)
                fail();
            break;
        case binary_operator:
            switch (t.text[0]) {
            case '+': ins.op = Op::Add; break;
            case '-': ins.op = Op::Subtract; break;
            case '*': ins.op = Op::Multiply; break;
            case '/': ins.op = Op::Divide; break;
            default: ins.op = Op::Power; break;
            }
            if (depth < 2)
                fail();
            else
                --depth;
            break;
        default:
            fail();
            break;
        }
        out.maxDepth = std::max(out.maxDepth, depth);
        code.push_back(ins);
    }
    if (depth != 1)
        fail();
    return out;
}

}  // namespace engine

#include "engine/expression.h"

#include <algorithm>
#include <unordered_map>

#include "engine/bytecode.h"
#include "engine/characters.h"
#include "engine/optimizer.h"
#include "engine/postfix.h"
#include "engine/syntax_check.h"
#include "engine/tokenizer.h"

using namespace engine;

const std::set<std::string>& Expression::functionNames()
{
    static const std::set<std::string> names(std::begin(kFunctionNames), std::end(kFunctionNames));
    return names;
}

const std::set<std::string>& Expression::operatorCharacters()
{
    static const std::set<std::string> chars = {"+", "-", "*", "/", "^"};
    return chars;
}

Expression::Expression(const std::string& formula) { compile(formula); }

Expression::Expression(const std::string& formula, const std::string& constants)
{
    compile(formula);
    setVariables(constants);
}

void Expression::compile(const std::string& formula)
{
    variables["pi"] = kPi;
    std::vector<Token> list = tokenize(formula);
    checkSyntax(list);
    resolveOperators(list);
    tokens = toPostfix(std::move(list));
    // A formula may use many thousands of different names: each finds its
    // slot without a search through all the others.
    std::unordered_map<std::string, int> slotByName;
    Bytecode bytecode = translate(tokens, [&](const std::string& name) {
        const auto [slot, added] = slotByName.emplace(name, static_cast<int>(slotTable.size()));
        if (added) {
            slotTable.push_back({name, false, false});
            values.push_back(0.0);
            argumentBits.push_back(0);
            auto known = variables.find(name);
            if (known != variables.end()) {
                slotTable.back().bound = true;
                values.back() = known->second;
                variables.erase(known);
            }
        }
        return slot->second;
    });
    code = std::move(bytecode.code);
    failAt = bytecode.failAt;
    stack.assign(bytecode.maxDepth + 2, 0.0);
    prepared = running = false;
}

int Expression::slotOf(const std::string& name) const
{
    for (std::size_t s = 0; s < slotTable.size(); ++s)
        if (slotTable[s].name == name)
            return static_cast<int>(s);
    return -1;
}

void Expression::markArgument(int slot)
{
    const std::size_t k = static_cast<std::size_t>(slot);
    if (argumentBits[k] == 0) {
        std::size_t count = 0;
        for (std::uint64_t b : argumentBits)
            count += b != 0;
        argumentBits[k] = std::uint64_t{1} << std::min<std::size_t>(count, 63);
        slotTable[k].argument = true;
    }
    prepared = running = false;
}

bool Expression::hasValue(const std::string& name) const
{
    const int s = slotOf(name);
    return s >= 0 ? slotTable[static_cast<std::size_t>(s)].bound : variables.count(name) > 0;
}

double Expression::value(const std::string& name) const
{
    const int s = slotOf(name);
    if (s >= 0)
        return values[static_cast<std::size_t>(s)];
    auto it = variables.find(name);
    return it == variables.end() ? 0.0 : it->second;
}

void Expression::store(const std::string& name, double v)
{
    const int s = slotOf(name);
    if (s >= 0)
        bindSlot(s, v);
    else
        variables[name] = v;
}

void Expression::setVariables(const std::string& binding)
{
    // Items are separated by white space: a name, "=", a number. The number
    // is read by the number rule and may begin with a sign or a point; what
    // follows it right away starts the next item, as with stream extraction.
    const std::size_t n = binding.size();
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < n && isStreamSpace(static_cast<unsigned char>(binding[i])))
            ++i;
    };
    auto readItem = [&] {
        skipSpace();
        const std::size_t from = i;
        while (i < n && !isStreamSpace(static_cast<unsigned char>(binding[i])))
            ++i;
        return binding.substr(from, i - from);
    };
    for (;;) {
        std::string name = readItem();
        if (name.empty())
            return;
        const std::string middle = readItem();
        skipSpace();
        double v = 0;
        const bool haveNumber = i < n && readNumber(binding, i, true, v);
        if (!isIdentifier(name) || !haveNumber || middle != "=")
            throw ExpressionWrongFormat();
        store(name, v);
    }
}

double Expression::calc(const std::string& binding)
{
    setVariables(binding);
    return evaluate();
}

void Expression::prepare()
{
    prepared = true;
    ownRoutine = false;
    changed = ~std::uint64_t{0};
    ready = failAt == SIZE_MAX;
    for (const Slot& s : slotTable)
        ready = ready && s.bound;
    if (!ready)
        return;
    folded = optimize(code, argumentBits, values, memories.subexpressions ? &memory.cache : nullptr,
                      memories.functions ? &memory.functions : nullptr);
    if (!memories.subexpressions)
        memory.cache.clear();
    if (!memories.functions)
        memory.functions.clear();
    rows.clear();
    lines.reserve(stack.size());
    routine = memories.fastPaths ? fastRunner(folded, argumentBits, memory.fast) : nullptr;
    ownRoutine = routine != nullptr;
    if (!ownRoutine)
        routine = generalRunner();
    running = true;
}

bool Expression::evaluateAlong(int slot, const double* row, std::size_t count, double* out)
{
    if (!running || count == 0 || count > kRowWidth)
        return false;
    const std::size_t k = static_cast<std::size_t>(slot);
    const bool finite = lines.run(folded.data(), values.data(), slot, argumentBits[k], row, count,
                                  changed, memory, rows, out);
    // Every Keep stored the last point's value: the expression stands as
    // after evaluating that point. A routine of its own keeps its terms
    // itself, so it takes every argument as new.
    values[k] = row[count - 1];
    result = out[count - 1];
    changed = finite && !ownRoutine ? 0 : ~std::uint64_t{0};
    return finite;
}

void Expression::useMemories(const Memories& m)
{
    memories = m;
    memory.squares.setEnabled(m.squares);
    prepared = running = false;
}

Expression::Savings Expression::savings() const
{
    return {memory.cache.instructionsSkipped(), memory.squares.powCalls(),
            memory.squares.powCallsSaved(), memory.functions.functionCalls(),
            memory.functions.functionCallsSaved()};
}

void Expression::dropUselessKeeps() { engine::dropUselessKeeps(folded, memory.cache); }

void Expression::throwBadResult() const
{
    std::vector<std::pair<std::uint64_t, std::size_t>> declared;
    for (std::size_t k = 0; k < slotTable.size(); ++k)
        if (argumentBits[k] != 0 && slotTable[k].bound)
            declared.emplace_back(argumentBits[k], k);
    std::sort(declared.begin(), declared.end());
    ArgumentsFault::Arguments arguments;
    for (const auto& d : declared)
        arguments.emplace_back(slotTable[d.second].name, values[d.second]);
    ExpressionBadResult e;
    e.setArguments(std::move(arguments));
    throw e;
}

double Expression::evaluateSlowly()
{
    if (!prepared)
        prepare();
    if (!ready)
        return evaluateChecked();
    return finish(runProgram());
}

double Expression::evaluateChecked()
{
    // Reproduces where a token-by-token evaluation fails first: a variable
    // without a value, or the first instruction that cannot run.
    const std::size_t end = std::min(failAt, code.size());
    for (std::size_t k = 0; k < end; ++k)
        if (code[k].op == Op::Load && !slotTable[static_cast<std::size_t>(code[k].slot)].bound)
            throw ExpressionUnknownVariable(slotTable[static_cast<std::size_t>(code[k].slot)].name);
    throw ExpressionWrongFormat();
}

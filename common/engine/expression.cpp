#include "engine/expression.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/number_format.h"

namespace {

constexpr double kPi = 3.141592653589793;
// A kept subexpression recomputed this many evaluations in a row is dropped.
constexpr std::uint32_t kMissesBeforeDrop = 64;

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isOperatorChar(unsigned char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}
bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDelimiter(unsigned char c) { return isOperatorChar(c) || c == '(' || c == ')' || isSpace(c); }
// White space between the items of a binding text, as a stream skips it.
bool isStreamSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isIdentifier(const std::string& w)
{
    if (w.empty() || !isLetter(static_cast<unsigned char>(w[0])))
        return false;
    for (unsigned char c : w)
        if (!isLetter(c) && !isDigit(c))
            return false;
    return true;
}

// Reads a number from text[pos] on as a C++ stream reads a double: an optional
// sign (when allowed), digits, at most one ".", an exponent marker after at
// least one digit with at most one sign right behind it, and its digits.
// Returns false when the characters taken do not form a number or the value
// overflows; on success pos is just past the number.
bool readNumber(const std::string& text, std::size_t& pos, bool allowSign, double& value)
{
    const std::size_t start = pos;
    std::size_t i = pos;
    const std::size_t n = text.size();
    if (allowSign && i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissaDigits = false;
    bool point = false;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (isDigit(c)) {
            mantissaDigits = true;
            ++i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    bool exponentDigits = true;
    if (mantissaDigits && i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        exponentDigits = false;
        while (i < n && isDigit(static_cast<unsigned char>(text[i]))) {
            exponentDigits = true;
            ++i;
        }
    }
    pos = i;
    if (!mantissaDigits || !exponentDigits)
        return false;
    // from_chars takes neither a leading "+" nor a bare trailing "."
    std::size_t from = start;
    if (text[from] == '+')
        ++from;
    const char* first = text.data() + from;
    const char* last = text.data() + i;
    double v = 0;
    auto result = std::from_chars(first, last, v, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as the nearest tiny value, overflow fails, as a
        // stream does it.
        std::string copy(first, last);
        v = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(v))
            return false;
    } else if (result.ec != std::errc() || result.ptr != last) {
        // "1." and "1.e5": from_chars stops before a point without digits.
        std::string copy(first, last);
        char* end = nullptr;
        v = std::strtod(copy.c_str(), &end);
        if (end != copy.c_str() + copy.size() || std::isinf(v))
            return false;
    }
    value = v;
    return true;
}


// x * x equals pow(x, 2) whenever x^2 is not close to the midpoint between
// two doubles: x * x is correctly rounded and the runtime library's pow is
// within 0.54 ulp of the exact value, so where the exact square lies within
// 0.45 ulp of x * x, pow cannot pick the other neighbour. fma gives the exact
// error of the product. Below a power of two the neighbours are half as far
// apart, so there the product must lie closer still. The others (about one
// in ten) go to pow itself, with the exponent read through a volatile: given
// a literal 2.0, compilers put x * x in place of the call.
//
// Where the processor has a fused multiply-add the error of the product is
// one instruction; elsewhere the runtime library's fma computes it exactly.
__attribute__((target_clones("fma", "default"))) bool squareIsTheProduct(double x, double& p)
{
    p = x * x;
    if (!(p >= 0x1p-1000 && p <= 0x1p1000))
        return false;
    const double error = std::fma(x, x, -p);
    std::uint64_t bits;
    std::memcpy(&bits, &p, sizeof bits);
    const std::uint64_t powerOfTwoBits = bits & 0x7ff0000000000000ull;
    double powerOfTwo;  // the power of two at or below p
    std::memcpy(&powerOfTwo, &powerOfTwoBits, sizeof powerOfTwo);
    const double ulp = powerOfTwo * 0x1p-52;
    const bool atPowerOfTwo = (bits & 0x000fffffffffffffull) == 0;
    return std::fabs(error) <= (atPowerOfTwo ? 0.2 : 0.45) * ulp;
}

double libraryPowOfTwo(double x)
{
    volatile double two = 2.0;
    return std::pow(x, two);
}

const char* const kFunctionNames[] = {"sin",    "cos",  "tg",   "ctg",   "arcsin", "arccos",
                                      "arctg",  "arcctg", "exp", "ln",   "log10", "log2",
                                      "abs",    "sqrt", "sinh", "cosh"};

}  // namespace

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
    toPostfix(std::move(list));
    translate();
}

std::vector<Token> Expression::tokenize(const std::string& formula) const
{
    std::vector<Token> list;
    std::string word;
    auto flushWord = [&] {
        if (word.empty())
            return;
        if (functionNames().count(word))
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

void Expression::checkSyntax(const std::vector<Token>& list) const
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
        throw ExpressionWrongFormat();
    long depth = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Token& b = list[k];
        if (k > 0) {
            const Token& a = list[k - 1];
            if (!allowed[a.type][b.type])
                throw ExpressionWrongFormat();
            if (a.type == function && !isOpen(b))
                throw ExpressionWrongFormat();
            if (isOpen(a) && isClose(b))
                throw ExpressionWrongFormat();
            if (isOperator(a) && isClose(b))
                throw ExpressionWrongFormat();
            if (isClose(a) && !isOperator(b) && !isClose(b))
                throw ExpressionWrongFormat();
            if (isOpen(b) && a.type != function && !isOperator(a) && !isOpen(a))
                throw ExpressionWrongFormat();
        }
        if (isOpen(b))
            ++depth;
        else if (isClose(b) && --depth < 0)
            throw ExpressionWrongFormat();
    }
    const Token& last = list.back();
    if (last.type == function || isOperator(last) || depth != 0)
        throw ExpressionWrongFormat();
}

void Expression::resolveOperators(std::vector<Token>& list) const
{
    if (list.front().type == undefined_operator)
        list.front().type = unary_operator;
    for (std::size_t k = list.size() - 1; k >= 1; --k) {
        Token& t = list[k];
        if (t.type != undefined_operator)
            continue;
        const Token& p = list[k - 1];
        if (p.type == undefined_operator || p.type == function)
            throw ExpressionWrongFormat();
        t.type = (p.type == parenthesis && p.text == "(") ? unary_operator : binary_operator;
    }
}

void Expression::toPostfix(std::vector<Token> list)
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
    tokens.clear();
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
            if (!operatorCharacters().count(t.text))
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
            if (!operatorCharacters().count(t.text))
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
}

void Expression::translate()
{
    static const Op functionOps[] = {Op::Sin,   Op::Cos,    Op::Tg,  Op::Ctg,  Op::Arcsin, Op::Arccos,
                                     Op::Arctg, Op::Arcctg, Op::Exp, Op::Ln,   Op::Log10,  Op::Log2,
                                     Op::Abs,   Op::Sqrt,   Op::Sinh, Op::Cosh};
    code.clear();
    code.reserve(tokens.size());
    std::size_t depth = 0, maxDepth = 0;
    failAt = SIZE_MAX;
    auto fail = [&] {
        if (failAt == SIZE_MAX)
            failAt = code.size();
    };
    // A formula may use many thousands of different names: each finds its
    // slot without a search through all the others.
    std::unordered_map<std::string, int> slotByName;
    for (std::size_t s = 0; s < slotTable.size(); ++s)
        slotByName.emplace(slotTable[s].name, static_cast<int>(s));
    for (const Token& t : tokens) {
        Instruction ins{Op::Constant, -1, 0.0};
        switch (t.type) {
        case number: {
            // The literal takes part as its canonical text reads back.
            std::size_t pos = 0;
            readNumber(t.text, pos, true, ins.value);
            ++depth;
            break;
        }
        case variable: {
            ins.op = Op::Load;
            const auto [slot, added] =
                slotByName.emplace(t.text, static_cast<int>(slotTable.size()));
            if (added) {
                slotTable.push_back({t.text, false, false});
                values.push_back(0.0);
                argumentBits.push_back(0);
                auto known = variables.find(t.text);
                if (known != variables.end()) {
                    slotTable.back().bound = true;
                    values.back() = known->second;
                    variables.erase(known);
                }
            }
            ins.slot = slot->second;
            ++depth;
            break;
        }
        case function: {
            std::size_t k = 0;
            while (t.text != kFunctionNames[k])
                ++k;
            ins.op = functionOps[k];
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
        maxDepth = std::max(maxDepth, depth);
        code.push_back(ins);
    }
    if (depth != 1)
        fail();
    stack.assign(maxDepth + 2, 0.0);
    prepared = false;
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
    prepared = false;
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
    changed = ~std::uint64_t{0};
    ready = failAt == SIZE_MAX;
    for (const Slot& s : slotTable)
        ready = ready && s.bound;
    if (!ready)
        return;

    // Fold every subexpression that depends only on literals and on slots
    // that are not arguments. The folded values are computed by the same
    // operations in the same order, so the results stay bit for bit.
    folded.clear();
    kept.clear();
    struct Entry {
        std::size_t start;  // its first instruction in `folded`
        std::uint64_t arguments;
        bool constant;
    };
    std::vector<Entry> entries;
    // Operands whose arguments are fewer than those of the operation they
    // feed are kept between evaluations (sin(x) in sin(x)*cos(y) while only
    // y moves). Single loads are cheaper to repeat than to keep.
    auto keep = [&](const Entry& e, std::uint64_t parentArguments, std::size_t end) {
        if (e.constant || e.arguments == parentArguments || end - e.start < 2)
            return;
        const std::uint32_t index = static_cast<std::uint32_t>(kept.size());
        kept.push_back({e.arguments, static_cast<std::uint32_t>(end - e.start + 1), 0, 0.0});
        folded.insert(folded.begin() + static_cast<std::ptrdiff_t>(end),
                      {Op::Keep, static_cast<std::int32_t>(index), 0.0});
        folded.insert(folded.begin() + static_cast<std::ptrdiff_t>(e.start),
                      {Op::Cached, static_cast<std::int32_t>(index), 0.0});
    };
    auto constantAt = [&](const Entry& e) { return folded[e.start].value; };
    for (const Instruction& ins : code) {
        switch (ins.op) {
        case Op::Constant:
            entries.push_back({folded.size(), 0, true});
            folded.push_back(ins);
            break;
        case Op::Load: {
            const std::uint64_t bit = argumentBits[static_cast<std::size_t>(ins.slot)];
            if (bit) {
                entries.push_back({folded.size(), bit, false});
                folded.push_back(ins);
            } else {
                entries.push_back({folded.size(), 0, true});
                folded.push_back({Op::Constant, -1, values[static_cast<std::size_t>(ins.slot)]});
            }
            break;
        }
        case Op::Identity:
            break;
        case Op::Add:
        case Op::Subtract:
        case Op::Multiply:
        case Op::Divide:
        case Op::Power: {
            const Entry b = entries.back();
            entries.pop_back();
            Entry& a = entries.back();
            const std::uint64_t arguments = a.arguments | b.arguments;
            if (a.constant && b.constant) {
                const double v = apply(ins.op, constantAt(a), constantAt(b));
                folded.resize(a.start);
                folded.push_back({Op::Constant, -1, v});
                break;
            }
            if (b.constant) {
                const double c = constantAt(b);
                folded.pop_back();
                keep(a, arguments, folded.size());
                const Op op = ins.op == Op::Add        ? Op::AddConstant
                              : ins.op == Op::Subtract ? Op::SubtractConstant
                              : ins.op == Op::Multiply ? Op::MultiplyConstant
                              : ins.op == Op::Divide   ? Op::DivideConstant
                              : c == 2.0               ? Op::Square
                                                       : Op::PowerConstant;
                folded.push_back({op, -1, c});
            } else if (a.constant && ins.op != Op::Power) {
                // The constant sits below the other operand: take it out and
                // apply it afterwards. Addition and multiplication commute
                // exactly in IEEE arithmetic.
                const double c = constantAt(a);
                folded.erase(folded.begin() + static_cast<std::ptrdiff_t>(a.start));
                const Op op = ins.op == Op::Add        ? Op::AddConstant
                              : ins.op == Op::Subtract ? Op::ConstantSubtract
                              : ins.op == Op::Multiply ? Op::MultiplyConstant
                                                       : Op::ConstantDivide;
                folded.push_back({op, -1, c});
            } else {
                // b lies behind a in the code: wrap it first.
                keep(b, arguments, folded.size());
                keep(a, arguments, b.start);
                folded.push_back(ins);
            }
            a.arguments = arguments;
            a.constant = false;
            break;
        }
        default: {  // one operand
            Entry& a = entries.back();
            if (a.constant)
                folded.back().value = applyUnary(ins.op, folded.back().value);
            else
                folded.push_back(ins);
            break;
        }
        }
    }
    constant = folded.size() == 1 && folded[0].op == Op::Constant;
    constantValue = constant ? folded[0].value : 0.0;
}

double Expression::apply(Op op, double a, double b)
{
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
    default: return std::pow(a, b);
    }
}

double Expression::applyUnary(Op op, double x)
{
    switch (op) {
    case Op::Negate: return -x;
    case Op::Sin: return std::sin(x);
    case Op::Cos: return std::cos(x);
    case Op::Tg: return std::tan(x);
    case Op::Ctg: return 1.0 / std::tan(x);
    case Op::Arcsin: return std::asin(x);
    case Op::Arccos: return std::acos(x);
    case Op::Arctg: return std::atan(x);
    case Op::Arcctg: return 1.5707963267948966 - std::atan(x);
    case Op::Exp: return std::exp(x);
    case Op::Ln: return std::log(x);
    case Op::Log10: return std::log10(x);
    case Op::Log2: return std::log(x) / 0.6931471805599453;
    case Op::Abs: return std::fabs(x);
    case Op::Sqrt: return std::sqrt(x);
    case Op::Sinh: return std::sinh(x);
    case Op::Cosh: return std::cosh(x);
    default: return x;
    }
}

double Expression::run()
{
    // The top of the stack lives in a register; sp points at the value
    // below it. stack[0] only ever receives the undefined "top" of the
    // empty stack.
    double* sp = stack.data();
    const double* vars = values.data();
    const Instruction* program = folded.data();
    const std::size_t size = folded.size();
    double top = 0;
    for (std::size_t ip = 0; ip < size; ++ip) {
        const Instruction& ins = program[ip];
        switch (ins.op) {
        case Op::Constant: *++sp = top; top = ins.value; break;
        case Op::Load: *++sp = top; top = vars[ins.slot]; break;
        case Op::Add: top = *sp-- + top; break;
        case Op::Subtract: top = *sp-- - top; break;
        case Op::Multiply: top = *sp-- * top; break;
        case Op::Divide: top = *sp-- / top; break;
        case Op::Power: top = top == 2.0 ? square(*sp--) : std::pow(*sp--, top); break;
        case Op::AddConstant: top = top + ins.value; break;
        case Op::SubtractConstant: top = top - ins.value; break;
        case Op::ConstantSubtract: top = ins.value - top; break;
        case Op::MultiplyConstant: top = top * ins.value; break;
        case Op::DivideConstant: top = top / ins.value; break;
        case Op::ConstantDivide: top = ins.value / top; break;
        case Op::PowerConstant: top = std::pow(top, ins.value); break;
        case Op::Square: top = square(top); break;
        case Op::Cached: {
            Kept& k = kept[static_cast<std::size_t>(ins.slot)];
            if ((k.arguments & changed) == 0) {
                *++sp = top;
                top = k.value;
                ip += k.skip;
                k.misses = 0;
            } else if (++k.misses == kMissesBeforeDrop) {
                keepsToDrop = true;
            }
            break;
        }
        case Op::Keep: kept[static_cast<std::size_t>(ins.slot)].value = top; break;
        case Op::Identity: break;
        case Op::Negate: top = -top; break;
        case Op::Sin: top = std::sin(top); break;
        case Op::Cos: top = std::cos(top); break;
        case Op::Exp: top = std::exp(top); break;
        default: top = applyUnary(ins.op, top); break;
        }
    }
    return top;
}

void Expression::throwBadResult() { throw ExpressionBadResult(); }

double Expression::square(double x)
{
    double p;
    if (squareIsTheProduct(x, p))
        return p;
    // The grids give the same abscissas again and again; pow is slow.
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    SquareMemo& m = squares[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kSquareMemoBits)];
    if (m.bits != bits || !m.valid) {
        m.bits = bits;
        m.value = libraryPowOfTwo(x);
        m.valid = true;
    }
    return m.value;
}

void Expression::dropUselessKeeps()
{
    // A kept value that is recomputed at every evaluation (the argument that
    // moves fastest) only costs time: take its Cached and Keep out, and
    // measure the remaining jumps anew.
    keepsToDrop = false;
    std::vector<Instruction> code2;
    code2.reserve(folded.size());
    for (const Instruction& ins : folded) {
        const bool wrapper = ins.op == Op::Cached || ins.op == Op::Keep;
        if (wrapper && kept[static_cast<std::size_t>(ins.slot)].misses >= kMissesBeforeDrop)
            continue;
        code2.push_back(ins);
    }
    std::vector<std::size_t> opened(kept.size(), 0);
    for (std::size_t p = 0; p < code2.size(); ++p) {
        if (code2[p].op == Op::Cached)
            opened[static_cast<std::size_t>(code2[p].slot)] = p;
        else if (code2[p].op == Op::Keep)
            kept[static_cast<std::size_t>(code2[p].slot)].skip =
                static_cast<std::uint32_t>(p - opened[static_cast<std::size_t>(code2[p].slot)]);
    }
    folded.swap(code2);
}

double Expression::evaluateSlowly()
{
    if (!prepared)
        prepare();
    if (!ready)
        return evaluateChecked();
    return finish(constant ? constantValue : run());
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

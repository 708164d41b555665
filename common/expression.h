#pragma once

// The formula engine: a user's formula is compiled once into a postfix
// program and then evaluated as often as a numerical method needs it.
//
// Observable behaviour is that of a purely textual engine: number literals take
// part rounded to six significant digits (they are kept as their "%lg" text),
// variables are bound through binding texts such as "x = 0.5 t = 1", and every
// error is one of ExpressionWrongFormat, ExpressionUnknownVariable and
// ExpressionBadResult. Underneath, literals are read once at compile time,
// variables live in slots, subexpressions that depend only on constants are
// folded until a constant changes, and evaluation runs on a preallocated
// stack, so the hot path touches no text and allocates nothing.

#include "expression_errors.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

enum TokenType {
    undefined = 0,
    parenthesis = 1,
    undefined_operator = 2,
    binary_operator = 3,
    unary_operator = 4,
    variable = 5,
    number = 6,
    function = 7,
};

struct Token {
    std::string text;
    TokenType type;
};

class Expression {
public:
    explicit Expression(const std::string& formula);
    // Compiles, then binds the constants text once (the equation's
    // coefficients), so they stay bound for every later evaluation.
    Expression(const std::string& formula, const std::string& constants);

    // Reads a binding text such as "x = 2 y = 3" into the variable map.
    void setVariables(const std::string& binding);
    double evaluate();
    double calc(const std::string& binding);

    // The postfix program, as tokens.
    const std::vector<Token>& program() const { return tokens; }
    // The value a name has in the variable map, if it has one.
    bool hasValue(const std::string& name) const;
    double value(const std::string& name) const;

    static const std::set<std::string>& functionNames();
    static const std::set<std::string>& operatorCharacters();

    // Argument adapters bind their arguments straight into slots instead of
    // formatting a binding text. slotOf gives -1 for a name the formula does
    // not use (binding it could not change any result).
    int slotOf(const std::string& name) const;
    // Declares a slot as changing with every call, so that constant folding
    // keeps it out.
    void markArgument(int slot);
    void bindSlot(int slot, double v)
    {
        Slot& s = slotTable[static_cast<std::size_t>(slot)];
        if (!s.bound || !s.argument) {
            s.bound = true;
            prepared = false;  // a constant changed: fold again
        }
        values[static_cast<std::size_t>(slot)] = v;
    }

private:
    enum class Op : std::uint8_t {
        Constant,
        Load,
        Negate,
        Identity,  // unary "+"
        BadUnary,  // unary "*", "/", "^": fails when reached
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,
        // The same operations with a folded constant c as one operand.
        AddConstant,       // x + c
        SubtractConstant,  // x - c
        ConstantSubtract,  // c - x
        MultiplyConstant,  // x * c
        DivideConstant,    // x / c
        ConstantDivide,    // c / x
        PowerConstant,     // x ^ c
        Square,            // x ^ 2
        Sin,
        Cos,
        Tg,
        Ctg,
        Arcsin,
        Arccos,
        Arctg,
        Arcctg,
        Exp,
        Ln,
        Log10,
        Log2,
        Abs,
        Sqrt,
        Sinh,
        Cosh,
    };
    struct Instruction {
        Op op;
        std::int32_t slot;
        double value;
    };
    struct Slot {
        std::string name;
        bool bound = false;
        bool argument = false;
    };

    void compile(const std::string& formula);
    std::vector<Token> tokenize(const std::string& formula) const;
    void checkSyntax(const std::vector<Token>& list) const;
    void resolveOperators(std::vector<Token>& list) const;
    void toPostfix(std::vector<Token> list);
    void translate();
    void store(const std::string& name, double v);
    void prepare();
    double evaluateChecked();
    static double apply(Op op, double a, double b);
    static double applyUnary(Op op, double x);
    double run(const std::vector<Instruction>& program);

    std::map<std::string, double> variables;  // names the formula does not use
    std::vector<Token> tokens;                // the postfix program
    std::vector<Slot> slotTable;              // the variables used ("slots" is a Qt macro)
    std::vector<double> values;               // their values, by slot
    std::vector<Instruction> code;            // the program, translated
    std::vector<Instruction> folded;          // the same with constants folded
    std::vector<double> stack;
    std::size_t failAt = SIZE_MAX;  // first instruction that cannot run
    bool prepared = false;
    bool ready = false;  // every slot bound and the program sound
    bool constant = false;
    double constantValue = 0;
};

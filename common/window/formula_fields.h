#pragma once

// The formula field at fault, found from a formula error: compiled with the
// program's own generation of the engine, so this header is included by the
// programs' windows only. Each field is tried in the order the calculation
// reads them; the first whose own formula fails as the calculation did is
// the one. A value that fails only in the composition of several formulas
// (odebench's right-hand side) is found the same way: each field's formula
// evaluated at the failing arguments.

#include <exception>
#include <string>
#include <vector>

#include <QLineEdit>

#include "engine/expression.h"
#include "engine/number_format.h"
#include "window/frame.h"
#include "window/input_marks.h"

struct FormulaInput {
    QLineEdit* edit;
    const char* whenEmpty;               // what an empty field stands for
    std::vector<std::string> arguments;  // the names it is evaluated at
    std::string constants = {};          // bound before them: the equation's coefficients
};

namespace formula_fields_detail {

inline bool mentions(const Expression& e, const std::string& name)
{
    for (const Token& t : e.program())
        if (t.type == variable && t.text == name)
            return true;
    return false;
}

inline bool isArgument(const FormulaInput& f, const std::string& name)
{
    for (const std::string& a : f.arguments)
        if (a == name)
            return true;
    return false;
}

// The field's formula at the failing arguments fails too; the arguments it
// takes, in the error's order.
inline bool failsAt(const FormulaInput& f, const ArgumentsFault::Arguments& at,
                    ArgumentsFault::Arguments& own)
{
    own.clear();
    std::string binding;
    for (const auto& a : at)
        if (isArgument(f, a.first)) {
            own.push_back(a);
            binding += a.first + " = " + formatLg(a.second) + " ";
        }
    // An argument the error does not carry is one the failing formula did
    // not use: a field that needs it fails as an unknown variable, not here.
    try {
        Expression e(formulaText(f.edit, f.whenEmpty), f.constants);
        e.calc(binding);
    } catch (const ExpressionBadResult&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace formula_fields_detail

// The field of a formula error and what went wrong there, or none when the
// failure is no formula error or no field shows it.
inline InputFault locateFormulaFault(std::exception_ptr failure,
                                     const std::vector<FormulaInput>& fields)
{
    using namespace formula_fields_detail;
    try {
        std::rethrow_exception(failure);
    } catch (const ExpressionWrongFormat&) {
        for (const FormulaInput& f : fields) {
            const std::string text = formulaText(f.edit, f.whenEmpty);
            try {
                Expression e(text);
            } catch (const ExpressionWrongFormat& own) {
                return {{f.edit}, formatFaultTip(text, own)};
            } catch (...) {
            }
        }
    } catch (const ExpressionUnknownVariable& e) {
        const std::string name = e.name;
        for (const FormulaInput& f : fields) {
            const std::string text = formulaText(f.edit, f.whenEmpty);
            try {
                if (!isArgument(f, name) && mentions(Expression(text), name))
                    return {{f.edit}, unknownVariableTip(text, name)};
            } catch (...) {
            }
        }
    } catch (const ExpressionBadResult& e) {
        ArgumentsFault::Arguments own;
        for (const FormulaInput& f : fields)
            if (failsAt(f, e.arguments(), own))
                return {{f.edit}, badValueTip(own)};
    } catch (...) {
    }
    return {};
}

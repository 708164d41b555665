#pragma once

// A plain reading of the engine's rules, written apart from the engine so
// that the fuzz targets can hold its shortcuts (folded constants, slots,
// kept subexpressions, numeric rounding of arguments) against them:
//  - the postfix program evaluated token by token on a stack of doubles,
//    number texts read with "%50lg", variables looked up by name;
//  - a binding text read item by item into a map of names;
//  - an argument binding formatted with "%lg".

#include <map>
#include <string>
#include <vector>

#include "outcome.h"

using VariableMap = std::map<std::string, double>;

constexpr double kPi = 3.141592653589793;

Outcome evaluateByTokens(const std::vector<Token>& program, const VariableMap& variables);

// Stores the pairs of a binding text into the map, up to the first one that
// is malformed; returns false if there is one.
bool bindByText(const std::string& binding, VariableMap& variables);

bool isIdentifier(const std::string& word);

// "x = %lg t = %lg" for the names and values, with snprintf.
std::string lgBinding(const std::vector<std::string>& names, const std::vector<double>& values);

// The distinct variable names of a program, in their order of appearance.
std::vector<std::string> variableNames(const std::vector<Token>& program);

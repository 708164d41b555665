#pragma once

// The corpus of one program: its calculations, each a list of inputs given
// to a fresh window in order, by object name. The program is chosen at
// compile time (TARVOLEN_<PROGRAM>); cases.cpp holds the six tables.

#include <string>
#include <vector>

#include "window_input.h"

struct Case {
    std::string name;
    std::vector<Input> inputs;
    // What the student does once the calculation has ended (a new analytic
    // solution and Enter).
    std::vector<Input> after = {};
};

const char* programName();
std::vector<Case> corpusCases();

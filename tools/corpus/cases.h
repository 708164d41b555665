#pragma once

// The corpus of one program: its calculations, each a list of inputs given
// to a fresh window in order, by object name. The program is chosen at
// compile time (TARVOLEN_<PROGRAM>); cases.cpp holds the six tables.

#include <string>
#include <vector>

// An object name and what goes into it: the text of a line edit, the value
// of a spin box, or nothing for a button, which is clicked. "table[r,c]" is
// the cell (r, c) of the table widget "table"; "@edit" is the line edit
// "edit", given the text and then Enter.
struct Input {
    const char* name;
    const char* value;
};

struct Case {
    std::string name;
    std::vector<Input> inputs;
    // What the student does once the calculation has ended (a new analytic
    // solution and Enter).
    std::vector<Input> after = {};
};

const char* programName();
std::vector<Case> corpusCases();

#pragma once

#include <string>

class QLineEdit;

// The formula a line edit holds, as UTF-8 bytes; an empty one (exactly empty:
// white space is passed on) stands for whenEmpty.
std::string formulaText(const QLineEdit* edit, const char* whenEmpty = "0");

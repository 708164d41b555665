#pragma once

#include <QString>

// The help text: the lines every program shares around its own words.
//   opening    the first sentence, e.g. "Для ввода функций (например, f(x,t))
//              необходимо заполнить соответствующее текстовое поле."
//   variables  what goes inside "Используемые переменные должны быть
//              известны (...)."
//   closing    the sentence after it, about empty fields
//   listHeading, example  lines 3 and 7
QString composeHelpText(const char* opening, const char* variables, const char* closing,
                        const char* listHeading, const char* example);

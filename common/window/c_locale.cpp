#include "window/c_locale.h"

#include <clocale>

void setCLocale() { std::setlocale(LC_ALL, "C"); }

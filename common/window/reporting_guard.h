#pragma once

// The newer programs' reporting guard: a handler that calculates or plots
// runs its body inside it, and any failure ends in exactly one box "Ошибка".

#include <functional>

// An Exception shows its message; memory exhaustion "Недостаточно памяти";
// anything else "Неизвестная ошибка". Returns whether the body succeeded.
bool runGuarded(const std::function<void()>& body);

// A handler that redraws from the kept result (the solution typed anew, a
// layer or section picked): the "C" locale, then the body, in the guard.
bool runRedraw(const std::function<void()>& body);

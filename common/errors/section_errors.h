#pragma once

// The error of the two-dimensional programs' sections (laplacebench,
// heat2dbench).

#include "errors/exception.h"

// A section asked for outside the computed grid; the spin box limits keep the
// indices in range, so this shows only if they are bypassed.
class IncorrectPlotTime : public Exception {
public:
    const char* message() const override
    {
        return "Указанная координата лежит за пределами рассчитанного диапазона";
    }
};

#pragma once

// laplacebench's own errors, beside the shared ones of exception.h.

#include "errors/exception.h"

// A section asked for outside the computed grid.
class IncorrectPlotTime : public Exception {
public:
    const char* message() const override
    {
        return "Указанная координата лежит за пределами рассчитанного диапазона";
    }
};

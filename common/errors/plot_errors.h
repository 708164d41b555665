#pragma once

// The error of the plotting routines: a layer or a section chosen for a curve
// lies outside the computed grid. The spin box limits keep the choices in
// range, so this shows only if they are bypassed. One class for all four
// programs, so that a binary linking the layers and the sections has one
// definition of it; what was chosen says which text it shows.

#include "errors/exception.h"

class IncorrectPlotTime : public Exception {
public:
    // heatbench and wavebench choose a time layer, laplacebench and
    // heat2dbench a coordinate of a section.
    enum Chosen { Time, Coordinate };

    explicit IncorrectPlotTime(Chosen chosen) : chosen(chosen) {}

    const char* message() const override
    {
        return chosen == Time ? "Указанное время лежит за пределами рассчитанного диапазона"
                              : "Указанная координата лежит за пределами рассчитанного диапазона";
    }

private:
    Chosen chosen;
};

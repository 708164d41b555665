#pragma once

// heatbench's own input errors; the shared ones are in common/errors/exception.h,
// the plotting error of the result page in common/errors/plot_errors.h.

#include "errors/exception.h"

class BadSigma : public Exception {
public:
    const char* message() const override
    {
        return "Число Куранта в явной схеме не может превосходить 0.5";
    }
};

#pragma once

// The formula engine is one source for both generations of the suite; what
// its errors carry is chosen per program at compile time. The older programs
// are built with TARVOLEN_OLDER_GENERATION defined.

#if defined(TARVOLEN_OLDER_GENERATION)
#include "errors/older_errors.h"
#else
#include "errors/exception.h"
#endif

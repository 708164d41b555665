#pragma once

// The older programs' log as their windows handle it: a log that cannot be
// opened is shown in a box, after which the process ends with status 1; one
// that could not be written completely raises CannotWriteFile, which their
// reporting shows like any calculation error.

#include <cstddef>

#include "log/calculation_log.h"

// odebench: writes the values as one odebench row into the window's log.
void writeLogOrExit(LogName& name, const double* values, std::size_t count);

// approxbench: composes "log-…", creates that file as LogName does and puts
// it in the place of standard error. Qt's own diagnostics keep going to the
// original standard error, never into the log.
void openLog();

// The name of the file that openLog put in the place of standard error.
const char* traceLogName();

// Whether everything written to the trace since the last call reached the
// file (std::cerr and the C stream alike). Both streams are flushed and their
// error states cleared, so the next task starts with a clean slate.
bool traceWritten();

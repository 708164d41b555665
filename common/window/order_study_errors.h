#pragma once

// The newer programs' errors as the failure of one grid of an order study,
// and the log their solves write in a study: none.

#include <QString>

#include "errors/exception.h"
#include "log/log_file.h"
#include "window/order_study.h"

inline LogFile studyLog() { return LogFile(); }

template <class Solve>
auto withGridFailures(Solve solve) -> decltype(solve())
{
    try {
        return solve();
    } catch (const Exception& e) {
        throw GridFailure{QString::fromUtf8(e.message())};
    }
}

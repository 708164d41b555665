#pragma once

// The newer programs' errors as the failure of one grid of an order study.

#include <QString>

#include "errors/exception.h"
#include "window/order_study.h"

template <class Solve>
auto withGridFailures(Solve solve) -> decltype(solve())
{
    try {
        return solve();
    } catch (const Exception& e) {
        throw GridFailure{QString::fromUtf8(e.message())};
    }
}

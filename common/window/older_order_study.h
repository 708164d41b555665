#pragma once

// The older programs' errors as the failure of one grid of an order study,
// each with the text the program's calculation box would show.

#include <exception>

#include "window/older_reporting.h"
#include "window/order_study.h"

template <class Solve>
auto withOlderGridFailures(OlderHandler handler, Solve solve) -> decltype(solve())
{
    try {
        return solve();
    } catch (const GridFailure&) {
        throw;
    } catch (...) {
        throw GridFailure{describeOlderError(handler, std::current_exception()).text};
    }
}

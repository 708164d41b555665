#pragma once

// The older programs' per-type error mapping: each handler knows the error
// types it catches and gives each its own Russian text; approxbench also
// writes an English line into its log. Everything else, memory exhaustion
// included, is "Неизвестная ошибка".

#include <exception>
#include <functional>
#include <string>

#include <QString>

enum class OlderHandler {
    OdebenchCalculation,
    OdebenchReplot,  // only the three formula errors are its own
    ApproxbenchCalculation,
};

struct OlderReport {
    QString text;         // the box text
    std::string logLine;  // approxbench's log line, without its line ends
};

OlderReport describeOlderError(OlderHandler handler, std::exception_ptr error);

// Runs the body; a failure is shown in one box "Ошибка" (approxbench first
// writes its log line and an empty line to standard error). Returns whether
// the body succeeded.
bool runOlderGuarded(OlderHandler handler, const std::function<void()>& body);

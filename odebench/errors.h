#pragma once

// odebench's own error, in the manner of the older generation's plain marker
// classes (older_errors.h): the window supplies its text.

// A numerical solution or its error estimate holds a value that is not a
// number or is infinite: "Результат расчетов не определен либо равен
// бесконечности". Such a result is never drawn.
class SolverBadResult {};

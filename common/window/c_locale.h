#pragma once

// The runtime library reads and writes numbers with "." whatever the user's
// locale: formulas and logs depend on it.
void setCLocale();

#pragma once

// The calculation log: a text file in the working directory named after the
// moment the window was created, rows of numbers written as "%lg" writes
// them. The newer programs open it per calculation (log_file.h); odebench
// writes it at the end of each calculation; approxbench points its standard
// error stream at it once and writes its trace there.

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <vector>

constexpr std::size_t kLogFileNameSize = 300;

// prefix + ctime(when) with its line feed cut and every colon and space made a
// hyphen + ".txt", e.g. "result-Tue-Mar--5-14-07-09-2013.txt".
void composeLogFileName(char* buffer, const char* prefix, std::time_t when);
void composeLogFileName(char* buffer, const char* prefix);

// A row of the newer programs: values separated by one space, a line feed
// after the last; an empty row writes nothing.
void writeRow(const double* values, std::size_t count, std::FILE* file);
inline void writeRow(const std::vector<double>& values, std::FILE* file)
{
    writeRow(values.data(), values.size(), file);
}

// odebench's row: every value followed by one space, then one line feed.
void writeOdeRow(const double* values, std::size_t count, std::FILE* file);

// odebench: writes the values into a fresh file. A file that cannot be
// opened is reported in a box, and the process then ends with status 1.
void writeLogOrExit(const char* path, const double* values, std::size_t count);

// approxbench: composes "log-…" and reopens standard error onto it (mode
// "w"), ending the process with status 1 after a box if that fails. Qt's own
// diagnostics keep going to the original standard error, never into the log.
void openLog();

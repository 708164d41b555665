#pragma once

// The calculation log's name: a text file in the working directory named
// after the moment the window was created. The rows and the file itself are
// log_file.h's.

#include <cstddef>
#include <ctime>

constexpr std::size_t kLogFileNameSize = 300;

// prefix + ctime(when) with its line feed cut and every colon and space made a
// hyphen + ".txt", e.g. "result-Tue-Mar--5-14-07-09-2013.txt".
void composeLogFileName(char* buffer, const char* prefix, std::time_t when);
void composeLogFileName(char* buffer, const char* prefix);

// The log name of one window. Two windows created in the same second compose
// the same name, and a file of that name may belong to someone else: the
// window's first calculation therefore creates its file exclusively, and where
// the name is taken it takes the first free one of "…-2.txt", "…-3.txt", …
// for the rest of its life. Later calculations overwrite that file.
class LogName {
public:
    LogName() { name[0] = '\0'; }
    void compose(const char* prefix, std::time_t when);

    // The name the window writes to (the composed one until a suffix is taken).
    const char* c_str() const { return name; }
    operator const char*() const { return name; }

    // A descriptor open for writing at the start of an empty file, as mode "w"
    // gives, or −1 with errno set; then failedName() is the name that failed.
    int open();
    const char* failedName() const { return failed; }

private:
    char name[kLogFileNameSize];
    char failed[kLogFileNameSize] = "";
    bool created = false;
};

inline void composeLogFileName(LogName& name, const char* prefix)
{
    name.compose(prefix, std::time(nullptr));
}

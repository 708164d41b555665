#pragma once

// The one writer of the calculation log for every program. Numbers are
// written as "%lg" writes them, into a large buffer that goes to the file by
// write(2) in whole pieces; every write and the close are checked, and a log
// that could not be written to its end raises CannotWriteFile. A LogFile made
// without a file writes nothing, so a calculation can run with every check of
// its values but no log.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "errors/file_errors.h"
#include "log/calculation_log.h"

class LogFile {
public:
    // No file: every row is dropped.
    LogFile() = default;
    // Truncates or creates the file; CannotOpenFile if it cannot be written.
    // Not explicit, like the next: a calculation taking a LogFile is called
    // with a path or a window's LogName as before.
    LogFile(const char* path);
    // The window's log (LogName::open): CannotOpenFile if it cannot be made.
    LogFile(LogName& name);
    LogFile(LogFile&& other) noexcept;
    LogFile& operator=(LogFile&& other) noexcept;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    // A log left open by a failure is closed without a check: the failure
    // itself is what the window reports.
    ~LogFile();

    bool isOpen() const { return fd >= 0; }

    // The newer programs' row: values separated by one space, a line feed
    // after the last; an empty row writes nothing.
    void writeRow(const double* values, std::size_t count);
    void writeRow(const std::vector<double>& values) { writeRow(values.data(), values.size()); }
    // The same row as far as its first value that is not finite or too large
    // for a double, that value and the character after it included. Returns
    // whether the whole row was finite.
    bool writeRowUpToBadValue(const double* values, std::size_t count);
    // odebench's row: every value followed by one space, then one line feed.
    void writeOdeRow(const double* values, std::size_t count);
    void lineEnd() { put('\n'); }

    // Writes what is buffered and closes the file; CannotWriteFile if
    // anything of the log did not reach it. Idempotent.
    void close();

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;
    void put(char c)
    {
        if (fd < 0)
            return;
        if (used == kBufferSize)
            flush();
        buffer[used++] = c;
    }
    void number(double v);
    void flush();
    void release() noexcept;

    int fd = -1;
    std::string path;
    std::unique_ptr<char[]> buffer;
    std::size_t used = 0;
};

#pragma once

// The newer programs' log file, open for the length of one calculation and
// closed on every way out of it, normal or not.

#include <cstdio>
#include <vector>

#include "log/calculation_log.h"
#include "errors/exception.h"

class LogFile {
public:
    // Truncates or creates the file; CannotOpenFile if it cannot be written.
    explicit LogFile(const char* path) : file(std::fopen(path, "w"))
    {
        if (!file)
            throw CannotOpenFile(path);
    }
    ~LogFile() { close(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void writeRow(const double* values, std::size_t count) { ::writeRow(values, count, file); }
    void writeRow(const std::vector<double>& values) { ::writeRow(values, file); }
    void close()
    {
        if (file)
            std::fclose(file);
        file = nullptr;
    }
    std::FILE* handle() const { return file; }

private:
    std::FILE* file;
};

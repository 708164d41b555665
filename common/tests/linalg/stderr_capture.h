#pragma once

// Captures everything written to standard error (the stream and stdio
// alike) while it lives, by pointing descriptor 2 at a file of the test's
// working directory.

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

class StderrCapture {
public:
    StderrCapture()
    {
        flush();
        saved = dup(2);
        const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (saved < 0 || file < 0 || dup2(file, 2) < 0)
            throw std::runtime_error("cannot capture standard error");
        close(file);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far; standard error is back to normal afterwards.
    std::string text()
    {
        restore();
        std::FILE* file = std::fopen(path, "r");
        std::string content;
        if (file == nullptr)
            return content;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            content.append(buffer, got);
        std::fclose(file);
        return content;
    }

    // The text cut at its line feeds, an empty line as an empty string; a
    // last line without its line feed is marked as such.
    std::vector<std::string> lines()
    {
        const std::string all = text();
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
            result.push_back(all.substr(start, end - start));
        if (start < all.size())
            result.push_back("<no line end> " + all.substr(start));
        return result;
    }

private:
    static void flush()
    {
        std::cerr.flush();
        std::fflush(stderr);
    }

    void restore()
    {
        if (saved < 0)
            return;
        flush();
        dup2(saved, 2);
        close(saved);
        saved = -1;
    }

    static constexpr const char* path = "captured-stderr.txt";
    int saved = -1;
};

#pragma once

// What the calculation log raises, in both generations: a file that could not
// be opened, and one that could not be written to its end (a write, the flush
// or the close failed). Both carry the file's name; the older programs' own
// reporting builds its texts from it.

#include <string>

#include "errors/exception_base.h"

class CannotOpenFile : public Exception {
public:
    explicit CannotOpenFile(const std::string& path)
        : file(path), text("Не удалось открыть файл " + path + " на запись") {}
    const char* message() const override { return text.c_str(); }
    const std::string& path() const { return file; }

private:
    std::string file;
    std::string text;
};

class CannotWriteFile : public Exception {
public:
    explicit CannotWriteFile(const std::string& path)
        : file(path), text("Не удалось записать файл " + path + " полностью") {}
    const char* message() const override { return text.c_str(); }
    const std::string& path() const { return file; }

private:
    std::string file;
    std::string text;
};

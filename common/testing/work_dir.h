#pragma once

// Working directories for tests: the programs write their logs into the
// current one.

#include <string>

// The process's own temporary working directory, made by the test main.
std::string testWorkDirectory();

// While it lives, the working directory is a fresh one inside the process's
// own; it is removed with everything in it afterwards, so each window test
// starts without the files of the one before.
class OwnWorkingDirectory {
public:
    OwnWorkingDirectory();
    ~OwnWorkingDirectory();
    OwnWorkingDirectory(const OwnWorkingDirectory&) = delete;
    OwnWorkingDirectory& operator=(const OwnWorkingDirectory&) = delete;

    const std::string& path() const { return own; }

private:
    std::string previous;
    std::string own;
};

// While it lives, the working directory is one that has been removed, so no
// file can be created in it, not even by root.
class UnwritableWorkingDirectory {
public:
    UnwritableWorkingDirectory();
    ~UnwritableWorkingDirectory();
    UnwritableWorkingDirectory(const UnwritableWorkingDirectory&) = delete;
    UnwritableWorkingDirectory& operator=(const UnwritableWorkingDirectory&) = delete;

private:
    std::string previous;
};

// Reads a whole file; empty when it does not exist.
std::string readFile(const std::string& path);

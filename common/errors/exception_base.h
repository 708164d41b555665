#pragma once

// The base of the newer programs' errors: a window handler catches it and
// shows the message. The file errors share it in both generations.

class Exception {
public:
    // UTF-8 text, valid as long as the error object lives.
    virtual const char* message() const = 0;

protected:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() = default;  // never deleted through a base pointer
};

#pragma once

// Where a formula went wrong, carried by the formula errors of both
// generations beside their unchanged texts, so that a window can point at
// the input at fault.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A malformed formula: the first token that cannot stand where it does, and
// its byte offset in the formula. An empty token: the formula ends before it
// is complete, at the offset given. Without a place (kNoPlace) nothing more is
// known.
class FormatFault {
public:
    static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

    FormatFault() = default;
    FormatFault(std::string token, std::size_t offset) : badToken(std::move(token)), at(offset) {}

    const std::string& token() const { return badToken; }
    std::size_t offset() const { return at; }
    bool placed() const { return at != kNoPlace; }

private:
    std::string badToken;
    std::size_t at = kNoPlace;
};

// A value not defined or too large: the arguments it was evaluated at, by
// name, when the evaluation had any.
class ArgumentsFault {
public:
    using Arguments = std::vector<std::pair<std::string, double>>;

    const Arguments& arguments() const { return args; }
    void setArguments(Arguments values) { args = std::move(values); }

private:
    Arguments args;
};

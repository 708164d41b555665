#include "outcome.h"

#include <cstdint>
#include <cstring>

#include "engine/number_format.h"

bool sameOutcome(const Outcome& a, const Outcome& b)
{
    if (a.kind != b.kind || a.name != b.name)
        return false;
    if (a.kind != Outcome::Value)
        return true;
    std::uint64_t x, y;
    std::memcpy(&x, &a.value, sizeof x);
    std::memcpy(&y, &b.value, sizeof y);
    return x == y;
}

std::string describe(const Outcome& o)
{
    switch (o.kind) {
    case Outcome::Value: {
        char text[64];
        std::snprintf(text, sizeof text, "value %.17g", o.value);
        return text;
    }
    case Outcome::WrongFormat: return "ExpressionWrongFormat";
    case Outcome::BadResult: return "ExpressionBadResult";
    case Outcome::UnknownVariable: return "ExpressionUnknownVariable(" + quoted(o.name) + ")";
    }
    return "?";
}

void fault(const std::string& what)
{
    std::fprintf(stderr, "FAULT: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void expectSame(const Outcome& engine, const Outcome& reference, const std::string& context)
{
    if (!sameOutcome(engine, reference))
        fault(context + ": the engine gives " + describe(engine) + ", the reference " +
              describe(reference));
}

std::string quoted(const std::string& bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + "\"";
}

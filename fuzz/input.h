#pragma once

// Reading a fuzz input: texts separated by NUL bytes, then raw values.

#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : data(reinterpret_cast<const char*>(data)), size(size) {}

    bool empty() const { return pos >= size; }
    // The bytes up to the next NUL (or the end), which is consumed.
    std::string text()
    {
        const std::size_t from = pos;
        while (pos < size && data[pos] != '\0')
            ++pos;
        std::string t(data + from, pos - from);
        if (pos < size)
            ++pos;
        return t;
    }
    std::uint8_t byte() { return pos < size ? static_cast<std::uint8_t>(data[pos++]) : 0; }
    // Four bytes, little-endian (zeros past the end).
    std::uint32_t word()
    {
        std::uint32_t w = 0;
        for (int k = 0; k < 4; ++k)
            w |= static_cast<std::uint32_t>(byte()) << (8 * k);
        return w;
    }
    // Eight raw bytes (zeros past the end): every double, NaNs included.
    double number()
    {
        char bytes[8] = {};
        const std::size_t n = size - pos < 8 ? size - pos : 8;
        std::memcpy(bytes, data + pos, n);
        pos += n;
        double v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }

private:
    const char* data;
    std::size_t size;
    std::size_t pos = 0;
};

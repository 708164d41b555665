#include "counting_allocator.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::size_t held = 0;
std::size_t peak = 0;

void* take(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    held += malloc_usable_size(p);
    if (held > peak)
        peak = held;
    return p;
}

void give(void* p) noexcept
{
    if (!p)
        return;
    held -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

namespace counting {
std::size_t currentBytes() { return held; }
std::size_t peakBytes() { return peak; }
void resetPeak() { peak = held; }
}  // namespace counting

void* operator new(std::size_t n) { return take(n); }
void* operator new[](std::size_t n) { return take(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return take(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return take(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }

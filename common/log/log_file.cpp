#include "log/log_file.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "engine/number_format.h"

namespace {

bool isBadValue(double v) { return !(std::fabs(v) <= DBL_MAX); }

// Room for one number and the character after it.
constexpr std::size_t kEntrySize = kLgBufferSize + 1;

}  // namespace

LogFile::LogFile(const char* p)
    : fd(::open(p, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)), path(p)
{
    if (fd < 0)
        throw CannotOpenFile(path);
    buffer.reset(new char[kBufferSize]);
}

LogFile::LogFile(LogName& name) : fd(name.open())
{
    if (fd < 0)
        throw CannotOpenFile(name.failedName());
    path = name.c_str();
    buffer.reset(new char[kBufferSize]);
}

LogFile::LogFile(LogFile&& other) noexcept
    : fd(std::exchange(other.fd, -1)),
      path(std::move(other.path)),
      buffer(std::move(other.buffer)),
      used(std::exchange(other.used, 0))
{
}

LogFile& LogFile::operator=(LogFile&& other) noexcept
{
    if (this != &other) {
        release();
        fd = std::exchange(other.fd, -1);
        path = std::move(other.path);
        buffer = std::move(other.buffer);
        used = std::exchange(other.used, 0);
    }
    return *this;
}

LogFile::~LogFile() { release(); }

void LogFile::release() noexcept
{
    if (fd < 0)
        return;
    const char* p = buffer.get();
    while (used > 0) {
        const ssize_t n = ::write(fd, p, used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        p += n;
        used -= static_cast<std::size_t>(n);
    }
    used = 0;
    ::close(fd);
    fd = -1;
}

void LogFile::flush()
{
    const char* p = buffer.get();
    std::size_t left = used;
    used = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Nothing further can make the log whole: the rest is dropped,
            // and the file closed before the failure travels on.
            ::close(fd);
            fd = -1;
            throw CannotWriteFile(path);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void LogFile::close()
{
    if (fd < 0)
        return;
    flush();
    const int status = ::close(fd);
    fd = -1;
    if (status != 0 && errno != EINTR)
        throw CannotWriteFile(path);
}

void LogFile::number(double v)
{
    if (used + kEntrySize > kBufferSize)
        flush();
    used = static_cast<std::size_t>(formatLg(buffer.get() + used, v) - buffer.get());
}

void LogFile::writeRow(const double* values, std::size_t count)
{
    if (fd < 0)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        number(values[i]);
        buffer[used++] = i + 1 < count ? ' ' : '\n';
    }
}

bool LogFile::writeRowUpToBadValue(const double* values, std::size_t count)
{
    std::size_t bad = 0;
    while (bad < count && !isBadValue(values[bad]))
        ++bad;
    if (bad == count) {
        writeRow(values, count);
        return true;
    }
    if (fd >= 0)
        for (std::size_t i = 0; i <= bad; ++i) {
            number(values[i]);
            buffer[used++] = i + 1 < count ? ' ' : '\n';
        }
    return false;
}

void LogFile::writeOdeRow(const double* values, std::size_t count)
{
    if (fd < 0)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        number(values[i]);
        buffer[used++] = ' ';
    }
    put('\n');
}

#include "log/calculation_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void composeLogFileName(char* buffer, const char* prefix, std::time_t when)
{
    char stamp[64];
    std::strncpy(stamp, std::ctime(&when), sizeof stamp - 1);
    stamp[sizeof stamp - 1] = '\0';
    const std::size_t length = std::strlen(stamp);
    if (length > 0 && stamp[length - 1] == '\n')
        stamp[length - 1] = '\0';
    for (char* c = stamp; *c; ++c)
        if (*c == ':' || *c == ' ')
            *c = '-';
    buffer[0] = '\0';
    std::snprintf(buffer, kLogFileNameSize, "%s%s.txt", prefix, stamp);
}

void composeLogFileName(char* buffer, const char* prefix)
{
    composeLogFileName(buffer, prefix, std::time(nullptr));
}

void LogName::compose(const char* prefix, std::time_t when)
{
    composeLogFileName(name, prefix, when);
    created = false;
}

namespace {

// "….txt" with "-k" before the ".txt" (k ≥ 2); the name itself for k = 1.
void withSuffix(char* out, const char* name, int k)
{
    if (k == 1) {
        std::snprintf(out, kLogFileNameSize, "%s", name);
        return;
    }
    const std::size_t length = std::strlen(name);
    const std::size_t stem = length >= 4 && std::strcmp(name + length - 4, ".txt") == 0
                                 ? length - 4
                                 : length;
    std::snprintf(out, kLogFileNameSize, "%.*s-%d%s", static_cast<int>(stem), name, k,
                  name + stem);
}

}  // namespace

int LogName::open()
{
    if (created) {
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            std::snprintf(failed, sizeof failed, "%s", name);
        return fd;
    }
    char candidate[kLogFileNameSize];
    for (int k = 1;; ++k) {
        withSuffix(candidate, name, k);
        const int fd = ::open(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            std::memcpy(name, candidate, sizeof name);
            created = true;
            return fd;
        }
        // Only a name that is taken moves on to the next; anything else
        // (no such directory, no permission) fails at once.
        if (errno != EEXIST || k == 1000000) {
            std::snprintf(failed, sizeof failed, "%s", candidate);
            return -1;
        }
    }
}

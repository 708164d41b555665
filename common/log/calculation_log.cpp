#include "log/calculation_log.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "window/frame.h"
#include "engine/number_format.h"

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

namespace {

// Numbers are collected in a small buffer and written in large pieces.
class RowWriter {
public:
    explicit RowWriter(std::FILE* f) : file(f) {}
    ~RowWriter() { flush(); }
    void number(double v)
    {
        if (used + kLgBufferSize + 1 > sizeof buffer)
            flush();
        used = static_cast<std::size_t>(formatLg(buffer + used, v) - buffer);
    }
    void character(char c)
    {
        if (used + 1 > sizeof buffer)
            flush();
        buffer[used++] = c;
    }

private:
    void flush()
    {
        if (used)
            std::fwrite(buffer, 1, used, file);
        used = 0;
    }
    std::FILE* file;
    std::size_t used = 0;
    char buffer[4096];
};

}  // namespace

void writeRow(const double* values, std::size_t count, std::FILE* file)
{
    RowWriter out(file);
    for (std::size_t i = 0; i < count; ++i) {
        out.number(values[i]);
        out.character(i + 1 < count ? ' ' : '\n');
    }
}

void writeOdeRow(const double* values, std::size_t count, std::FILE* file)
{
    RowWriter out(file);
    for (std::size_t i = 0; i < count; ++i) {
        out.number(values[i]);
        out.character(' ');
    }
    out.character('\n');
}

namespace {
[[noreturn]] void cannotOpenAndExit(const char* path)
{
    showError(QString::fromUtf8("Не удалось открыть файл ") + QString::fromLocal8Bit(path) +
              QString::fromUtf8(" на запись."));
    std::exit(1);
}

int originalStandardError = -1;

void toOriginalStandardError(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QByteArray text = message.toLocal8Bit() + '\n';
    if (originalStandardError >= 0) {
        ssize_t written = ::write(originalStandardError, text.constData(),
                                  static_cast<std::size_t>(text.size()));
        (void)written;
    }
}
}  // namespace

void writeLogOrExit(const char* path, const double* values, std::size_t count)
{
    std::FILE* file = std::fopen(path, "w");
    if (!file)
        cannotOpenAndExit(path);
    writeOdeRow(values, count, file);
    std::fclose(file);
}

void openLog()
{
    char name[kLogFileNameSize];
    composeLogFileName(name, "log-");
    // The trace must hold nothing but the trace: keep the terminal's stream
    // for Qt's own messages (platform and font warnings) before the redirect.
    if (originalStandardError < 0)
        originalStandardError = ::dup(STDERR_FILENO);
    qInstallMessageHandler(toOriginalStandardError);
    if (!std::freopen(name, "w", stderr)) {
        qInstallMessageHandler(nullptr);
        cannotOpenAndExit(name);
    }
}

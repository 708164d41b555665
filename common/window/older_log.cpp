#include "window/older_log.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "log/log_file.h"
#include "window/frame.h"

namespace {

[[noreturn]] void cannotOpenAndExit(const std::string& path)
{
    showError(QString::fromUtf8("Не удалось открыть файл ") + QString::fromLocal8Bit(path.c_str()) +
              QString::fromUtf8(" на запись."));
    std::exit(1);
}

int originalStandardError = -1;
LogName trace;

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

void writeLogOrExit(LogName& name, const double* values, std::size_t count)
{
    LogFile file;
    try {
        file = LogFile(name);
    } catch (const CannotOpenFile& e) {
        cannotOpenAndExit(e.path());
    }
    file.writeOdeRow(values, count);
    file.close();
}

void openLog()
{
    LogName name;
    composeLogFileName(name, "log-");
    // The trace must hold nothing but the trace: keep the terminal's stream
    // for Qt's own messages (platform and font warnings) before the redirect.
    if (originalStandardError < 0)
        originalStandardError = ::dup(STDERR_FILENO);
    qInstallMessageHandler(toOriginalStandardError);
    const int fd = name.open();
    if (fd < 0) {
        qInstallMessageHandler(nullptr);
        cannotOpenAndExit(name.failedName());
    }
    std::cerr.flush();
    std::fflush(stderr);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    trace = name;
    traceWritten();
}

const char* traceLogName() { return trace.c_str(); }

bool traceWritten()
{
    std::cerr.flush();
    const bool flushed = std::fflush(stderr) == 0;
    const bool written = std::cerr.good() && flushed && !std::ferror(stderr);
    std::cerr.clear();
    std::clearerr(stderr);
    return written;
}

#include "testing/work_dir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include <QDir>

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

namespace {

std::string currentDirectory()
{
    char buffer[4096];
    if (!getcwd(buffer, sizeof buffer))
        throw std::runtime_error("getcwd");
    return buffer;
}

}  // namespace

OwnWorkingDirectory::OwnWorkingDirectory() : previous(currentDirectory())
{
    std::string templ = testWorkDirectory() + "/window-XXXXXX";
    if (!mkdtemp(templ.data()) || chdir(templ.c_str()) != 0)
        throw std::runtime_error("mkdtemp/chdir");
    own = templ;
}

OwnWorkingDirectory::~OwnWorkingDirectory()
{
    if (chdir(previous.c_str()) != 0)
        std::perror("chdir");
    QDir(QString::fromStdString(own)).removeRecursively();
}

UnwritableWorkingDirectory::UnwritableWorkingDirectory()
{
    previous = currentDirectory();
    std::string templ = previous + "/unwritable-XXXXXX";
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("mkdtemp");
    if (chdir(templ.c_str()) != 0 || rmdir(templ.c_str()) != 0)
        throw std::runtime_error("chdir/rmdir");
}

UnwritableWorkingDirectory::~UnwritableWorkingDirectory()
{
    if (chdir(previous.c_str()) != 0)
        std::perror("chdir");
}

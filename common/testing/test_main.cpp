// Test main: every test process works in a fresh temporary directory, which
// it removes at the end. With TARVOLEN_GUI_TESTS a QApplication on the
// offscreen platform is created first.

#include <cstdlib>
#include <string>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef TARVOLEN_GUI_TESTS
#include <QApplication>
#endif

#include "work_dir.h"

namespace {
std::string workDirectory;
}

std::string testWorkDirectory() { return workDirectory; }

int main(int argc, char** argv)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvolen-test-XXXXXX"));
    if (!dir.isValid() || chdir(dir.path().toLocal8Bit().constData()) != 0)
        return 2;
    workDirectory = dir.path().toStdString();
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests start the test binary anew instead of forking a process
    // that has a running Qt application.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int status;
    {
#ifdef TARVOLEN_GUI_TESTS
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
#endif
        status = RUN_ALL_TESTS();
    }
    if (chdir(QDir::tempPath().toLocal8Bit().constData()) != 0)
        return 2;
    return status;
}

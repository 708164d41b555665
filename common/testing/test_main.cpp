// Test main: every test process works in a fresh temporary directory, which
// it removes at the end. With TARVOLEN_GUI_TESTS a QApplication on the
// offscreen platform is created first.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef TARVOLEN_GUI_TESTS
#include <QApplication>
#include <QWidget>
#endif

#include "testing/work_dir.h"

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
#ifdef TARVOLEN_GUI_TESTS
        // A window nobody deleted is a leak that the leak checker cannot
        // see: Qt keeps pointers to it in its own bookkeeping until the
        // process ends. Whatever went to deleteLater goes first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList left = QApplication::topLevelWidgets();
        for (const QWidget* w : left)
            std::fprintf(stderr, "Window left behind by the tests: %s \"%s\"\n",
                         w->metaObject()->className(), qPrintable(w->objectName()));
        if (!left.isEmpty())
            status = 1;
#endif
    }
    if (chdir(QDir::tempPath().toLocal8Bit().constData()) != 0)
        return 2;
    return status;
}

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
#include <QScreen>
#include <QWidget>
#endif

#ifdef TARVOLEN_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

#include "testing/work_dir.h"

namespace {
std::string workDirectory;

#ifdef TARVOLEN_GUI_TESTS
// Qt 5.15's offscreen platform never deletes its screens: each QScreen, its
// private data, its QPlatformScreen and the platform cursor stay behind when
// the application ends, pointing at each other. The QScreen is the root of
// that cycle, so the leak checker is told to take it, and with it all it
// reaches, as reachable. This is done by address, not by a suppression that
// names the allocating function: that needs a symbolizer, and Debian's Qt has
// no frame pointers, so a name would have to be a Qt frame, which could as
// well hide a leak of ours from a slot that Qt calls.
void keepPlatformScreens()
{
#ifdef TARVOLEN_SANITIZE
    for (QScreen* screen : QGuiApplication::screens())
        __lsan_ignore_object(screen);
#endif
}
#endif
}  // namespace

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
        keepPlatformScreens();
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

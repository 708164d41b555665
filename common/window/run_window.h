#pragma once

// A program's main: the application, its one window, the event loop. The
// window goes before the application does.

#include <QApplication>

template <class Window>
int runWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int status;
    {
        Window window(nullptr);
        window.show();
        status = app.exec();
    }
    return status;
}

// The window first: the formula engine it includes has a member that Qt's
// "slots" keyword would swallow.
#include "widget.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int status;
    {
        Widget window(nullptr);
        window.show();
        status = app.exec();
    }
    return status;
}

#include <QApplication>

#include "widget.h"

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

#include "window/window_style.h"

#include <QWidget>

void fixWindowSize(QWidget* window, int width, int height)
{
    const QSize size(width, height);
    window->resize(size);
    window->setMinimumSize(size);
    window->setMaximumSize(size);
}

QFont boldFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(true);
    font.setWeight(75);
    return font;
}

QFont symbolFont()
{
    QFont font(QStringLiteral("TeX Gyre Heros"), 14);
    font.setBold(true);
    font.setWeight(75);
    return font;
}

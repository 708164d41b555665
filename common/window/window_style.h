#pragma once

#include <QFont>

class QWidget;

// Size, minimum and maximum size alike: the window cannot be resized.
void fixWindowSize(QWidget* window, int width, int height);

// Bold (weight 75) 12 pt: headings, radio buttons and push buttons.
QFont boldFont(int pointSize = 12);
// Bold 14 pt TeX Gyre Heros for the symbol labels; Qt substitutes a near
// family where it is not installed.
QFont symbolFont();

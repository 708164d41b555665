#pragma once

// Building blocks of the hand-written forms of heatbench and wavebench: each
// makes one child widget at its place with the suite's fonts and, where the
// window's slots need it, its object name.

#include <initializer_list>

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QString;
class QWidget;

// Bold 12 pt section heading; a long one wraps within its width.
QLabel* addHeading(QWidget* parent, const char* text, int x, int y, int width, int height = 25);
// Bold 14 pt symbol label ("a     =", "φ<sub>0</sub>(t)="); rich text where it
// holds markup.
QLabel* addSymbolLabel(QWidget* parent, const char* text, int x, int y, int width,
                       const char* toolTip = nullptr);
// Numbers in the spin boxes are read and written with "." whatever the
// user's locale, as everywhere else in the suite.
QDoubleSpinBox* addDoubleSpinBox(QWidget* parent, const char* name, double minimum,
                                 double maximum, double step, int decimals, int x, int y,
                                 int width, const char* toolTip = nullptr);
QSpinBox* addSpinBox(QWidget* parent, const char* name, int minimum, int maximum, int x, int y,
                     int width, const char* toolTip = nullptr);
QLineEdit* addLineEdit(QWidget* parent, const char* name, int x, int y, int width);
// A derived display without the small decimal point.
QLCDNumber* addDisplay(QWidget* parent, const char* name, int x, int y, int width,
                       const char* toolTip = nullptr);
// Radio buttons exclude each other only within the frame that holds them.
QFrame* addGroupFrame(QWidget* parent, const char* name, int x, int y, int width, int height);
QRadioButton* addRadioButton(QWidget* parent, const char* name, const char* text, int x, int y,
                             int width);
// Bold 12 pt push button of the input page.
QPushButton* addPushButton(QWidget* parent, const char* name, const char* text, int x, int y);
// The grid block heatbench and wavebench share: the heading "Параметры сетки"
// at y, then K, τ, n and the displays σ, T, h in two rows of three columns
// that start at x and are columnWidth apart, each a label then its input.
struct GridBlock {
    QSpinBox* grid_k;
    QDoubleSpinBox* grid_tau;
    QSpinBox* grid_n;
    QLCDNumber* sigma;
    QLCDNumber* grid_T;
    QLCDNumber* grid_h;
};
GridBlock addGridBlock(QWidget* parent, int x, int y, int columnWidth, int labelWidth,
                       int inputWidth);
// The tab order, in the given sequence.
void setTabChain(std::initializer_list<QWidget*> widgets);

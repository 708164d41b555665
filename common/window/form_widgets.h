#pragma once

// The building blocks of every hand-written form: each makes one child widget
// at its place with the suite's fonts and, where the window's handlers or the
// tests find it by name, its object name. A line of inputs is 27 pixels high.

#include <initializer_list>

class QDoubleSpinBox;
class QFrame;
class QGraphicsView;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QString;
class QToolButton;
class QWidget;
class QwtPlot;

constexpr int kRowHeight = 27;

// Bold 12 pt section heading; a long one wraps within its width.
QLabel* addHeading(QWidget* parent, const char* text, int x, int y, int width, int height = 25);
// A bold 12 pt heading on one line, with an object name.
QLabel* addNamedHeading(QWidget* parent, const char* name, const char* text, int x, int y,
                        int width, int height = 25);
// Bold 14 pt symbol label ("a     =", "φ<sub>0</sub>(t)="); rich text where it
// holds markup.
QLabel* addSymbolLabel(QWidget* parent, const char* text, int x, int y, int width,
                       const char* toolTip = nullptr);
QLabel* addNamedSymbolLabel(QWidget* parent, const char* name, const char* text, int x, int y,
                            int width);
// The label's text at its right edge, so that it leads into the input after it.
QLabel* alignRight(QLabel* label);
// The same tool tip on an input and on the label before it.
void shareToolTip(QWidget* label, QWidget* input, const char* toolTip);
// Numbers in the spin boxes are read and written with "." whatever the
// user's locale, as everywhere else in the suite.
QDoubleSpinBox* addDoubleSpinBox(QWidget* parent, const char* name, double minimum,
                                 double maximum, double step, int decimals, int x, int y,
                                 int width, const char* toolTip = nullptr);
QSpinBox* addSpinBox(QWidget* parent, const char* name, int minimum, int maximum, int x, int y,
                     int width, const char* toolTip = nullptr);
QLineEdit* addLineEdit(QWidget* parent, const char* name, int x, int y, int width);
// A derived value, flat segments.
QLCDNumber* addDisplay(QWidget* parent, const char* name, int x, int y, int width,
                       const char* toolTip = nullptr, int digits = 8,
                       bool smallDecimalPoint = false);
// Radio buttons exclude each other only within the frame that holds them.
QFrame* addGroupFrame(QWidget* parent, const char* name, int x, int y, int width, int height);
QRadioButton* addRadioButton(QWidget* parent, const char* name, const char* text, int x, int y,
                             int width, int height = kRowHeight);
// Bold 12 pt push button of the input page, 41 high.
QPushButton* addPushButton(QWidget* parent, const char* name, const char* text, int x, int y,
                           int width = 131);
// The picture of the task, shown by showTaskPicture.
QGraphicsView* addTaskView(QWidget* parent, int x, int y, int width, int height);
QwtPlot* addPlot(QWidget* parent, const char* name, int x, int y, int width, int height);

// A small square tool button for an addition to a window: it is placed where
// it covers nothing and changes no existing control. text is what it shows,
// toolTip says what it does.
QToolButton* addToolButton(QWidget* parent, const char* name, const char* text,
                           const char* toolTip, int x, int y, int size = 22);
// The first sibling whose geometry the widget's overlaps, or nullptr: an
// addition checks with it that it covers nothing.
QWidget* coveredSibling(const QWidget* widget);

// The box to 0 with the given maximum, without the handler of valueChanged:
// the window redraws as a whole afterwards.
void resetQuietly(QSpinBox* box, int maximum);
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

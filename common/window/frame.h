#pragma once

// What every window of the suite shares: the message boxes, the task
// picture, the plot conventions (grid, legend, pens) and the runtime locale.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <string>

class QGraphicsView;
class QLineEdit;
class QWidget;
class QwtLegend;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotGrid;

// The runtime library reads and writes numbers with "." whatever the user's
// locale: formulas and logs depend on it.
void setCLocale();

// A modal information box without parent window, with the single button Ok
// and no default button. Every box of the suite is one of these.
void showMessageBox(const QString& title, const QString& text);
void showError(const QString& text);  // "Ошибка"
void showSuccess();                   // "Сообщение" / "Расчет завершен"
void showHelp(const QString& text);   // "Справка"

// The help text: the lines every program shares around its own words.
//   opening    the first sentence, e.g. "Для ввода функций (например, f(x,t))
//              необходимо заполнить соответствующее текстовое поле."
//   variables  what goes inside "Используемые переменные должны быть
//              известны (...)."
//   closing    the sentence after it, about empty fields
//   listHeading, example  lines 3 and 7
QString composeHelpText(const char* opening, const char* variables, const char* closing,
                        const char* listHeading, const char* example);

// The formula a line edit holds, as UTF-8 bytes; an empty one (exactly empty:
// white space is passed on) stands for whenEmpty.
std::string formulaText(const QLineEdit* edit, const char* whenEmpty = "0");

// Shows a resource picture in the view on a new scene.
void showTaskPicture(QGraphicsView* view, const QString& resource);

// Attaches the curve and hands it its own copy of the points.
void showCurve(QwtPlotCurve& curve, QwtPlot* plot, const double* x, const double* y, int count);
void redrawPlot(QwtPlot* plot);

// Black, cosmetic, dotted major grid, attached once for the plot's life;
// the plot also gets its zoom, pan and image export (plot_explorer.h).
void setupGrid(QwtPlotGrid& grid, QwtPlot* plot);
// The window's one legend, at the right of the solution plot.
void insertLegend(QwtPlot* plot, QwtLegend& legend);

// The colours of the first, second and third curve of a kind.
QColor curveColour(int index);
// Analytic curves: dashed, zero width; numerical curves: solid.
QPen analyticPen(const QColor& colour);
QPen numericPen(const QColor& colour);
// A curve of a solution plot: its pen, its title, and its line shown in the
// legend with a 16×8 icon.
void setupLegendCurve(QwtPlotCurve& curve, const QPen& pen, const QString& title);

// Size, minimum and maximum size alike: the window cannot be resized.
void fixWindowSize(QWidget* window, int width, int height);

// Bold (weight 75) 12 pt: headings, radio buttons and push buttons.
QFont boldFont(int pointSize = 12);
// Bold 14 pt TeX Gyre Heros for the symbol labels; Qt substitutes a near
// family where it is not installed.
QFont symbolFont();

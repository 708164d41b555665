#include "window/frame.h"

#include <clocale>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "window/plot_explorer.h"

void setCLocale() { std::setlocale(LC_ALL, "C"); }

void showMessageBox(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void showError(const QString& text) { showMessageBox(QString::fromUtf8("Ошибка"), text); }

void showSuccess()
{
    showMessageBox(QString::fromUtf8("Сообщение"), QString::fromUtf8("Расчет завершен"));
}

void showHelp(const QString& text) { showMessageBox(QString::fromUtf8("Справка"), text); }

QString composeHelpText(const char* opening, const char* variables, const char* closing,
                        const char* listHeading, const char* example)
{
    QString text = QString::fromUtf8(opening);
    text += QString::fromUtf8(
        " Вводимый текст должен являться корректным математическим выражением и может "
        "содержать только латинские буквы, цифры, круглые скобки, знаки арифметических "
        "операций (+ - * / ^), десятичные разделители (.), знаки экспоненты (e E) и пробелы. "
        "Названия функций, переменных и констант должны начинаться с латинских букв, но "
        "могут содержать и цифры. При записи вещественных чисел обязательно указывать целую "
        "часть (0.1 - корректно, .1 - некорректно). Используемые переменные должны быть "
        "известны (");
    text += QString::fromUtf8(variables);
    text += QString::fromUtf8("). ");
    text += QString::fromUtf8(closing);
    text += '\n';
    text += '\n';
    text += QString::fromUtf8(listHeading);
    text += '\n';
    text += QString::fromUtf8(
        "sin(x)  cos(x)  tg(x)  ctg(x)  arcsin(x)  arccos(x)  arctg(x)  arcctg(x)  exp(x)  "
        "ln(x)  log10(x)  log2(x)  abs(x)  sqrt(x)  sinh(x)  cosh(x)  pi\n");
    text += '\n';
    text += QString::fromUtf8("Примеры корректных выражений:\n");
    text += QString::fromUtf8(example);
    text += '\n';
    text += QString::fromUtf8("0.5 * (1. + 0.2 - 1e-1)\n");
    text += QString::fromUtf8("log10(3) - ln(3) / ln(10)\n");
    return text;
}

std::string formulaText(const QLineEdit* edit, const char* whenEmpty)
{
    const QString text = edit->text();
    return text.isEmpty() ? std::string(whenEmpty) : text.toUtf8().toStdString();
}

void showTaskPicture(QGraphicsView* view, const QString& resource)
{
    QGraphicsScene* previous = view->scene();
    // Each picture gets a new scene; the view owns it, and the one it
    // replaces is not kept.
    auto* scene = new QGraphicsScene(view);
    view->setScene(scene);
    delete previous;
    scene->addPixmap(QPixmap(resource));
    view->show();
    setCLocale();
}

void showCurve(QwtPlotCurve& curve, QwtPlot* plot, const double* x, const double* y, int count)
{
    curve.attach(plot);
    curve.setSamples(x, y, count);
}

void redrawPlot(QwtPlot* plot)
{
    plot->updateLayout();
    plot->replot();
}

void setupGrid(QwtPlotGrid& grid, QwtPlot* plot)
{
    grid.setMajorPen(QPen(QBrush(Qt::black), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    grid.attach(plot);
    // Every plot gets its grid once, at construction: the place to make it
    // explorable too.
    installPlotExplorer(plot);
}

void insertLegend(QwtPlot* plot, QwtLegend& legend)
{
    plot->insertLegend(&legend, QwtPlot::RightLegend, -1);
}

QColor curveColour(int index)
{
    static const Qt::GlobalColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
    return QColor(colours[index % 3]);
}

QPen analyticPen(const QColor& colour)
{
    return QPen(QBrush(colour), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen numericPen(const QColor& colour) { return QPen(colour); }

void setupLegendCurve(QwtPlotCurve& curve, const QPen& pen, const QString& title)
{
    curve.setPen(pen);
    curve.setTitle(title);
    curve.setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    curve.setLegendIconSize(QSize(16, 8));
}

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

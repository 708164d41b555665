#pragma once

#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

class Form;

class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

private slots:
    void on_calcButton_clicked();
    void on_clearButton_clicked();
    void on_helpButton_clicked();
    void on_closeButton_clicked();

private:
    void clearInputs();
    void clearResults();

    QwtPlotCurve nodeCurve;
    QwtPlotCurve curve1;
    QwtPlotCurve curve2;
    QwtPlotCurve curve3;
    QwtPlotGrid grid;
    QwtLegend legend;
    Form* form;
};

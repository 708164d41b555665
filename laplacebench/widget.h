#pragma once

#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "calculation_log.h"

class Form;

class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    const char* logFile() const { return logFileName; }

private slots:
    void on_calcButton_clicked();
    void on_clearButton_clicked();
    void on_helpButton_clicked();
    void on_closeButton_clicked();
    void on_solution_returnPressed();

private:
    void composeLogFileName();
    void clearInputs();
    void clearResults();

    QwtPlotCurve numericCurves[3];
    QwtPlotCurve analyticCurves[3];
    QwtPlotCurve errorCurve;
    QwtPlotGrid solutionGrid;
    QwtPlotGrid errorGrid;
    QwtLegend legend;
    char logFileName[kLogFileNameSize];
    Form* form;
};

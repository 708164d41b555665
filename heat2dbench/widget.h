#pragma once

#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "log/calculation_log.h"
#include "parabolic_problem_2d.h"
#include "splitting_methods.h"

class Form;
class QLCDNumber;
class QSpinBox;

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
    void on_rightX_valueChanged(double value);
    void on_grid_nx_valueChanged(int value);
    void on_rightY_valueChanged(double value);
    void on_grid_ny_valueChanged(int value);
    void on_method_alternative_directions_clicked();
    void on_method_fractional_steps_clicked();
    void on_solution_returnPressed();
    void on_plot_n11_valueChanged(int value);
    void on_plot_n12_valueChanged(int value);
    void on_plot_n13_valueChanged(int value);
    void on_plot_n21_valueChanged(int value);
    void on_plot_n22_valueChanged(int value);
    void on_plot_n23_valueChanged(int value);
    void on_plot_xy_clicked();
    void on_plot_xt_clicked();
    void on_plot_yt_clicked();

private:
    void composeLogFileName();
    void clearInputs();
    void clearResults();
    void showStepX();
    void showStepY();
    // Index n of sliceIndex (0 … 2 first indices, 3 … 5 second ones) moved
    // by the user.
    void moveSection(int n, int value);
    void setSliceKind(int kind);
    // The limits of the six index spin boxes for the kind from `problem`, all
    // six back at 0, without the drawing each single change would cause.
    void resetSectionIndices();
    FunctionOfXYT analyticSolution() const;
    void drawSection(int m);
    void drawErrorCurve();
    QSpinBox* indexBox(int n) const;
    QLCDNumber* coordinateDisplay(int n) const;

    AlternativeDirectionsMethod alternatingDirections;
    FractionalStepsMethod fractionalSteps;
    Method* currentMethod;
    ParabolicProblem2D problem;
    QwtPlotCurve numericCurves[3];
    QwtPlotCurve analyticCurves[3];
    QwtPlotCurve errorCurve;
    int sliceIndex[6];
    int sliceKind;
    QwtLegend legend;
    QwtPlotGrid solutionGrid;
    QwtPlotGrid errorGrid;
    LogName logFileName;
    Form* form;
};

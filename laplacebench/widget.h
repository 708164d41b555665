#pragma once

#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "log/calculation_log.h"
#include "elliptic_problem.h"
#include "methods.h"

class Form;
class QLCDNumber;
class QLabel;
class QSpinBox;

// The laplacebench window: the elliptic problem's inputs, the choice of the
// Liebmann or the Seidel method, and three sections of the solution at fixed
// x or at fixed y beside the analytic solution, with the error curve.
class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    const char* logFile() const { return logFileName; }
    // The problem of the last successful calculation (empty solution before).
    const EllipticProblem& result() const { return problem; }

private slots:
    void on_calcButton_clicked();
    void on_clearButton_clicked();
    void on_helpButton_clicked();
    void on_closeButton_clicked();
    void on_rightX_valueChanged(double);
    void on_grid_nx_valueChanged(int);
    void on_rightY_valueChanged(double);
    void on_grid_ny_valueChanged(int);
    void on_method_liebmann_clicked();
    void on_method_seidel_clicked();
    void on_solution_returnPressed();
    void on_plot_n1_valueChanged(int value);
    void on_plot_n2_valueChanged(int value);
    void on_plot_n3_valueChanged(int value);
    void on_plot_x_clicked();
    void on_plot_y_clicked();

private:
    void composeLogFileName();
    void clearInputs();
    void clearResults();
    void calculate();
    void showSteps();
    // 0: sections at fixed x, curves over y; 1: at fixed y, curves over x.
    void setDirection(int direction);
    void setSectionMaxima();
    // The maxima for the direction from `problem`, every section back at 0.
    void resetSections();
    void moveSection(int k, int value);
    void drawSection(int k);
    void drawErrorCurve();
    // U(x, y) from the solution line edit, bound to the coefficients of the
    // last calculation.
    FunctionOfXY analyticSolution() const;
    QSpinBox* sectionBox(int k) const;
    QLabel* coordinateLabel(int k) const;
    QLCDNumber* coordinateDisplay(int k) const;

    LiebmannMethod liebmann;
    SeidelMethod seidel;
    Method* currentMethod;
    EllipticProblem problem;
    QwtPlotCurve numericCurves[3];
    QwtPlotCurve analyticCurves[3];
    QwtPlotCurve errorCurve;
    int sliceIndex[3];
    int sliceDirection;
    QwtLegend legend;
    QwtPlotGrid solutionGrid;
    QwtPlotGrid errorGrid;
    LogName logFileName;
    Form* form;
};

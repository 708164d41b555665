#pragma once

#include <string>

#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "log/calculation_log.h"
#include "numerics/linalg.h"
#include "ode_task.h"

class Form;
class FunctionOfX;
class QLineEdit;

class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    const char* logFile() const { return logFileName; }

private Q_SLOTS:
    void on_checkEuler_clicked();
    void on_checkRungeKutta_clicked();
    void on_checkAdams_clicked();
    void on_checkShooting_clicked();
    void on_checkFiniteDifference_clicked();
    void on_calcButton_clicked();
    void on_solution_returnPressed();
    void on_clearButton_clicked();
    void on_helpButton_clicked();
    void on_closeButton_clicked();

private:
    void composeLogFileName();
    void clearInputs();
    void clearResults();
    void setCauchyLayout();
    void setBoundaryLayout();
    void calculate();
    // The inputs as a problem any method solves (IncorrectBordersException,
    // IncorrectBoundaryConditionsException, the formula errors).
    OdeTask readTask() const;
    // h, at most b − a.
    double stepOf(const OdeTask& task) const;
    // "Порядок сходимости…" (order_study.cpp).
    void studyOrder();
    void plotNumerical(const Vector& values, const Vector& estimate, double start, double step);
    void plotAnalytic(FunctionOfX& formula);
    void updateDeltaError();
    void writeLog(const Vector& values);

    // The line edit's text as UTF-8, or the default when it is empty.
    static std::string readFormula(const QLineEdit* edit, const char* defaultFormula);

    QwtPlotCurve numericCurve;
    QwtPlotCurve analyticCurve;
    QwtPlotCurve errorCurve;
    QwtPlotGrid solutionGrid;
    QwtPlotGrid errorGrid;
    QwtLegend legend;
    Form* form;
    LogName logFileName;

    // 0 Euler, 1 Runge–Kutta, 2 Adams, 3 shooting, 4 finite differences.
    int methodIndex = 0;
    // The grid of the last solution: node i at resultStart + i·resultStep.
    // Before any calculation the analytic curve uses 100 nodes 0, 0.1, …
    int resultCount = 100;
    double resultStep = 0.1;
    double resultStart = 0;
    Vector resultValues;  // y at the nodes, step h
};

#pragma once

#include <exception>
#include <functional>
#include <string>

#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "numerics/linalg.h"
#include "ode_task.h"
#include "window/calculation_window.h"

class Form;
class FunctionOfX;
class QLineEdit;

class Widget : public CalculationWindow {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

private Q_SLOTS:
    void on_checkEuler_clicked();
    void on_checkRungeKutta_clicked();
    void on_checkAdams_clicked();
    void on_checkShooting_clicked();
    void on_checkFiniteDifference_clicked();
    void on_solution_returnPressed();

private:
    // The task read and solved at h and 2h, drawn, the error shown, the
    // analytic solution drawn, then the log written.
    void calculate() override;
    void clearInputs() override;
    void clearResults() override;
    QString helpText() const override;
    void setCauchyLayout();
    void setBoundaryLayout();
    // The inputs as a problem any method solves (IncorrectBordersException,
    // IncorrectBoundaryConditionsException, the formula errors).
    OdeTask readTask() const;
    // h, at most b − a.
    double stepOf(const OdeTask& task) const;
    // "Порядок сходимости…" (order_study.cpp).
    void studyOrder();
    void plotNumerical(const OdeSolution& solution);
    void plotAnalytic(FunctionOfX& formula);
    void updateDeltaError();
    void writeLog(const Vector& values);
    // The input at fault for a failed calculation or redraw, or none.
    InputFault locateFault(std::exception_ptr failure) const override;

    // The line edit's text as UTF-8, or the default when it is empty.
    static std::string readFormula(const QLineEdit* edit, const char* defaultFormula);

    QwtPlotCurve numericCurve;
    QwtPlotCurve analyticCurve;
    QwtPlotCurve errorCurve;
    QwtPlotGrid solutionGrid;
    QwtPlotGrid errorGrid;
    QwtLegend legend;
    Form* form;

    // 0 Euler, 1 Runge–Kutta, 2 Adams, 3 shooting, 4 finite differences.
    int methodIndex = 0;
    // The grid of the last solution: node i at resultStart + i·resultStep.
    // Before any calculation the analytic curve uses 100 nodes 0, 0.1, …
    int resultCount = 100;
    double resultStep = 0.1;
    double resultStart = 0;
    Vector resultValues;  // y at the nodes, step h
};

#pragma once

#include <exception>
#include <functional>
#include <vector>

#include <QWidget>
#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>

#include "approximation.h"
#include "spin_box_delegate.h"
#include "window/input_marks.h"

class Form;
class QAction;
class FunctionOfX;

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
    void on_checkInterpolation_clicked();
    void on_checkSpline_clicked();
    void on_checkMNK_clicked();
    void on_checkDifferentiation_clicked();
    void on_checkIntegration_clicked();
    void on_checkRectMethod_clicked();
    void on_checkTrapezMethod_clicked();
    void on_checkSimpsonMethod_clicked();
    void on_n_valueChanged(int value);

private:
    using Task = ApproximationTask;
    static int index(Task t) { return static_cast<int>(t); }

    void clearInputs();
    void clearResults();
    void configureTable(int columns, int rows);
    void selectTask(Task selected);
    FunctionOfX readFormula() const;
    // "Порядок сходимости…" (order_study.cpp), shown for the integration
    // task only.
    void studyOrder();
    QAction* orderStudyAction = nullptr;
    double cell(int row, int column) const;
    ApproximationParameters readParameters() const;
    void showResult(const ApproximationResult& result);

    QwtPlotCurve nodeCurve;
    QwtPlotCurve curve1;
    QwtPlotCurve curve2;
    QwtPlotCurve curve3;
    QwtPlotGrid grid;
    QwtPlotMarker xStar;  // the interpolation's X*, where its error is taken
    QwtLegend legend;
    // The input at fault for a failed calculation, or none.
    InputFault locateFault(std::exception_ptr failure) const;

    Form* form;
    InputMarks marks;
    SpinBoxDelegate delegate;

    Task task = Task::Interpolation;
    QuadratureRule integrationMethod = QuadratureRule::Rectangles;
    int pointCount[5];  // table columns per task
    int tableRows[5];
};

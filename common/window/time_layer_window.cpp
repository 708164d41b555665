#include "window/time_layer_window.h"

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QSpinBox>

#include "window/plot_menu.h"
#include "window/reporting_guard.h"
#include "window/time_layer_field.h"

TimeLayerWindow::TimeLayerWindow(QWidget* parent)
    : CalculationWindow(runGuarded, "result-", parent)
{
}

void TimeLayerWindow::setUp(TimeLayerInputs& inputs, int layerMaximum)
{
    in = &inputs;
    setCLocale();
    clearInputs();
    updateCourant();
    updateStepX();
    updateDuration();
    plots.setup(in->result);
    plots.setLayerMaximum(layerMaximum);
    clearResults();
}

void TimeLayerWindow::clearSharedInputs()
{
    in->eq_a->setValue(1);
    in->alpha->setValue(0);
    in->beta->setValue(0);
    in->gamma->setValue(0);
    in->delta->setValue(0);
    in->rightX->setValue(1);
    in->grid.grid_n->setValue(10);
    in->grid.grid_k->setValue(1000);
    in->grid.grid_tau->setValue(0.001);
    in->phi_l->clear();
    in->phi_r->clear();
    in->result.solution->clear();
}

InputFault TimeLayerWindow::locateFault(std::exception_ptr failure) const
{
    std::vector<FormulaInput> fields = ownFormulaFields();
    const std::string constants = fields.empty() ? std::string() : fields.front().constants;
    fields.push_back({in->phi_l, "0", {"t"}, constants});
    fields.push_back({in->phi_r, "0", {"t"}, constants});
    fields.push_back({in->result.solution, "0", {"x", "t"}, constants});
    InputFault fault = locateFormulaFault(failure, fields);
    if (fault.found())
        return fault;
    return locateBoundaryCondition(failure, {{in->alpha, in->beta}, {in->gamma, in->delta}});
}

void TimeLayerWindow::installResultViews()
{
    QwtPlot* const graph = in->result.plot_graph;
    QwtPlot* const error = in->result.plot_error;
    field.install(this, FieldKind::TimeLayers, {graph, error}, in->result.solution,
                  [this](int) { return timeLayerField(storedLayers(), in->result.solution); });
    for (QwtPlot* plot : {graph, error})
        addPlotMenuAction(plot, "orderStudy", "Порядок сходимости…", [this] { studyOrder(); });
}

void TimeLayerWindow::showResult(int layerMaximum)
{
    plots.setLayerMaximum(layerMaximum);
    plots.plotAll(storedLayers());
    field.resultChanged();
}

void TimeLayerWindow::clearShownResult()
{
    plots.resetSelectors();
    plots.setLayerMaximum(0);
    plots.detachCurves();
    field.resultChanged();
}

void TimeLayerWindow::updateCourant()
{
    const double h = in->rightX->value() / in->grid.grid_n->value();
    in->grid.sigma->display(courantNumber(in->eq_a->value(), in->grid.grid_tau->value(), h));
}

void TimeLayerWindow::updateStepX()
{
    in->grid.grid_h->display(in->rightX->value() / in->grid.grid_n->value());
}

void TimeLayerWindow::updateDuration()
{
    in->grid.grid_T->display(in->grid.grid_k->value() * in->grid.grid_tau->value());
}

void TimeLayerWindow::on_solution_returnPressed()
{
    redraw([this] { plots.plotAll(storedLayers()); });
}

void TimeLayerWindow::on_eq_a_valueChanged(double) { updateCourant(); }

void TimeLayerWindow::on_rightX_valueChanged(double)
{
    updateCourant();
    updateStepX();
}

void TimeLayerWindow::on_grid_n_valueChanged(int)
{
    updateCourant();
    updateStepX();
}

void TimeLayerWindow::on_grid_k_valueChanged(int) { updateDuration(); }

void TimeLayerWindow::on_grid_tau_valueChanged(double)
{
    updateCourant();
    updateDuration();
}

void TimeLayerWindow::selectLayer(int j, int k)
{
    redraw([this, j, k] { plots.selectLayer(j, k, storedLayers()); });
}

void TimeLayerWindow::on_plot_n1_valueChanged(int k) { selectLayer(0, k); }
void TimeLayerWindow::on_plot_n2_valueChanged(int k) { selectLayer(1, k); }
void TimeLayerWindow::on_plot_n3_valueChanged(int k) { selectLayer(2, k); }

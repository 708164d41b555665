#include "window/order_study.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTableWidget>
#include <QVBoxLayout>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_engine.h>
#include <qwt_symbol.h>

#include "window/plot_explorer.h"

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString number(double v) { return QString::number(v, 'g', 4); }

// What one grid gave: its values, or why it has none.
struct Solved {
    std::vector<double> values;
    bool failed = false;
    QString failure;
};

Solved solveGrid(const StudyGrid& grid)
{
    Solved s;
    try {
        s.values = grid.solve();
        for (double v : s.values)
            if (!std::isfinite(v))
                throw GridFailure{text("Результат расчетов не определен либо равен бесконечности")};
    } catch (const GridFailure& e) {
        s.failed = true;
        s.failure = e.reason;
    } catch (const std::bad_alloc&) {
        s.failed = true;
        s.failure = text("Недостаточно памяти для расчета на этой сетке");
    }
    return s;
}

// The rows of one series from its solved grids.
void addRows(StudyResult& result, const StudySeries& series, const std::vector<Solved>& solved,
             const std::vector<double>& exact)
{
    const std::size_t count = series.grids.size();
    std::vector<StudyRow> rows(count);
    for (std::size_t k = 0; k < count; ++k) {
        StudyRow& r = rows[k];
        r.series = series.name;
        r.steps = series.grids[k].steps;
        r.step = series.grids[k].step;
        r.expected = series.expectedText;
        r.failed = solved[k].failed;
        r.failure = solved[k].failure;
        if (r.failed)
            continue;
        if (!result.selfConvergence) {
            r.error = largestDifference(solved[k].values, exact);
            r.hasError = std::isfinite(r.error);
        } else if (k + 1 < count && !solved[k + 1].failed) {
            // The difference to the next finer grid stands in the coarser row.
            r.error = largestDifference(solved[k].values, solved[k + 1].values);
            r.hasError = std::isfinite(r.error);
        }
    }
    for (std::size_t k = 1; k < count; ++k) {
        const StudyRow& coarser = rows[k - 1];
        StudyRow& finer = rows[k];
        if (series.estimate && !coarser.failed && !finer.failed &&
            !solved[k - 1].values.empty() && !solved[k].values.empty())
            finer.estimate = number(series.estimate(solved[k - 1].values[0], solved[k].values[0],
                                                    coarser.step, finer.step));
        if (coarser.hasError && finer.hasError && finer.error > 0 && coarser.error > 0) {
            finer.order = std::log2(coarser.error / finer.error);
            finer.hasOrder = true;
        }
    }
    result.rows.insert(result.rows.end(), rows.begin(), rows.end());
    result.expectedOrders.push_back(series.expectedOrder);
}

class StudyWindow : public QDialog {
public:
    StudyWindow(QWidget* parent, const OrderStudy& study, const StudyResult& result);
};

void fillTable(QTableWidget* table, const StudyResult& result)
{
    QStringList headings{text("Метод"), text("Шаги"),
                         result.selfConvergence ? text("|u_h − u_h/2|") : text("Погрешность"),
                         text("Порядок p"), text("Порядок метода")};
    if (!result.estimateHeading.isEmpty())
        headings.push_back(result.estimateHeading);
    table->setColumnCount(headings.size());
    table->setHorizontalHeaderLabels(headings);
    table->setRowCount(static_cast<int>(result.rows.size()));
    int row = 0;
    for (const StudyRow& r : result.rows) {
        const QString error = r.failed ? r.failure : r.hasError ? number(r.error) : QString();
        const QString cells[] = {r.series, r.steps, error,
                                 r.hasOrder ? QString::number(r.order, 'f', 2) : QString(),
                                 r.expected, r.estimate};
        for (int column = 0; column < headings.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(row, column, item);
        }
        ++row;
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

const QColor kSeriesColours[] = {Qt::blue, Qt::red, Qt::darkGreen, Qt::magenta, Qt::darkCyan,
                                 Qt::darkYellow};

void fillPlot(QwtPlot* plot, const StudyResult& result)
{
    plot->setAxisScaleEngine(QwtPlot::xBottom, new QwtLogScaleEngine);
    plot->setAxisScaleEngine(QwtPlot::yLeft, new QwtLogScaleEngine);
    plot->setAxisTitle(QwtPlot::xBottom, text("Шаг"));
    plot->setAxisTitle(QwtPlot::yLeft, result.selfConvergence ? text("|u_h − u_h/2|")
                                                              : text("Погрешность"));
    plot->insertLegend(new QwtLegend, QwtPlot::BottomLegend);
    auto* grid = new QwtPlotGrid;
    grid->setPen(QColor(Qt::gray), 0, Qt::DotLine);
    grid->attach(plot);

    // Rows come series by series; each series one curve and its slope.
    std::size_t first = 0;
    std::size_t series = 0;
    std::vector<double> drawnSlopes;
    while (first < result.rows.size()) {
        std::size_t end = first;
        while (end < result.rows.size() && result.rows[end].series == result.rows[first].series)
            ++end;
        QVector<double> x, y;
        for (std::size_t k = first; k < end; ++k)
            if (result.rows[k].hasError && result.rows[k].error > 0) {
                x.push_back(result.rows[k].step);
                y.push_back(result.rows[k].error);
            }
        const QColor colour = kSeriesColours[series % 6];
        auto* curve = new QwtPlotCurve(result.rows[first].series);
        curve->setPen(colour, 2);
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(colour), QPen(colour),
                                       QSize(7, 7)));
        curve->setSamples(x, y);
        curve->attach(plot);

        // The reference slope through the finest point, over the same steps.
        const double p = result.expectedOrders[series];
        if (x.size() >= 2 && p > 0 &&
            std::find(drawnSlopes.begin(), drawnSlopes.end(), p) == drawnSlopes.end()) {
            drawnSlopes.push_back(p);
            const double x0 = x.back(), y0 = y.back();
            QVector<double> sx, sy;
            for (double step : x) {
                sx.push_back(step);
                sy.push_back(y0 * std::pow(step / x0, p));
            }
            auto* slope = new QwtPlotCurve(text("Наклон p = ") + QString::number(p));
            slope->setPen(QColor(Qt::darkGray), 1.5, Qt::DashLine);
            slope->setSamples(sx, sy);
            slope->attach(plot);
        }
        first = end;
        ++series;
    }
    plot->replot();
}

StudyWindow::StudyWindow(QWidget* parent, const OrderStudy& study, const StudyResult& result)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("orderStudyWindow"));
    setWindowTitle(text("Порядок сходимости"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 640);
    auto* layout = new QVBoxLayout(this);

    QString notes = study.rule;
    if (result.selfConvergence)
        notes += text("\nАналитическое решение не задано: сетки сравниваются между собой, "
                      "p = log2(|u_h − u_h/2| / |u_h/2 − u_h/4|).");
    else
        notes += text("\nПогрешность — наибольшее |u − U| в узлах, общих для всех сеток, "
                      "p = log2(e_k / e_k+1).");
    auto* label = new QLabel(notes, this);
    label->setObjectName(QStringLiteral("orderRule"));
    label->setWordWrap(true);
    layout->addWidget(label);

    auto* table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("orderTable"));
    fillTable(table, result);
    layout->addWidget(table, 1);

    auto* plot = new QwtPlot(this);
    plot->setObjectName(QStringLiteral("orderPlot"));
    plot->setCanvasBackground(Qt::white);
    fillPlot(plot, result);
    installPlotExplorer(plot);
    layout->addWidget(plot, 2);
}

}  // namespace

bool runOrderStudy(QWidget* parent, const OrderStudy& study)
{
    int total = 0;
    for (const StudySeries& s : study.series)
        total += static_cast<int>(s.grids.size()) + (s.exact ? 1 : 0);

    QProgressDialog progress(text("Расчет на сетках исследования…"), text("Отмена"), 0, total,
                             parent);
    progress.setObjectName(QStringLiteral("orderProgress"));
    progress.setWindowTitle(text("Порядок сходимости"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    StudyResult result;
    result.selfConvergence = !study.series.empty() && !study.series.front().exact;
    result.estimateHeading = study.estimateHeading;
    int done = 0;
    for (const StudySeries& s : study.series) {
        std::vector<Solved> solved;
        for (const StudyGrid& grid : s.grids) {
            // The modal dialog processes the events here, and only here.
            progress.setValue(done);
            if (progress.wasCanceled())
                return false;
            solved.push_back(solveGrid(grid));
            ++done;
        }
        std::vector<double> exact;
        if (s.exact) {
            progress.setValue(done);
            if (progress.wasCanceled())
                return false;
            const Solved analytic = solveGrid(StudyGrid{QString(), 0, s.exact});
            ++done;
            if (analytic.failed) {
                // Without U there is nothing to measure against.
                for (Solved& g : solved)
                    if (!g.failed) {
                        g.failed = true;
                        g.failure = analytic.failure;
                    }
            }
            exact = analytic.values;
        }
        addRows(result, s, solved, exact);
    }
    progress.setValue(total);
    if (progress.wasCanceled())
        return false;

    for (QDialog* old : parent->findChildren<QDialog*>(QStringLiteral("orderStudyWindow")))
        delete old;
    auto* window = new StudyWindow(parent, study, result);
    window->setWindowFlag(Qt::Window);
    window->show();
    return true;
}

std::vector<double> studyScales(const std::vector<StudyQuantity>& quantities)
{
    auto fits = [&quantities](std::initializer_list<double> scales) {
        for (double s : scales)
            for (const StudyQuantity& q : quantities) {
                const double v = scaledQuantity(q, s);
                if (q.whole && std::fabs(v - std::round(v)) > 1e-9 * std::max(1.0, v))
                    return false;
                // A step may land a hair beside a limit it equals.
                const double slack = q.whole ? 0 : 1e-12 * std::fabs(v);
                if (v < q.minimum - slack || v > q.maximum + slack)
                    return false;
            }
        return true;
    };
    if (fits({4, 2}))
        return {4, 2, 1};
    if (fits({0.5, 0.25}))
        return {1, 0.5, 0.25};
    return {};
}

double scaledQuantity(const StudyQuantity& q, double scale)
{
    return q.value * std::pow(scale, q.power);
}

void refuseStudy(QWidget* parent)
{
    QMessageBox::warning(
        parent, text("Порядок сходимости"),
        text("Сетку нельзя ни дважды укрупнить, ни дважды измельчить в пределах, которые "
             "допускает окно: число шагов должно делиться на 4 (для τ ∝ h² — шагов по времени "
             "на 16), а шаги всех трех сеток — оставаться в допустимых пределах."));
}

double largestDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double largest = 0;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return a.size() == b.size() ? largest : std::nan("");
}

bool variesInTime(const std::function<double(double)>& f, double T)
{
    const double first = f(0);
    for (double t : {T / 7, T / 3, T / 2, T})
        if (f(t) != first)
            return true;
    return false;
}

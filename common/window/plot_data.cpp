#include "window/plot_data.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QString>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include "window/csv_file.h"

namespace {

struct Column {
    QString title;
    std::vector<double> values;
};

std::vector<double> abscissae(const QwtPlotCurve& curve)
{
    std::vector<double> x(curve.dataSize());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = curve.sample(i).x();
    return x;
}

std::vector<double> ordinates(const QwtPlotCurve& curve)
{
    std::vector<double> y(curve.dataSize());
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = curve.sample(i).y();
    return y;
}

// Bit for bit, so that a column stands for exactly the abscissae it holds.
bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](double p, double q) {
               return p == q || (p != p && q != q);
           });
}

std::vector<const QwtPlotCurve*> attachedCurves(const QwtPlot* plot)
{
    std::vector<const QwtPlotCurve*> curves;
    for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        curves.push_back(static_cast<const QwtPlotCurve*>(item));
    return curves;
}

}  // namespace

std::string plotCurvesCsv(const QwtPlot* plot)
{
    struct Group {
        std::vector<double> x;
        std::vector<Column> curves;
    };
    std::vector<Group> groups;
    for (const QwtPlotCurve* curve : attachedCurves(plot)) {
        const std::vector<double> x = abscissae(*curve);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&x](const Group& g) { return sameValues(g.x, x); });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{x, {}});
        QString title = curve->title().text();
        if (title.isEmpty())
            title = plot->title().text();
        group->curves.push_back(Column{title, ordinates(*curve)});
    }

    QString axis = plot->axisTitle(QwtPlot::xBottom).text();
    if (axis.isEmpty())
        axis = QStringLiteral("x");
    std::vector<Column> columns;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const QString name = groups.size() == 1
                                 ? axis
                                 : QStringLiteral("%1 (%2)").arg(axis).arg(g + 1);
        columns.push_back(Column{name, groups[g].x});
        for (Column& c : groups[g].curves)
            columns.push_back(std::move(c));
    }

    std::string text;
    std::size_t rows = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        text += (c ? "," : "") + csvField(columns[c].title);
        rows = std::max(rows, columns[c].values.size());
    }
    text += '\n';
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c)
                text += ',';
            if (r < columns[c].values.size())
                text += csvNumber(columns[c].values[r]);
        }
        text += '\n';
    }
    return text;
}

bool savePlotData(const QwtPlot* plot, const QString& fileName)
{
    return writeCsvFile(fileName, plotCurvesCsv(plot));
}

void addSaveDataAction(QMenu* menu, QwtPlot* plot)
{
    QAction* save = menu->addAction(QString::fromUtf8("Сохранить данные…"));
    save->setObjectName(QStringLiteral("saveDataAction"));
    QObject::connect(menu, &QMenu::aboutToShow, save, [save, plot] {
        save->setEnabled(!plot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    });
    QObject::connect(save, &QAction::triggered, plot, [plot] {
        const QString title = plot->title().text();
        const QString fileName =
            askCsvFileName(plot->window(), title.isEmpty() ? QStringLiteral("plot") : title);
        if (!fileName.isEmpty())
            savePlotData(plot, fileName);
    });
}

#include "window/time_layer_field.h"

#include <memory>

#include <QLineEdit>

#include "engine/function_of.h"
#include "window/frame.h"

FieldGrid timeLayerField(const StoredLayers& r, const QLineEdit* solution)
{
    if (r.u.empty())
        return FieldGrid();
    const int layers = static_cast<int>(r.u.size());
    FieldGrid field(FieldAxis{QStringLiteral("x"), r.nodeCount, r.h},
                    FieldAxis{QStringLiteral("t"), layers, r.tau});
    for (int k = 0; k < layers; ++k)
        for (int i = 0; i < r.nodeCount; ++i)
            field.numeric(i, k) = r.u[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
    field.setAnalytic(solution->text(), [&] {
        auto U = std::make_shared<FunctionOfXT>(formulaText(solution), r.constants);
        return FieldGrid::AnalyticAt([U](double x, double t) { return (*U)(x, t); });
    });
    return field;
}

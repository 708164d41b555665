#include "time_layer_checks.h"

void expectLayers(const Layers& u, int layerCount, int nodeCount, const std::string& what)
{
    if (u.size() != static_cast<std::size_t>(layerCount))
        fault(what + ": " + std::to_string(u.size()) + " layers instead of " +
              std::to_string(layerCount));
    for (const Layer& layer : u) {
        if (layer.size() != static_cast<std::size_t>(nodeCount))
            fault(what + ": a layer of " + std::to_string(layer.size()) + " nodes instead of " +
                  std::to_string(nodeCount));
        expectFinite(layer, what);
    }
}

void checkResultPage(const std::string& U, const std::string& constants, const Layers& u,
                     int nodeCount, double h, double tau, const int (&shown)[3],
                     const std::string& what)
{
    const std::string page = what + " result page";
    calculation(page.c_str(), [&] {
        FunctionOfXT exact(U, constants);
        for (int k : shown) {
            const CurvePoints analytic = analyticLayer(exact, nodeCount, h, k * tau);
            expectFinite(analytic.x, page + ", analytic layer, x");
            expectFinite(analytic.y, page + ", analytic layer, U");
        }
        const CurvePoints error = maxErrorByLayer(exact, u, nodeCount, h, tau);
        expectFinite(error.x, page + ", error curve, t");
        expectFinite(error.y, page + ", error curve, error");
    });
}

#include "evolution/time_grid.h"

void TimeGrid::setLength(double length)
{
    l = length;
    h = l / (nodeCount - 1);
}

void TimeGrid::setNodeCount(int count)
{
    nodeCount = count;
    h = l / (count - 1);
}

void TimeGrid::setTau(double step)
{
    tau = step;
    T = tau * (layerCount - 1);
}

void TimeGrid::setLayerCount(int count)
{
    layerCount = count;
    T = (count - 1) * tau;
}

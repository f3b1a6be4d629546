#pragma once

#include "qcustomplot.h"

#include <cmath>

// The value a step-centre graph draws at key x: the nearest point's, NaN on
// an empty graph.
inline double drawnAt(const QCPGraph *g, double x)
{
    double value = std::nan(""), best = 1e300;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
        if (std::abs(it->key - x) < best) {
            best = std::abs(it->key - x);
            value = it->value;
        }
    }
    return value;
}

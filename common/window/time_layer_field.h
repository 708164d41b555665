#pragma once

// The field of heatbench and wavebench: u over (x, t), every layer of the
// kept result, with U from the result page's solution line.

#include "window/field_grid.h"
#include "window/result_page.h"

class QLineEdit;

// An empty grid before any calculation.
FieldGrid timeLayerField(const StoredLayers& r, const QLineEdit* solution);

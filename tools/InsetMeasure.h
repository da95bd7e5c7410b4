// Measures where the typed text starts in every cell of a label grid on a rendered page: the
// distance from each cell's left edge to the first ink in it.
#pragma once

#include <string>

#include "app/LabelGrid.h"
#include "tools/PgmImage.h"

struct TInsetMeasurement {
  int CellsChecked = 0;
  double NearestMm = 0;  // the smallest and largest distance found
  double FarthestMm = 0;
  std::string Problem;   // the first cell without text; empty when none
};

// Cells too small to hold a line of text after the inset are left out.
TInsetMeasurement MeasureTextInset(const TLabelGrid& grid, const TPgmImage& page, double dpi);

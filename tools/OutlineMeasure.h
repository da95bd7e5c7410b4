// Measures the test sheet as printed: the label outlines, the crosses at the label centres and the
// two measuring marks, on a page rendered at `dpi`. The legend box and the marks hide or cross
// the grid, so what lies within a millimetre of them is not taken as outline.
#pragma once

#include <string>

#include "app/Catalogue.h"
#include "tools/PgmImage.h"

struct TOutlineMeasurement {
  int OutlinesChecked = 0;   // outline crossings measured
  int CrossesChecked = 0;
  std::string Problem;       // the first thing missing or out of place; empty when none
  double WorstErrorMm = 0;   // of outlines and marks
  std::string WorstEdge;
};

TOutlineMeasurement MeasureTestSheet(const TLabelArticle& article, const TPgmImage& page, double dpi);

// Measures the test sheet as printed: the label outlines, every cross at the label centres and the
// two measuring marks with their verniers' ticks, on a page rendered at `dpi`. The marks' areas
// lie inside labels; scan lines through them leave them out.
#pragma once

#include <string>

#include "app/Catalogue.h"
#include "tools/PgmImage.h"

struct TOutlineMeasurement {
  int OutlinesChecked = 0;   // outline crossings measured
  int CrossesChecked = 0;
  std::string Problem;       // the first thing missing or out of place; empty when none
  double WorstErrorMm = 0;   // of outlines, marks and ticks
  std::string WorstEdge;
};

TOutlineMeasurement MeasureTestSheet(const TLabelArticle& article, const TPgmImage& page, double dpi);

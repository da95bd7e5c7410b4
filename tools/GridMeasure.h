// Measures the cell edges of a checkerboard-filled label grid on a rendered page and compares
// them with the ideal edges of the article.
#pragma once

#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "tools/PgmImage.h"

struct TGridMeasurement {
  bool EdgesFound = true;  // every scan line crossed exactly the grid's edges
  std::string Problem;     // the first scan line that did not
  double WorstErrorMm = 0;
  std::string WorstEdge;
};

// Scans once through the middle of every row and every column of the page rendered at `dpi`.
TGridMeasurement MeasureGrid(const TLabelArticle& article, const TPgmImage& page, double dpi);
// The same against edges given in millimetres from the page's left and top sides.
TGridMeasurement MeasureGrid(const std::vector<double>& columnEdgesMm, const std::vector<double>& rowEdgesMm,
                             const TPgmImage& page, double dpi);

// True when nothing is printed: no pixel is darker than near-white.
bool IsBlank(const TPgmImage& page);

// Where an article's labels sit on an A4 portrait sheet: the grid of cells, centred on the page,
// with every edge in twips (1/1440 inch), the unit the word processor stores table geometry in.
// The template generator and the program's sheet preview both draw from it.
#pragma once

#include <vector>

#include "app/Catalogue.h"

inline constexpr int A4WidthHundredthsMm = 21000;
inline constexpr int A4HeightHundredthsMm = 29700;

// Nearest twip to a length given in 1/200 mm; half a twip rounds up.
int TwipsFromHalfHundredthsMm(long long halfHundredthsMm);

struct TLabelGrid {
  int Columns;
  int Rows;
  int PageWidthTwips;
  int PageHeightTwips;
  // Columns + 1 (Rows + 1) absolute edges from the page's left (top) side. Each is rounded from
  // its own ideal position, so cell sizes, as differences, never accumulate rounding.
  std::vector<int> ColumnEdgesTwips;
  std::vector<int> RowEdgesTwips;
};

// Throws std::invalid_argument when the labels do not fill whole rows of the page.
TLabelGrid LabelGridFor(const TLabelArticle& article);

// Edge `index` in 1/200 mm, which keeps the centring margin (half the free space) exact.
long long ColumnEdgeHalfHundredthsMm(const TLabelArticle& article, int index);
long long RowEdgeHalfHundredthsMm(const TLabelArticle& article, int index);

// Ideal position of edge `index` in millimetres, the value the twips above approximate.
double IdealColumnEdgeMm(const TLabelArticle& article, int index);
double IdealRowEdgeMm(const TLabelArticle& article, int index);

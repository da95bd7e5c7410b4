// Where the start-label picker draws an article's sheet inside the room it is given, which label
// lies under a point, and how the keys move the start. Labels are numbered from 1, row by row,
// left to right, as they are filled.
#pragma once

#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "platform/graphics/Rect.h"
#include "platform/gui/InputEvents.h"

class TStartLabelLayout {
 public:
  // The page at the largest scale at which it fits `room` whole, centred in it. Throws
  // std::invalid_argument for an article whose labels do not fill whole rows of the page.
  TStartLabelLayout(const TLabelArticle& article, const TRect& room);

  int Columns() const { return static_cast<int>(FColumnEdges.size()) - 1; }
  int Rows() const { return static_cast<int>(FRowEdges.size()) - 1; }
  int Count() const { return Columns() * Rows(); }
  // The page's outline, both edges' pixels inside.
  TRect PageRect() const { return FPage; }
  // Label `label`'s outline; neighbours share the pixel line between them.
  TRect LabelRect(int label) const;
  // The label whose outline holds `point`, or 0; a shared line belongs to the label right of or
  // below it.
  int LabelAt(TPoint point) const;

 private:
  TRect FPage;
  // Pixel lines of the label edges, absolute in the room's coordinates.
  std::vector<int> FColumnEdges;
  std::vector<int> FRowEdges;
};

// The 1-based row and column of a label.
struct TLabelPlace {
  int Row;
  int Column;
};
TLabelPlace LabelPlace(int label, int columns);

// The start after `key` on a sheet of `count` labels in `columns` columns: an arrow moves it one
// label in its direction and stops at the sheet's edge, Home and End go to the first and the last
// label; any other key leaves it.
int MovedStartLabel(int start, TKey key, int columns, int count);
// Whether `key` is one MovedStartLabel answers.
bool MovesStartLabel(TKey key);

// «Этикетка 5: ряд 3, колонка 1».
std::string StartLabelText(int label, int columns);

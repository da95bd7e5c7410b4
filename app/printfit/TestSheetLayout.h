// Where the test sheet puts its two measuring marks and its instructions, in millimetres from the
// paper's top left corner. Each mark lies on a whole or half millimetre, at least 4 mm from every
// label outline and centre line running the same way, so a ruler laid from the paper's edge reads
// it without confusing it with the grid.
#pragma once

#include "app/Catalogue.h"

struct TMmRect {
  double Left, Top, Right, Bottom;
};

struct TTestSheetLayout {
  double VerticalMarkMm;    // the vertical mark's distance from the left paper edge
  double HorizontalMarkMm;  // the horizontal mark's distance from the top paper edge
  TMmRect VerticalMark;     // the line, as a zero-width rectangle
  TMmRect HorizontalMark;
  TMmRect Legend;           // the instructions' white box
};

inline constexpr double CrossArmMm = 3;

TTestSheetLayout TestSheetLayoutFor(const TLabelArticle& article);

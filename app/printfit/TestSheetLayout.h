// Where the test sheet puts its two measuring marks, in millimetres from the paper's top left
// corner. Each mark ends in a vernier: ten ticks 0.9 mm apart beside the mark, so that against a
// ruler's millimetres the tick that lines up best gives the tenths. Mark and vernier lie inside
// one label, clear of its outline and its cross, and the two never overlap, so the sheet hides
// no line a user lays on the label sheet.
#pragma once

#include "app/Catalogue.h"

struct TMmRect {
  double Left, Top, Right, Bottom;
};

inline constexpr double CrossArmMm = 3;
inline constexpr int VernierTicks = 10;  // after the mark itself, which is tick 0
inline constexpr double VernierStepMm = 0.9;
inline constexpr double MarkLengthMm = 12;
inline constexpr double ShortTickMm = 2.5, LongTickMm = 4;  // every fifth tick is long
inline constexpr double CaptionWidthMm = 9, CaptionHeightMm = 2.4;  // "30,0 мм" beside the mark
inline constexpr double DigitBoxMm = 3;                             // "5", "10" beyond the long ticks
inline constexpr double HorizontalCaptionLeftMm = 3;                // from the horizontal mark's start

// One mark. Across the mark, the ruler's edge lies along the ticks' ends: the vertical mark's
// ruler runs from the left paper edge, the horizontal mark's from the top.
struct TMeasuringMark {
  double DistanceMm;      // of the mark from its paper edge: the value the ruler should read
  double RulerEdgeMm;     // where the ticks end, across the ruler (y for the vertical mark)
  TMmRect Area;           // the mark, its ticks and their labels
};

struct TTestSheetLayout {
  TMeasuringMark Vertical;    // read from the left paper edge
  TMeasuringMark Horizontal;  // read from the top paper edge
};

TTestSheetLayout TestSheetLayoutFor(const TLabelArticle& article);

// The metrics of the labels' font, Arial, as its metric-equal Liberation Sans Regular has them, in
// font units: committed data, so text is measured alike on every platform.
#pragma once

#include <cstddef>
#include <iterator>

struct TSansVerticalMetrics {
  int UnitsPerEm;
  int Ascent, Descent, LineGap;
};

struct TSansAdvance {
  char32_t Code;
  int Advance;
};

extern const TSansVerticalMetrics SansVertical;
// Sorted by code point.
extern const TSansAdvance SansAdvances[];
extern const std::size_t SansAdvanceCount;

/*
 * Scales logical pixels to device pixels with integer rounding, using floor division so negative
 * coordinates round the same way as positive ones.
 */
#include "DpiScale.h"

namespace {

int FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return static_cast<int>(q * b > a ? q - 1 : q);
}

}  // namespace

int TDpiScale::Edge(int edge) const { return FloorDiv(2LL * edge * Dpi + Standard, 2LL * Standard); }

int TDpiScale::Logical(int device) const {
  int x = FloorDiv(1LL * device * Standard, Dpi);
  while (Edge(x + 1) <= device) ++x;
  while (Edge(x) > device) --x;
  return x;
}

int TDpiScale::FontHeight(int height) const {
  const long long magnitude = (2LL * (height < 0 ? -height : height) * Dpi + Standard) / (2LL * Standard);
  return static_cast<int>(height < 0 ? -magnitude : magnitude);
}

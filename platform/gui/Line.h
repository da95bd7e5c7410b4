// Line shape: one segment from 10 px in from the box's top-left corner to 10 px in from its
// bottom-right corner, the end point excluded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Control.h"
#include "platform/graphics/Color.h"

class TLine : public TControl {
 public:
  explicit TLine(TComponent* owner);
  std::string ClassName() const override { return "TLine"; }

  void SetColor(TColor color);
  // The pixels the segment covers, in the box's coordinates.
  std::vector<std::pair<int, int>> SegmentPixels() const;

  void Paint(TPaintCanvas& canvas) override;

 private:
  TColor FColor = 0;
};

// Filled rectangle without an outline.
#pragma once

#include <string>

#include "Control.h"
#include "platform/graphics/Color.h"

class TShape : public TControl {
 public:
  explicit TShape(TComponent* owner);
  std::string ClassName() const override { return "TShape"; }

  void SetBrushColor(TColor color);

  // Fills from (0, 0) to Width() by Height() with the brush colour, without an outline.
  void Paint(TPaintCanvas& canvas) override;

 private:
  // White until SetBrushColor is called.
  TColor FBrushColor = RGB(255, 255, 255);
};

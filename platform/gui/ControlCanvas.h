// The drawn surface of a control, read back for capture, in the screen's own pixels.
#pragma once

#include "Control.h"
#include "platform/graphics/Surface.h"

class TControlCanvas final : public TSurface {
 public:
  explicit TControlCanvas(TControl& control) : FControl(control) {}

  // The visible part of the client area: empty while the control is not showing.
  TRect ClipRect() const override;
  // What the control shows in `area`. The backend keeps the pixels between captures and draws
  // again only what changed.
  TPixelView Read(const TRect& area) override;
  // True when reading `area` now would give the same pixels as the last read.
  bool Unchanged(const TRect& area) const;

 private:
  TControl& FControl;
};

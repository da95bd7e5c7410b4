// The drawn surface of a control, read back for capture.
#pragma once

#include "Control.h"
#include "platform/graphics/Surface.h"

class TControlCanvas final : public TSurface {
 public:
  explicit TControlCanvas(TControl& control);
  ~TControlCanvas() override;

  // The visible part of the client area: empty while the control is not showing.
  TRect ClipRect() const override;
  // Draws only `area` of the control, into a buffer the control keeps between captures; when
  // nothing in the control has been painted or invalidated since, the buffer is returned as is.
  TPixelView Read(const TRect& area) override;

 private:
  TControl& FControl;
};

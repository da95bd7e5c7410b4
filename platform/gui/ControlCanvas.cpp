/*
 * Reads a control's drawn pixels back through its peer, and works out which part of it lies inside
 * its parent's client area, converted to device pixels.
 */
#include "ControlCanvas.h"

#include <algorithm>

#include "WidgetSet.h"

TRect TControlCanvas::ClipRect() const {
  if (!FControl.Showing()) return {};
  // The parent's client area clips the control.
  TRect visible = Rect(0, 0, FControl.Width(), FControl.Height());
  if (const TWinControl* parent = FControl.Parent()) {
    // A control partly off the parent's left or top edge loses that part; a Left of -10 makes the
    // visible part start at 10.
    visible.Left = std::max(visible.Left, -FControl.Left());
    visible.Top = std::max(visible.Top, -FControl.Top());
    visible.Right = std::min(visible.Right, parent->ClientWidth() - FControl.Left());
    visible.Bottom = std::min(visible.Bottom, parent->ClientHeight() - FControl.Top());
  }
  if (visible.IsEmpty()) return {};
  const TRect device = FControl.Peer().DeviceArea(Rect(0, 0, visible.Right, visible.Bottom));
  return Rect(0, 0, device.Right, device.Bottom);
}

TPixelView TControlCanvas::Read(const TRect& area) { return FControl.Peer().Capture(area); }

bool TControlCanvas::Unchanged(const TRect& area) const { return FControl.Peer().Unchanged(area); }

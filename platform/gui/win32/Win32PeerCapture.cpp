// A peer's capture: the control painted again into pixels of its own, and whether anything it
// shows changed since.
#include "Win32Peer.h"

#include <algorithm>

void TWin32Peer::MarkChanged() {
  for (TWin32Peer* peer = this; peer; peer = peer->FParent) peer->FChanged = true;
}

bool TWin32Peer::Unchanged(const TRect& area) const {
  return FCapture && !FChanged && area == FCapturedArea;
}

TPixelView TWin32Peer::Capture(const TRect& area) {
  const int width = std::max(1, area.Width());
  const int height = std::max(1, area.Height());
  if (!FCapture) {
    FCapture = std::make_unique<TPixelSurface>(width, height);
    FChanged = true;
  } else if (width != FCapture->Width() || height != FCapture->Height()) {
    FCapture->Resize(width, height);
    FChanged = true;
  }
  if (FChanged || area != FCapturedArea) {
    PaintTree(FCapture->DC(), {-area.Left, -area.Top}, true);
    GdiFlush();
    FCapturedArea = area;
    FChanged = false;
  }
  return {static_cast<const std::uint8_t*>(FCapture->Bits()), width * 4, 4};
}

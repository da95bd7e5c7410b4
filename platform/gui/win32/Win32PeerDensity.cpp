// A peer's density mapping: its logical client area on its window's device pixels, points on the
// screen, and the window laid out again when it moves to a screen of another density.
#include "Win32Peer.h"

#include "Win32Convert.h"
#include "Win32Dpi.h"

TDeviceMap TWin32Peer::Map() const {
  // Every control maps on the grid of its window's logical origin, so that edges meet.
  TDeviceMap map;
  const TWin32Peer* peer = this;
  for (; peer && !peer->OwnsScale(); peer = peer->FParent)
    map.Origin = {map.Origin.X + peer->FBounds.Left, map.Origin.Y + peer->FBounds.Top};
  map.Scale = peer ? peer->FScale : SystemScale();
  return map;
}

TPoint TWin32Peer::DeviceOffsetFrom(const TWin32Peer* ancestor) const {
  const TDeviceMap own = Map();
  const TPoint origin = ancestor ? ancestor->Map().Origin : TPoint{};
  return {own.Scale.Edge(own.Origin.X) - own.Scale.Edge(origin.X), own.Scale.Edge(own.Origin.Y) - own.Scale.Edge(origin.Y)};
}

TPoint TWin32Peer::DeviceOffsetInHost() const { return DeviceOffsetFrom(Host()); }

TPoint TWin32Peer::DeviceOffsetInParent() const {
  if (!FParent) return {};
  return FParent->Map().Point({FBounds.Left, FBounds.Top});
}

TMouseEvent TWin32Peer::MouseEvent(UINT message, WPARAM wParam, LPARAM lParam) const {
  TMouseEvent event = MouseEventFromMessage(message, wParam, lParam, CurrentShiftState() & ssAlt);
  event.Pos = Map().Logical(event.Pos);
  return event;
}

POINT TWin32Peer::ScreenPixel(TPoint point) const {
  const TPoint offset = DeviceOffsetInHost();
  const TPoint device = Map().Point(point);
  POINT screen{device.X + offset.X, device.Y + offset.Y};
  if (const TWin32Peer* host = Host()) ::ClientToScreen(host->FWindow, &screen);
  return screen;
}

RECT TWin32Peer::ScreenPixels(const TRect& area) const {
  const POINT topLeft = ScreenPixel({area.Left, area.Top});
  const POINT bottomRight = ScreenPixel({area.Right, area.Bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TPoint TWin32Peer::PointAtScreenPixel(POINT screen) const {
  if (const TWin32Peer* host = Host()) ::ScreenToClient(host->FWindow, &screen);
  const TPoint offset = DeviceOffsetInHost();
  return Map().Logical({screen.x - offset.X, screen.y - offset.Y});
}

TPoint TWin32Peer::ClientToScreen(TPoint point) const { return LogicalScreenPoint(ScreenPixel(point)); }

void TWin32Peer::Rescale(TDpiScale scale) {
  FScale = scale;
  // The frame grows with the density, so the client area is sized again.
  if (FStyle.TopLevel) SetClientSize(FBounds.Width(), FBounds.Height());
  if (FStyle.Popup) SetBounds(FBounds);
  PlaceChildWindows();
  RedrawWindow(FWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TWin32Peer::PlaceChildWindows() {
  // Every capture inside is stale: its pixels are of the old density.
  FChanged = true;
  for (TWin32Peer* child : FChildren) {
    if (child->FWindow && !child->OwnsScale()) child->SetBounds(child->FBounds);
    child->PlaceChildWindows();
  }
}

// A peer's painting: invalidation, and the tree of controls drawn through one back buffer, the
// windowless ones on their parent in stacking order.
#include "Win32Peer.h"

#include <algorithm>

#include "GdiPaintCanvas.h"
#include "PixelSurface.h"
#include "Win32Convert.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

namespace {

// One back buffer shared by every window's painting, grown as needed. A device-independent one,
// as the captures are: text drawn on a display's bitmap can come out wider than it measures.
HDC BackBuffer(int width, int height) {
  static TPixelSurface buffer(width, height);
  if (width > buffer.Width() || height > buffer.Height())
    buffer.Resize(std::max(width, buffer.Width()), std::max(height, buffer.Height()));
  return buffer.DC();
}

bool Intersect(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

// BeginPaint's pair: EndPaint runs also when painting fails, or the window would ask again at once.
struct TPaintSession {
  HWND Window;
  PAINTSTRUCT Paint{};
  HDC DC;
  explicit TPaintSession(HWND window) : Window(window), DC(BeginPaint(window, &Paint)) {}
  ~TPaintSession() { EndPaint(Window, &Paint); }
  TPaintSession(const TPaintSession&) = delete;
  TPaintSession& operator=(const TPaintSession&) = delete;
};

}  // namespace

void TWin32Peer::Invalidate() {
  MarkChanged();
  if (FWindow)
    InvalidateRect(FWindow, nullptr, FALSE);
  else if (FParent && FVisible)
    FParent->InvalidateArea(FBounds);
}

void TWin32Peer::InvalidateArea(const TRect& area) {
  TWin32Peer* host = Host();
  if (!host) return;
  const TPoint offset = DeviceOffsetInHost();
  const TRect device = Map().Area(area);
  const RECT box = ToWinRect(Rect(device.Left + offset.X, device.Top + offset.Y, device.Right + offset.X,
                                  device.Bottom + offset.Y));
  InvalidateRect(host->FWindow, &box, FALSE);
}

void TWin32Peer::PaintTree(HDC dc, TPoint origin, bool windowedToo) {
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, origin.X, origin.Y, nullptr);
  const TDeviceMap map = Map();
  const TRect size = map.Area(ClientRect());
  IntersectClipRect(dc, 0, 0, size.Right, size.Bottom);
  RECT clip;
  if (GetClipBox(dc, &clip) != NULLREGION) {
    PaintSelf(dc);
    const TRect visible = FromWinRect(clip);
    for (TWin32Peer* child : FChildren) {
      const TRect area = map.Area(child->FBounds);
      if (child->FVisible && (windowedToo || !child->FWindow) && Intersect(area, visible))
        child->PaintTree(dc, {origin.X + area.Left, origin.Y + area.Top}, windowedToo);
    }
  }
  RestoreDC(dc, saved);
}

void TWin32Peer::PaintSelf(HDC dc) {
  if (!FControl) return;
  TGdiPaintCanvas canvas(dc, Map());
  Application().Guard([&] { FControl->Paint(canvas); });
}

void TWin32Peer::Paint() {
  TPaintSession paint(FWindow);
  const HDC dc = paint.DC;
  const TRect area = FromWinRect(paint.Paint.rcPaint);
  if (!area.IsEmpty()) {
    const HDC buffer = BackBuffer(area.Width(), area.Height());
    // The buffer holds the painted area only, so the tree is drawn shifted by its corner.
    const int saved = SaveDC(buffer);
    IntersectClipRect(buffer, 0, 0, area.Width(), area.Height());
    // A child window shows its parent through the parts it leaves unpainted (a label's text).
    if (FParent && !FStyle.TopLevel && !FStyle.Popup) {
      const TPoint offset = DeviceOffsetInParent();
      FParent->PaintTree(buffer, {-area.Left - offset.X, -area.Top - offset.Y}, false);
    }
    PaintTree(buffer, {-area.Left, -area.Top}, false);
    RestoreDC(buffer, saved);
    BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), buffer, 0, 0, SRCCOPY);
  }
}

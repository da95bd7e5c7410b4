// The Win32 side of one control (its parts: Win32Peer*.cpp, one concern each). Controls that take input have a child window of their own; the
// others are windowless and painted by their parent in stacking order. Every control is painted
// by the layer, through a back buffer, so a capture simply paints the control and everything
// inside it again into a memory bitmap: exact while covered or minimised, and without siblings.
#pragma once

#include <memory>
#include <vector>

#include "PixelSurface.h"
#include "Win32Api.h"
#include "Win32Convert.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/InputEvents.h"
#include "platform/gui/WidgetSet.h"

class TWin32Peer : public TControlPeer {
 public:
  // `control` is null for peers that draw and handle input themselves (the list).
  TWin32Peer(TControl* control, const TPeerStyle& style);
  ~TWin32Peer() override;
  TWin32Peer(const TWin32Peer&) = delete;
  TWin32Peer& operator=(const TWin32Peer&) = delete;

  // The control this peer shows; null for the list's.
  TControl* Control() const { return FControl; }
  // The control's own window, or null for a windowless control.
  HWND Window() const { return FWindow; }
  // Where the window reports its closing, activation and input; null for most.
  TWindowEvents* WindowEvents() const { return FWindowEvents; }
  // The peer a window of this layer belongs to, or null.
  static TWin32Peer* FromWindow(HWND window);

  void SetParent(TControlPeer* parent) override;
  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void BringToFront() override;
  void SendToBack() override;
  void Invalidate() override;
  void SetFocus() override;
  bool Focused() const override;
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override;
  // A logical point of the screen (LogicalScreenPoint), as the layer places windows with.
  TPoint ClientToScreen(TPoint point) const override;
  // The screen's device pixel at a point of the client area, and an area's pixels on the screen:
  // where the system's own calls want them (the cursor, screen readers).
  POINT ScreenPixel(TPoint point) const;
  RECT ScreenPixels(const TRect& area) const;
  // The logical point of the client area at a device pixel of the screen.
  TPoint PointAtScreenPixel(POINT screen) const;
  bool PointerInside() const override;
  TRect DeviceArea(const TRect& area) const override { return Map().Area(area); }
  bool Unchanged(const TRect& area) const override;
  TPixelView Capture(const TRect& area) override;
  void SetCaption(const std::string& caption) override;
  void SetClientSize(int width, int height) override;
  void Close() override;
  void SetWindowEvents(TWindowEvents* events) override { FWindowEvents = events; }
  void NotifyAccessible(TAccessibleEvent event, int item) override;
  void SetAccessibleName(const std::string& name) override;

  // Paints this control at device point `origin` of `dc`, clipped to its bounds, then its
  // children in stacking order: only the windowless ones, or, for a capture, all of them.
  void PaintTree(HDC dc, TPoint origin, bool windowedToo);

  // Sets the icon of every top-level window, now and later.
  static void SetTopLevelIcon(HICON icon);

 protected:
  virtual void PaintSelf(HDC dc);
  // A window message; the default handles painting, mouse, keys, focus and closing.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual bool DispatchKeyDown(const TKeyEvent& event);
  virtual bool DispatchKeyUp(const TKeyEvent& event);
  virtual HCURSOR Cursor() const;
  // The shown state changed: size, position, visibility, contents. Captures of this control and
  // of every control around it are stale.
  void MarkChanged();
  void InvalidateArea(const TRect& area);
  TRect ClientRect() const { return Rect(0, 0, FBounds.Width(), FBounds.Height()); }
  bool Hovered() const { return FHovered; }
  // The layer works in logical pixels (96 to the inch); the windows show them at their monitor's
  // density. This control's client area in logical and in device pixels.
  TDeviceMap Map() const;
  // A mouse message of this control's window, in logical pixels.
  TMouseEvent MouseEvent(UINT message, WPARAM wParam, LPARAM lParam) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CreateOwnWindow();
  void Paint();
  void HandleMouse(TMouseAction action, UINT message, WPARAM wParam, LPARAM lParam);
  void HandleKey(UINT message, WPARAM wParam, LPARAM lParam);
  void HandleClose();
  void PlaceOnFirstShow();
  // The peer whose window shows this control, and where this control lies in that window.
  TWin32Peer* Host();
  const TWin32Peer* Host() const;
  // Where this control's client area starts in its host window's, or in that of an ancestor
  // (null: its logical origin's device point), in device pixels.
  TPoint DeviceOffsetInHost() const;
  TPoint DeviceOffsetFrom(const TWin32Peer* ancestor) const;
  // Where this control's client area starts in its parent's, in device pixels.
  TPoint DeviceOffsetInParent() const;
  TWin32Peer* TopLevel();
  bool OwnsScale() const { return FStyle.TopLevel || FStyle.Popup; }
  // The child windows inside this control placed again, after the density changed.
  void PlaceChildWindows();
  void Rescale(TDpiScale scale);
  // Every focusable, shown and enabled control inside this one, in tab order.
  void CollectTabStops(std::vector<TWin32Peer*>& stops);
  void MoveFocus(bool forward);
  // WM_SETFOCUS: a top-level window hands the focus on to its control; a control is noted as the
  // one that had it last.
  void FocusArrived();
  // Hidden or disabled: a focus inside moves to the window's next usable tab stop.
  void PassFocusOn();

  TControl* FControl;
  TPeerStyle FStyle;
  TWindowEvents* FWindowEvents = nullptr;
  HWND FWindow = nullptr;
  TWin32Peer* FParent = nullptr;
  std::vector<TWin32Peer*> FChildren;  // stacking order, the backmost first
  std::vector<TWin32Peer*> FTabChain;
  TRect FBounds;
  TDpiScale FScale;  // windows of their own on the desktop: their monitor's density
  bool FVisible = false;
  bool FEnabled = true;
  bool FHovered = false;
  bool FPlaced = false;
  bool FChanged = true;
  HWND FLastFocus = nullptr;  // top-level: the child that had the focus when it went elsewhere
  // The capture's own pixels, made on the first capture.
  std::unique_ptr<TPixelSurface> FCapture;
  TRect FCapturedArea;
};

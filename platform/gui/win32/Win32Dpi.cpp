/*
 * Finds the screen density of the system and of a single window, converts points and areas between
 * device and logical pixels, sizes window frames and reads system metrics. The per-density user32
 * calls are looked up on first use and each is kept in a function-local static. Where a call is
 * absent, older calls that ignore density stand in.
 */
#include "Win32Dpi.h"

namespace {

template <typename TFunction>
TFunction User32Function(const char* name) {
  // The module handle is taken once. A missing export yields a null pointer, which each caller
  // checks before use.
  static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

using TSetContext = BOOL(WINAPI*)(HANDLE);
using TDpiForWindow = UINT(WINAPI*)(HWND);
using TDpiForSystem = UINT(WINAPI*)();
using TAdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using TMetricForDpi = int(WINAPI*)(int, UINT);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, for headers that predate it.
const HANDLE PerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));

// GetDC of a null window gives the screen's context. Without a DC, or with a density of zero, the
// standard density is returned.
int DeviceDpi(HWND window) {
  const HDC dc = GetDC(window);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
  if (dc) ReleaseDC(window, dc);
  return dpi > 0 ? dpi : TDpiScale::Standard;
}

}  // namespace

void EnablePerMonitorDpiAwareness() {
  // Where the call is absent, the process keeps the awareness it started with.
  if (const auto set = User32Function<TSetContext>("SetProcessDpiAwarenessContext")) set(PerMonitorAwareV2);
}

TDpiScale SystemScale() {
  static const auto forSystem = User32Function<TDpiForSystem>("GetDpiForSystem");
  const int dpi = forSystem ? static_cast<int>(forSystem()) : DeviceDpi(nullptr);
  return {dpi > 0 ? dpi : TDpiScale::Standard};
}

TDpiScale WindowScale(HWND window) {
  static const auto forWindow = User32Function<TDpiForWindow>("GetDpiForWindow");
  // A null window, an absent call or an answer of zero all fall back to the system's density.
  const int dpi = forWindow && window ? static_cast<int>(forWindow(window)) : 0;
  return dpi > 0 ? TDpiScale{dpi} : SystemScale();
}

TPoint LogicalScreenPoint(POINT device) {
  const TDpiScale scale = SystemScale();
  return {scale.Logical(device.x), scale.Logical(device.y)};
}

POINT DeviceScreenPoint(TPoint logical) {
  const TDpiScale scale = SystemScale();
  return {scale.Edge(logical.X), scale.Edge(logical.Y)};
}

TRect LogicalScreenArea(const RECT& device) {
  const TDpiScale scale = SystemScale();
  // An edge inside: the first logical edge at or after the left and top, the last at or before
  // the right and bottom.
  const auto after = [&](int edge) {
    const int logical = scale.Logical(edge);
    // The logical edge is kept only when it maps back exactly onto the device edge. Otherwise the
    // next logical pixel is the first one wholly inside.
    return scale.Edge(logical) == edge ? logical : logical + 1;
  };
  return Rect(after(device.left), after(device.top), scale.Logical(device.right), scale.Logical(device.bottom));
}

RECT FrameForClient(int width, int height, HWND window, TDpiScale scale) {
  static const auto adjust = User32Function<TAdjustForDpi>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, width, height};
  const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  // Without the per-density call, or when it fails, the older call sizes the frame without regard
  // to density. FALSE says the window has no menu.
  if (!adjust || !adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(scale.Dpi)))
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return frame;
}

int LogicalSystemMetric(int index) {
  static const auto forDpi = User32Function<TMetricForDpi>("GetSystemMetricsForDpi");
  if (forDpi) return forDpi(index, TDpiScale::Standard);
  const int dpi = SystemScale().Dpi;
  // The result is rounded to the nearest pixel. At twice the standard density S, a 31-pixel metric
  // gives (31*S + S)/(2*S) = 16.
  return (GetSystemMetrics(index) * TDpiScale::Standard + dpi / 2) / dpi;
}

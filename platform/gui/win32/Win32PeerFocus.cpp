// A peer's focus chain: the focus set and asked for, Tab through the window's tab stops, and the
// focus passed on from what can no longer take it and given back when the window is activated.
#include "Win32Peer.h"

#include <algorithm>

#include "Win32Accessible.h"

namespace {

// Visible, and enabled together with every window it lies in.
bool Usable(HWND window) {
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  for (HWND w = window; w; w = (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr)
    if (!IsWindowEnabled(w)) return false;
  return true;
}

}  // namespace

void TWin32Peer::SetFocus() {
  if (FWindow) ::SetFocus(FWindow);
}

bool TWin32Peer::Focused() const { return FWindow && GetFocus() == FWindow; }

void TWin32Peer::SetTabOrder(const std::vector<TControlPeer*>& chain) {
  FTabChain.clear();
  for (TControlPeer* peer : chain) FTabChain.push_back(static_cast<TWin32Peer*>(peer));
}

void TWin32Peer::CollectTabStops(std::vector<TWin32Peer*>& stops) {
  for (TWin32Peer* child : FTabChain) {
    if (!child->FVisible || !child->FEnabled) continue;
    if (child->FStyle.Focusable && child->FWindow) stops.push_back(child);
    child->CollectTabStops(stops);
  }
}

void TWin32Peer::MoveFocus(bool forward) {
  std::vector<TWin32Peer*> stops;
  TopLevel()->CollectTabStops(stops);
  if (stops.empty()) return;
  const auto at = std::find(stops.begin(), stops.end(), this);
  std::size_t index = 0;
  if (at != stops.end()) {
    const std::size_t here = static_cast<std::size_t>(at - stops.begin());
    index = forward ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
  }
  ::SetFocus(stops[index]->FWindow);
}

void TWin32Peer::PassFocusOn() {
  if (FStyle.TopLevel || !FWindow) return;
  const HWND focus = GetFocus();
  if (!focus || (focus != FWindow && !IsChild(FWindow, focus))) return;
  // Keys must not go on reaching a control that cannot be seen or used.
  TWin32Peer* top = TopLevel();
  std::vector<TWin32Peer*> stops;
  top->CollectTabStops(stops);
  for (TWin32Peer* stop : stops)
    if (stop->FWindow != FWindow && !IsChild(FWindow, stop->FWindow) && Usable(stop->FWindow)) {
      ::SetFocus(stop->FWindow);
      return;
    }
  top->FLastFocus = nullptr;
  ::SetFocus(top->FWindow);
}

void TWin32Peer::FocusArrived() {
  if (FStyle.TopLevel) {
    // The focus returns to the control that had it, or goes to the first tab stop.
    if (FLastFocus && Usable(FLastFocus)) {
      ::SetFocus(FLastFocus);
    } else {
      std::vector<TWin32Peer*> stops;
      CollectTabStops(stops);
      if (!stops.empty()) ::SetFocus(stops.front()->FWindow);
    }
  } else {
    TopLevel()->FLastFocus = FWindow;
    Invalidate();
    AnnounceFocusedItem(*this);
  }
}

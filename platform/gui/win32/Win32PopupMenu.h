// The menu's window on Win32: a popup that never takes activation. While it runs it holds the
// mouse capture, so that presses anywhere reach it in its own coordinates, and the modal loop
// hands it every key (Win32WidgetSet::RunModal).
#pragma once

#include "Win32Peer.h"

class TWin32MenuPeer final : public TWin32Peer {
 public:
  TWin32MenuPeer(TControl& control, const TPeerStyle& style) : TWin32Peer(&control, style) {}

  // Runs the menu until it is hidden; the caller's loop had taken `message`'s place.
  void RunLoop();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

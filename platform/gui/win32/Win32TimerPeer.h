// A layer timer's ticks from SetTimer, delivered to a hidden message-only window.
#pragma once

#include "Win32Api.h"
#include "platform/gui/WidgetSet.h"

class TWin32TimerPeer final : public TTimerPeer {
 public:
  explicit TWin32TimerPeer(TTimer& timer) : FTimer(timer) {}
  ~TWin32TimerPeer() override { Stop(); }

  void Start(int milliseconds) override;
  void Stop() override;
  bool Active() const override { return FActive; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  TTimer& FTimer;
  bool FActive = false;
};

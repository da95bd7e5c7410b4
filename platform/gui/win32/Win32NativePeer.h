// A control shown by one of the system's own windows (an EDIT, a BUTTON, a COMBOBOX) inside the
// control's own window, which it fills. The keys the layer handles (Tab, the dialog's Return and
// Escape where the control does not use them) go on to the control's window; the system window's
// accessible object is the control's; its notifications of a change reach the control.
#pragma once

#include <optional>
#include <string>

#include "Win32Peer.h"

class TWin32NativePeer : public TWin32Peer {
 public:
  TWin32NativePeer(TControl& control, const TPeerStyle& style, const wchar_t* className, DWORD windowStyle,
                   DWORD extendedStyle);
  // The system window goes first, while this peer still answers its messages.
  ~TWin32NativePeer() override;

  HWND NativeWindow() const { return FNative; }

  void SetBounds(const TRect& bounds) override;
  void SetEnabled(bool enabled) override;
  void SetFocus() override;
  bool Focused() const override;
  void SetFont(const TFont& font) override;

 protected:
  // Whether the key goes on to the layer instead of the system window.
  virtual bool PassesOn(WPARAM key) const = 0;
  // Whether a typed character belongs to such a key: the system window would only beep at it.
  virtual bool Swallows(WPARAM character) const = 0;
  // Whether a notification (WM_COMMAND's code) says that the user changed the control's value.
  virtual bool ReportsChange(WORD code) const = 0;
  // The system window's height in the screen's pixels for a client area `height` high.
  virtual int NativeHeight(int height) const { return height; }
  // The focus came to the control's window and went on into the system window.
  virtual void FocusTakenIn() {}
  // A message of the system window; the default handles the keys, characters and WM_GETOBJECT.
  virtual LRESULT HandleNativeMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallNative(UINT message, WPARAM wParam, LPARAM lParam);
  // The system window's text.
  std::wstring NativeText() const;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK NativeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The system window's font at the density of the window it is in.
  void ApplyFont();
  // The brush of the form's colour, for what the system window leaves unpainted (a check box's
  // caption, a disabled field), so it stands on the form as drawn controls do.
  HBRUSH BackBrush();

  HWND FNative;
  WNDPROC FNativeProc;
  std::optional<TFont> FFont;
  HBRUSH FBackBrush = nullptr;
  TColor FBackColor = 0;
};

// A text field on Win32: the system's EDIT control inside the control's own window. Return, Enter,
// Escape and Tab go on to the control's window as keys of the layer; the rest is the EDIT's.
#pragma once

#include <optional>

#include "Win32Peer.h"

class TWin32EditPeer final : public TWin32Peer {
 public:
  TWin32EditPeer(TControl& control, const TPeerStyle& style);
  // The field goes first, while this peer still answers its messages.
  ~TWin32EditPeer() override;

  HWND EditWindow() const { return FEdit; }

  void SetBounds(const TRect& bounds) override;
  void SetEnabled(bool enabled) override;
  void SetFocus() override;
  bool Focused() const override;
  void SetFont(const TFont& font) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SelectAll() override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The field's font at the density of the window it is in.
  void ApplyFont();

  HWND FEdit;
  WNDPROC FEditProc;
  std::optional<TFont> FFont;
};

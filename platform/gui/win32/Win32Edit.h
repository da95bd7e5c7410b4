// A text field on Win32: the system's EDIT control inside the control's own window. Return, Enter,
// Escape and Tab go on to the control's window as keys of the layer; the rest is the EDIT's. The
// EDIT writes its one line at the top of its client area, so the room a taller field has to spare
// goes above and below the line, painted as the field's background, and the text sits in the
// middle as in the drawn controls beside it.
#pragma once

#include "Win32NativePeer.h"

class TWin32EditPeer final : public TWin32NativePeer {
 public:
  TWin32EditPeer(TControl& control, const TPeerStyle& style);

  HWND EditWindow() const { return NativeWindow(); }

  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SelectAll() override;

 protected:
  bool PassesOn(WPARAM key) const override { return key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB; }
  // Their characters would only make the field beep.
  bool Swallows(WPARAM c) const override { return c == L'\r' || c == L'\x1b' || c == L'\t' || c == L'\n'; }
  bool ReportsChange(WORD code) const override { return code == EN_CHANGE; }
  // Its text selected as dialog boxes do, so that typing replaces it.
  void FocusTakenIn() override { SelectAll(); }
  LRESULT HandleNativeMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The height of a line in the EDIT's font, in the screen's pixels.
  int LineHeight() const;
  // The room above and below the line, inside the border.
  void PaintPadding();
};

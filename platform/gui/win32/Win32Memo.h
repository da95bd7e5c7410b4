// A multi-line text field on Win32: a multi-line EDIT with a vertical scroll bar whose Return makes
// a new line; Tab, Escape and Ctrl with Return go on to the control's window. The EDIT keeps CR LF
// line ends and counts UTF-16 units; the layer sees "\n" and code points.
#pragma once

#include "Win32NativePeer.h"

class TWin32MemoPeer final : public TWin32NativePeer {
 public:
  TWin32MemoPeer(TControl& control, const TPeerStyle& style);

  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SelectAll() override;
  int CaretPosition() const override;
  void SetCaretPosition(int position) override;
  void InsertAtCaret(const std::string& text) override;

 protected:
  bool PassesOn(WPARAM key) const override;
  // Ctrl+Return types a line feed.
  bool Swallows(WPARAM c) const override { return c == L'\x1b' || c == L'\t' || c == L'\n'; }
  bool ReportsChange(WORD code) const override { return code == EN_CHANGE; }
};

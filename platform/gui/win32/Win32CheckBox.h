// A check box on Win32: the system's automatic check box button, which Space and a click toggle;
// Return, Escape and Tab go on to the control's window.
#pragma once

#include "Win32NativePeer.h"

class TWin32CheckBoxPeer final : public TWin32NativePeer {
 public:
  TWin32CheckBoxPeer(TControl& control, const TPeerStyle& style);

  void SetCaption(const std::string& caption) override;
  bool BoxChecked() const override;
  void SetBoxChecked(bool checked) override;

 protected:
  bool PassesOn(WPARAM key) const override { return key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB; }
  bool Swallows(WPARAM c) const override { return c == L'\r' || c == L'\x1b' || c == L'\t' || c == L'\n'; }
  bool ReportsChange(WORD code) const override { return code == BN_CLICKED; }
};

// A drop-down list on Win32: the system's COMBOBOX of the drop-down list kind, whose arrows, Alt+Down
// and typed letters choose as Windows has them. Tab goes on to the control's window, and so do
// Return and Escape while the list is closed (open, they close it).
#pragma once

#include "Win32NativePeer.h"

class TWin32ComboBoxPeer final : public TWin32NativePeer {
 public:
  TWin32ComboBoxPeer(TControl& control, const TPeerStyle& style);

  void SetItems(const std::vector<std::string>& items) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;

 protected:
  bool PassesOn(WPARAM key) const override;
  bool Swallows(WPARAM c) const override { return c == L'\r' || c == L'\x1b' || c == L'\t' || c == L'\n'; }
  bool ReportsChange(WORD code) const override { return code == CBN_SELCHANGE; }
  // The system window's height holds the list it drops: ten entries of its own height.
  int NativeHeight(int height) const override { return height * 11; }
};

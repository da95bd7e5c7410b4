// Link label: white underlined text with a hand cursor; a click asks the desktop to open the
// label's text.
#pragma once

#include <string>

#include "Label.h"

class TURLLabel : public TLabel {
 public:
  explicit TURLLabel(TComponent* owner);
  std::string ClassName() const override { return "TURLLabel"; }

  void Click();

  bool MouseDown(const TMouseEvent& event) override;
  bool MouseUp(const TMouseEvent& event) override;
};

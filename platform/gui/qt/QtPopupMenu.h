// The menu's window on Qt: a Qt popup, which takes the keyboard and every press while it is
// shown (one outside it arrives in its own coordinates), and which follows the pointer.
#pragma once

#include "ControlWidget.h"

class TPopupMenuWidget final : public TControlWidget {
 public:
  explicit TPopupMenuWidget(TControl& control);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

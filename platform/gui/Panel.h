// Borderless panel: a parent for other controls, filled with its colour.
#pragma once

#include <string>

#include "Control.h"
#include "platform/graphics/Color.h"

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  std::string ClassName() const override { return "TPanel"; }

  TColor Color() const { return FColor; }
  void SetColor(TColor color);

  void Paint(TPaintCanvas& canvas) override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Grouping; }

 private:
  TColor FColor = RGB(240, 240, 240);
};

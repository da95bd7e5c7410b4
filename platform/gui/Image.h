// Picture box: shows its own bitmap unscaled at its top-left corner.
#pragma once

#include <string>

#include "Control.h"
#include "platform/graphics/Bitmap.h"

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  std::string ClassName() const override { return "TImage"; }

  // The picture's bitmap. After changing its pixels, call Invalidate() to have it repainted.
  TBitmap& Bitmap() { return FBitmap; }

  void Paint(TPaintCanvas& canvas) override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Graphic; }

 private:
  TBitmap FBitmap;
};

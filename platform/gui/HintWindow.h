// A hint beside the pointer: a borderless popup window of its own that never takes activation,
// showing a picture with one line of text under it on a pale background inside a thin frame.
#pragma once

#include <string>

#include "Control.h"
#include "Font.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"

class THintWindow : public TControl {
 public:
  explicit THintWindow(TComponent* owner);
  std::string ClassName() const override { return "THintWindow"; }

  // The picture shown; after drawing into it, FitContent sizes the window to it.
  TBitmap& Picture() { return FPicture; }
  const TBitmap& Picture() const { return FPicture; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  const TFont& Font() const { return FFont; }
  TColor Color() const { return FColor; }

  // Sizes the window to hold the picture and the caption on one line, keeping its position.
  void FitContent();
  // Where the picture's top-left corner is drawn inside the window.
  TPoint PictureOrigin() const;

  void Paint(TPaintCanvas& canvas) override;

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::ToolTip; }
  std::string AccessibleCaption() const override { return FCaption; }

 private:
  TBitmap FPicture;
  std::string FCaption;
  TFont FFont;
  TColor FColor;
};

// Picture button: flat face, a frame that lights up in the hot-track colour under the mouse,
// an optional picture to the left of the caption, and a visibly disabled state. It clicks once
// per press: on the mouse's release over it, on Enter, and on Space's release.
#pragma once

#include <functional>
#include <string>

#include "Control.h"
#include "Font.h"
#include "PushKeys.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Picture.h"

class TBitBtn : public TControl {
 public:
  static constexpr TColor FaceColor = RGB(244, 244, 240);
  static constexpr TColor FrameColor = RGB(0, 60, 116);

  explicit TBitBtn(TComponent* owner);
  std::string ClassName() const override { return "TBitBtn"; }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  void SetHotTrackColor(TColor color) { FHotTrackColor = color; }
  void SetGlyph(const TPicture& glyph);
  bool Hot() const { return FHot; }

  std::function<void()> OnClick;

  void Click();

  void Paint(TPaintCanvas& canvas) override;
  void MouseEnter() override;
  void MouseLeave() override;
  bool MouseDown(const TMouseEvent& event) override;
  bool MouseUp(const TMouseEvent& event) override;
  bool KeyDown(const TKeyEvent& event) override;
  bool KeyUp(const TKeyEvent& event) override;

  std::string AccessibleAction() const override;
  void DoAccessibleAction() override { Click(); }

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::PushButton; }
  std::string AccessibleCaption() const override { return FCaption; }

 private:
  void SetDown(bool down);

  std::string FCaption;
  TFont FFont;
  TColor FHotTrackColor = RGB(0, 0, 128);
  TPicture FGlyph;
  bool FHot = false;
  bool FDown = false;
  TPushKeys FKeys;
};

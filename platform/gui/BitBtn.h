// Picture button: flat face, a frame that lights up in the hot-track colour under the mouse,
// an optional picture to the left of the caption, and a visibly disabled state.
#pragma once

#include <functional>
#include <string>

#include <QImage>

#include "Control.h"
#include "Font.h"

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
  void SetGlyph(const QImage& glyph);
  bool Hot() const { return FHot; }

  std::function<void()> OnClick;

  void Click();

 protected:
  void Paint(QPainter& painter) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MousePress(QMouseEvent& event) override;
  void MouseRelease(QMouseEvent& event) override;
  void KeyPress(QKeyEvent& event) override;

 private:
  std::string FCaption;
  TFont FFont;
  TColor FHotTrackColor = RGB(0, 0, 128);
  QImage FGlyph;
  bool FHot = false;
  bool FDown = false;
};

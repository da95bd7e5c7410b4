// Text label with a transparent background.
#pragma once

#include <string>

#include "Control.h"
#include "Font.h"

struct TPeerStyle;

class TLabel : public TControl {
 public:
  // Gives the label a peer that takes no mouse input.
  explicit TLabel(TComponent* owner);
  std::string ClassName() const override { return "TLabel"; }

  const std::string& Caption() const { return FCaption; }
  // Widens the box when the new caption is wider, repaints, and tells screen readers the name
  // changed.
  void SetCaption(const std::string& caption);
  const TFont& Font() const { return FFont; }
  // Widens the box when the text is wider in the new font, then repaints.
  void SetFont(const TFont& font);
  // Makes the label as wide as its caption.
  void FitWidth();

  void Paint(TPaintCanvas& canvas) override;

 protected:
  // Lets a subclass choose its own peer style; TURLLabel uses it for a focusable label with a hand
  // cursor.
  TLabel(TComponent* owner, const TPeerStyle& style);
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::StaticText; }
  std::string AccessibleCaption() const override { return FCaption; }

 private:
  std::string FCaption;
  TFont FFont;
};

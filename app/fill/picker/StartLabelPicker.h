// The fill's start label: the article's sheet to scale, labels before the start shaded as used
// and the start marked. A click on a label picks it; an arrow key moves the start one label in
// its direction, stopping at the sheet's edge, Home and End go to the first and the last label.
// Screen readers hear it as a list of the sheet's labels with the start selected, and as its
// value («Этикетка 5: ряд 3, колонка 1»).
#pragma once

#include <functional>
#include <string>

#include "app/Catalogue.h"
#include "app/fill/picker/StartLabelLayout.h"
#include "platform/graphics/Color.h"
#include "platform/gui/Control.h"

inline constexpr TColor StartLabelBackColor = RGB(244, 244, 240);
inline constexpr TColor StartLabelPaperColor = RGB(255, 255, 255);
inline constexpr TColor StartLabelPageColor = RGB(64, 64, 64);
inline constexpr TColor StartLabelOutlineColor = RGB(40, 96, 176);
inline constexpr TColor StartLabelUsedColor = RGB(192, 192, 192);
inline constexpr TColor StartLabelStartColor = RGB(0, 84, 166);
inline constexpr TColor StartLabelFocusColor = RGB(0, 60, 116);

class TStartLabelPicker : public TControl {
 public:
  // `article` outlives the picker. Throws std::invalid_argument for an article whose labels do
  // not fill whole rows of the page.
  TStartLabelPicker(TComponent* owner, const TLabelArticle& article);
  std::string ClassName() const override { return "TStartLabelPicker"; }

  int LabelCount() const { return FColumns * FRows; }
  int Columns() const { return FColumns; }
  // From 1.
  int Start() const { return FStart; }
  // Kept within the sheet; OnChange is for the user's changes only.
  void SetStart(int label);
  // A fresh sheet: the start goes back to label 1.
  void NewSheet();

  std::function<void()> OnChange;
  // Draws what a label from the start on will hold, inside its box; `onStart` for the start
  // label, which is drawn in StartLabelStartColor. Unset, the labels stay blank.
  std::function<void(TPaintCanvas& canvas, const TRect& box, int label, bool onStart)> PaintContent;

  // Where the sheet is drawn within the picker now.
  TStartLabelLayout Layout() const;

  void Paint(TPaintCanvas& canvas) override;
  bool MouseDown(const TMouseEvent& event) override;
  bool KeyDown(const TKeyEvent& event) override;

  std::string AccessibleValue() const override { return StartLabelText(FStart, FColumns); }
  int AccessibleItemCount() const override { return LabelCount(); }
  TAccessibleItem AccessibleItem(int index) const override;
  TRect AccessibleItemRect(int index) const override { return Layout().LabelRect(index + 1); }

 protected:
  TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::List; }

 private:
  // The user moved the start: it is announced and OnChange runs.
  void Pick(int label);

  const TLabelArticle& FArticle;
  int FColumns;
  int FRows;
  int FStart = 1;
};

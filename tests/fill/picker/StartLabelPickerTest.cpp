// The start-label picker on the fake widget set: what it draws, the keys and clicks that move the
// start, and what a screen reader is told and hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/fill/picker/StartLabelPicker.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/PaintCanvas.h"
#include "tests/gui/FakeWidgetSet.h"

namespace {

// Paints fills and outlines into pixels; the focus outline in its own colour.
struct TPixelCanvas : TPaintCanvas {
  int Width;
  int Height;
  // Pixels are kept row by row: point (x, y) is element y * Width + x, so (2, 1) on a 160-wide
  // canvas is element 162.
  std::vector<TColor> Pixels;
  // Every pixel starts as this colour, so a pixel that Paint never reaches keeps it and stands out
  // in a comparison.
  static constexpr TColor Unpainted = RGB(1, 2, 3);

  TPixelCanvas(int width, int height) : Width(width), Height(height), Pixels(width * height, Unpainted) {}
  // Callers must pass a point inside Width by Height; the index is not checked.
  TColor At(TPoint p) const { return Pixels[p.Y * Width + p.X]; }

  // Right and Bottom are exclusive, and the rectangle is clipped to the canvas: Rect(-5, 0, 3, 2)
  // fills x 0 to 2 on rows 0 and 1, and a rectangle wholly outside fills nothing.
  void FillRect(const TRect& r, TColor color) override {
    for (int y = std::max(0, r.Top); y < std::min(Height, r.Bottom); ++y)
      for (int x = std::max(0, r.Left); x < std::min(Width, r.Right); ++x) Pixels[y * Width + x] = color;
  }
  // The frame is one pixel wide and lies inside r, with its bottom edge on row Bottom - 1 and its
  // right edge on column Right - 1, which is where the outline checks read.
  void FrameRect(const TRect& r, TColor color) override {
    FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), color);
    FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), color);
    FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), color);
    FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), color);
  }
  // The focus outline becomes a frame in the colour passed, so the focus test finds that colour at
  // (1, 1).
  void FocusRect(const TRect& r, TColor color) override { FrameRect(r, color); }
  void SetPixel(int x, int y, TColor color) override { FillRect(Rect(x, y, x + 1, y + 1), color); }
  // Images and text leave no pixels, so every pixel a test reads comes from fills, frames and
  // single points.
  void DrawBitmap(int, int, const TBitmap&) override {}
  void DrawPicture(int, int, const TPicture&, bool) override {}
  void TextOut(const TRect&, const std::string&, const TFont&, unsigned) override {}
  // Any text is told it fits the whole room it is given.
  TRect TextBounds(const TRect& room, const std::string&, const TFont&, unsigned) override { return room; }
};

TKeyEvent Key(TKey key, unsigned shift = ssNone) { return {key, "", shift, false}; }
TMouseEvent Press(TPoint pos, TMouseButton button = TMouseButton::Left) {
  return {pos, button, button == TMouseButton::Left, ssNone};
}
// Right and Bottom are exclusive, so a box's last pixel is Right - 1: a box from 10 to 20 has its
// centre at 14, which stays inside even for a box two pixels wide.
TPoint Centre(const TRect& r) { return {(r.Left + r.Right - 1) / 2, (r.Top + r.Bottom - 1) / 2}; }

// A dialog's corner: the label that names the picker, the picker (KT5110: 3 columns, 7 rows) and a
// button after it.
class StartLabelPicker : public testing::Test {
 protected:
  // Members are built in declaration order, so Form exists before the three controls that take it
  // as their owner.
  TForm Form{nullptr};
  TLabel* Caption = new TLabel(&Form);
  // The catalogue lookup is dereferenced, so the catalogue must hold KT5110.
  TStartLabelPicker* Picker = new TStartLabelPicker(&Form, *FindArticle("KT5110"));
  TBitBtn* Button = new TBitBtn(&Form);
  // Counts OnChange calls; gtest builds a fresh fixture for each test, so every test starts at
  // zero.
  int Changes = 0;

  // The picker comes before the button in tab order and takes the caption as its accessible label;
  // the button's click calls NewSheet, so a test reaches NewSheet the way the dialog's button
  // does.
  void SetUp() override {
    Caption->SetParent(&Form);
    Caption->SetCaption("Начать с этикетки");
    Caption->SetBounds(8, 8, 120, 16);
    Picker->SetParent(&Form);
    Picker->SetBounds(8, 28, 160, 220);
    Picker->SetAccessibleLabel(Caption);
    Picker->SetTabOrder(0);
    Picker->OnChange = [this] { ++Changes; };
    Button->SetParent(&Form);
    Button->SetCaption("Новый лист");
    Button->SetBounds(8, 256, 100, 24);
    Button->SetTabOrder(1);
    Button->OnClick = [this] { Picker->NewSheet(); };
  }

  // Returns the fake peer's list itself, so a test can clear it before the step whose events it
  // checks.
  std::vector<std::string>& Heard() { return FakePeer(*Picker).AccessibleEvents; }

  // Each call makes a fresh canvas the size of the picker, so every pixel read comes from this one
  // Paint.
  TPixelCanvas Painted() {
    TPixelCanvas canvas(Picker->Width(), Picker->Height());
    Picker->Paint(canvas);
    return canvas;
  }
};

}  // namespace

TEST_F(StartLabelPicker, LabelsBeforeTheStartAreShadedTheStartIsMarkedTheRestAreBlank) {
  // The first label, one inside the sheet, and the last of its 21 (3 columns by 7 rows).
  for (int start : {1, 5, 21}) {
    Picker->SetStart(start);
    const TPixelCanvas canvas = Painted();
    const TStartLabelLayout layout = Picker->Layout();
    for (int label = 1; label <= layout.Count(); ++label) {
      const TColor expected = label < start    ? StartLabelUsedColor
                              : label == start ? StartLabelStartColor
                                               : StartLabelPaperColor;
      const TRect box = layout.LabelRect(label);
      EXPECT_EQ(canvas.At(Centre(box)), expected) << "start " << start << ", label " << label;
      // Every label keeps its outline; the start's, bordering the one above it, is its own colour.
      const TColor outline = label == start || label == start - 3 ? StartLabelStartColor : StartLabelOutlineColor;
      EXPECT_EQ(canvas.At({Centre(box).X, box.Bottom - 1}), outline) << "start " << start << ", label " << label;
    }
    // The picture's corner lies outside the page, where only the background is painted.
    EXPECT_EQ(canvas.At({0, 0}), StartLabelBackColor);
    // The sheet begins where the layout puts it.
    const TPoint middle = Centre(layout.PageRect());
    // The column just left of the page is background, and the page's own left column is not.
    EXPECT_EQ(canvas.At({layout.PageRect().Left - 1, middle.Y}), StartLabelBackColor);
    EXPECT_NE(canvas.At({layout.PageRect().Left, middle.Y}), StartLabelBackColor);
  }
}

TEST_F(StartLabelPicker, ThePictureFitsItsBoundsAndShowsTheFocus) {
  // Bounds close to the sheet's shape, then much wider, then much taller.
  for (const TRect& bounds : {Bounds(0, 0, 160, 220), Bounds(0, 0, 400, 120), Bounds(0, 0, 90, 500)}) {
    Picker->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    const TRect page = Picker->Layout().PageRect();
    // A margin of at least 3 pixels on each side.
    EXPECT_TRUE(page.Left >= 3 && page.Top >= 3 && page.Right <= bounds.Width() - 3 &&
                page.Bottom <= bounds.Height() - 3);
    // The page grows until it meets that margin on at least one axis.
    EXPECT_TRUE(page.Width() == bounds.Width() - 6 || page.Height() == bounds.Height() - 6);
  }
  // (1, 1) lies in the margin, where the focus outline appears only while the picker has the
  // focus.
  EXPECT_NE(Painted().At({1, 1}), StartLabelFocusColor);
  Picker->SetFocus();
  EXPECT_EQ(Painted().At({1, 1}), StartLabelFocusColor);
}

TEST_F(StartLabelPicker, ArrowsHomeAndEndMoveTheStartAndOtherKeysGoOn) {
  struct TStep {
    TKey Key;
    unsigned Shift;
    bool Taken;
    int Start;
  };
  // Down and Up move by a row of 3 labels. Right and Left move by one label but never past the
  // row's end, so Right at 9 stays at 9. End and Home go to 21 and 1; Down on the last row and Up
  // on the first stay put. Tab, Return and Ctrl+Down are not taken, so they go on to the form;
  // Shift+Down is taken and moves.
  const std::vector<TStep> steps{
      {TKey::Down, ssNone, true, 4},  {TKey::Down, ssNone, true, 7},   {TKey::Right, ssNone, true, 8},
      {TKey::Right, ssNone, true, 9}, {TKey::Right, ssNone, true, 9},  {TKey::Up, ssNone, true, 6},
      {TKey::Left, ssNone, true, 5},  {TKey::End, ssNone, true, 21},   {TKey::Down, ssNone, true, 21},
      {TKey::Home, ssNone, true, 1},  {TKey::Up, ssNone, true, 1},     {TKey::Tab, ssNone, false, 1},
      {TKey::Return, ssNone, false, 1}, {TKey::Down, ssCtrl, false, 1}, {TKey::Down, ssShift, true, 4},
  };
  Picker->SetFocus();
  int changes = 0;
  int start = 1;
  for (const TStep& step : steps) {
    EXPECT_EQ(Picker->KeyDown(Key(step.Key, step.Shift)), step.Taken) << static_cast<int>(step.Key);
    EXPECT_EQ(Picker->Start(), step.Start);
    // The expected count rises only when the expected start differs from the previous one.
    if (step.Start != start) ++changes;
    start = step.Start;
    EXPECT_EQ(Changes, changes) << "OnChange runs for a move, not for a key that stays";
  }
}

TEST_F(StartLabelPicker, AClickOnALabelPicksItAndTakesTheFocus) {
  const TStartLabelLayout layout = Picker->Layout();
  // A press at label 14's centre is taken; it focuses the picker and fires OnChange once.
  EXPECT_TRUE(Picker->MouseDown(Press(Centre(layout.LabelRect(14)))));
  EXPECT_EQ(Picker->Start(), 14);
  EXPECT_TRUE(Picker->Focused());
  EXPECT_EQ(Changes, 1);
  // Beside the page: focus only. The right button leaves the start to the menu it may open.
  EXPECT_TRUE(Picker->MouseDown(Press({1, 1})));
  // MouseDown returns false, so the right-button press is not taken.
  EXPECT_FALSE(Picker->MouseDown(Press(Centre(layout.LabelRect(2)), TMouseButton::Right)));
  EXPECT_EQ(Picker->Start(), 14);
  EXPECT_EQ(Changes, 1);
}

TEST_F(StartLabelPicker, NewSheetAndTheDialogsOwnSettingGoBackWithinTheSheet) {
  // SetStart clamps into 1 to 21, so 40 gives 21 and 0 gives 1, and it never fires OnChange.
  Picker->SetStart(40);
  EXPECT_EQ(Picker->Start(), 21) << "a remembered start past the sheet's end";
  Picker->SetStart(0);
  EXPECT_EQ(Picker->Start(), 1);
  EXPECT_EQ(Changes, 0) << "the dialog's own settings are no change of the user's";
  Picker->SetStart(9);
  // The click calls NewSheet, which brings 9 back to 1 and, unlike SetStart, fires OnChange.
  Button->Click();
  EXPECT_EQ(Picker->Start(), 1);
  EXPECT_EQ(Changes, 1);
}

TEST_F(StartLabelPicker, AScreenReaderHearsTheStartAsTheValueAndAsTheSelectedLabel) {
  // The name comes from the caption set as accessible label in SetUp.
  EXPECT_EQ(Picker->AccessibleName(), "Начать с этикетки");
  EXPECT_EQ(Picker->AccessibleRole(), TAccessibleRole::List);
  EXPECT_EQ(Picker->AccessibleValue(), "Этикетка 1: ряд 1, колонка 1");
  ASSERT_EQ(Picker->AccessibleItemCount(), 21);
  // Items count from 0, so item 13 is label 14. With 3 columns, label n sits in row (n - 1) / 3 +
  // 1 and column (n - 1) % 3 + 1, so 14 is in row 5, column 2.
  EXPECT_EQ(Picker->AccessibleItem(13).Name, "Этикетка 14: ряд 5, колонка 2");
  // A magnifier follows the label where it is drawn.
  EXPECT_EQ(Picker->AccessibleItemRect(13), Picker->Layout().LabelRect(14));

  // Unfocused, a change is a change of selection.
  Picker->SetStart(5);
  // Events name the 0-based item, so label 5 is heard as selection 4.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"selection 4"}));
  EXPECT_EQ(Picker->AccessibleValue(), "Этикетка 5: ряд 2, колонка 2");
  EXPECT_TRUE(Picker->AccessibleItem(4).State & asSelected);
  EXPECT_FALSE(Picker->AccessibleItem(4).State & asFocused);
  EXPECT_FALSE(Picker->AccessibleItem(0).State & asSelected);

  // Focused, the focus goes with it, so the new label is read out.
  Heard().clear();
  Picker->SetFocus();
  Picker->KeyDown(Key(TKey::Down));
  // Down from 5 goes to 8, which is item 7; the focus event comes before the selection event.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"focus 7", "selection 7"}));
  EXPECT_EQ(Picker->AccessibleValue(), "Этикетка 8: ряд 3, колонка 2");
  EXPECT_TRUE(Picker->AccessibleItem(7).State & (asSelected | asFocused));

  // A key that stays says nothing.
  Heard().clear();
  // Label 21 is the last column of the last row, so Right there moves nothing. The list is cleared
  // after SetStart so that only the key's events could remain.
  Picker->SetStart(21);
  Heard().clear();
  Picker->KeyDown(Key(TKey::Right));
  EXPECT_TRUE(Heard().empty());
}

TEST_F(StartLabelPicker, TabReachesItInItsPlace) {
  // The form's fake peer lists its tab chain, which follows the tab orders 0 and 1 set in SetUp.
  const std::vector<TControlPeer*>& chain = FakePeer(Form).TabChain;
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain[0], &Picker->Peer());
  EXPECT_EQ(chain[1], &Button->Peer());
}

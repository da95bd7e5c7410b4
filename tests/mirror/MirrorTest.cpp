// TMirror on real controls: placement, the rendered pixels against a slow reference, the hidden
// source, repaint skipping, the stacking moves and removal.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mirror/Mirror.h"
#include "platform/gui/ControlCanvas.h"
#include "platform/gui/Form.h"
#include "platform/gui/Image.h"
#include "platform/gui/Panel.h"
#include "platform/gui/Shape.h"

namespace {

using TPixel = std::array<std::uint8_t, 3>;  // blue, green, red

constexpr TColor kWindowColour = 10506243;  // RGB(3, 80, 160)
// The same colour as kWindowColour, in the bitmap's byte order with blue first.
constexpr TPixel kBackground{160, 80, 3};

// Scan lines hold 3 bytes per pixel, so pixel x starts at byte 3x.
TPixel PixelAt(const TBitmap& b, int x, int y) {
  const std::uint8_t* p = b.ScanLine(y) + x * 3;
  return {p[0], p[1], p[2]};
}

TShape* AddShape(TWinControl* parent, const std::string& name, TRect bounds, TColor colour) {
  auto* shape = new TShape(parent);
  shape->SetName(name);
  shape->SetParent(parent);
  shape->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  shape->SetBrushColor(colour);
  return shape;
}

// Names in Controls() order, which the stacking tests read from back to front, with "?" for an
// unnamed control; e.g. "XSY".
std::string StackingNames(const TWinControl& parent) {
  std::string names;
  for (const TControl* c : parent.Controls()) names += c->Name().empty() ? "?" : c->Name();
  return names;
}

// The main window's arrangement: a 476 x 345 panel at the top, a hidden help panel over it.
struct TWindow {
  TForm Form{nullptr};
  TPanel* PMain;
  TPanel* PInfo;
  TShape* Marker;

  // The client area is 420 high: the 345-row panel, then the picture from row 347 for 52 rows,
  // ending at 399.
  TWindow() {
    Form.SetClientSize(476, 420);
    Form.SetColor(kWindowColour);
    PMain = AddPanel("pMain");
    PMain->SetColor(RGB(250, 250, 250));
    // Edges on both sides of row 293, where the strip starts, and on the bottom row.
    Marker = AddShape(PMain, "Straddling", Rect(10, 280, 110, 310), RGB(220, 30, 40));
    AddShape(PMain, "BottomEdge", Rect(200, 330, 250, 345), RGB(20, 200, 60));
    // A one-pixel column starting on row 293, which is 345 - 52, the strip's first row, so it must
    // appear in the picture's last row.
    AddShape(PMain, "FirstStripRow", Rect(300, 293, 301, 345), RGB(0, 0, 255));
    // Covers row 292 only, just above the strip, so it must not appear in the picture.
    AddShape(PMain, "AboveTheStrip", Rect(400, 292, 420, 293), RGB(255, 0, 255));
    // A black 5 x 5 block in the panel's bottom left corner.
    AddShape(PMain, "Dark", Rect(0, 340, 5, 345), RGB(0, 0, 0));
    PInfo = AddPanel("pInfo");
    // Hidden at the same bounds as pMain, so showing it in place of pMain hides the source while
    // something still covers the spot.
    PInfo->Hide();
    Form.Show();
  }

  TPanel* AddPanel(const std::string& name) {
    auto* panel = new TPanel(&Form);
    panel->SetName(name);
    panel->SetParent(&Form);
    panel->SetBounds(0, 0, 476, 345);
    return panel;
  }

  // The mirror's picture is found by name: "TImageTmirror" followed by the source's name.
  TImage* Picture() const { return dynamic_cast<TImage*>(Form.FindComponent("TImageTmirrorpMain")); }
};

// What the panel shows, read in one piece.
std::vector<TPixel> FullCapture(TControl& control) {
  // Reads whatever the clip rect covers; for pMain that is 476 x 345, stored row by row as
  // ExpectReflectionOf indexes it.
  TControlCanvas canvas(control);
  const TRect clip = canvas.ClipRect();
  const TPixelView view = canvas.Read(clip);
  std::vector<TPixel> pixels;
  for (int y = 0; y < clip.Height(); ++y)
    for (int x = 0; x < clip.Width(); ++x) {
      const std::uint8_t* p = view.Bits + y * view.Stride + x * view.BytesPerPixel;
      pixels.push_back({p[0], p[1], p[2]});
    }
  return pixels;
}

// The reflection worked out pixel by pixel from the description: the bottom 52 rows of the
// 345-row panel upside down, faded into the background by a mask of 128 * (1 - (y + 1) / 52).
void ExpectReflectionOf(const std::vector<TPixel>& panel, const TBitmap& picture) {
  ASSERT_EQ(panel.size(), 476u * 345u);
  ASSERT_EQ(picture.Width(), 476);
  ASSERT_EQ(picture.Height(), 52);
  for (int y = 0; y < 52; ++y) {
    // At y = 0 the mask is 128 * (1 - 1/52) = 125.5, rounded to 126; at y = 51 it is 0.
    const int mask = int(std::nearbyint(128 * (1 - static_cast<long double>(y + 1) / 52)));
    for (int x = 0; x < 476; ++x) {
      // Picture row y mirrors panel row 344 - y: row 0 shows the bottom row 344, and row 51 shows
      // row 293.
      const TPixel source = panel[std::size_t(344 - y) * 476 + x];
      TPixel expected;
      // An integer blend that truncates: at y = 51 the mask is 0, so blue 160 becomes 255 * 160 /
      // 256 = 159, giving the {159, 79, 2} checked in the Render test.
      for (int k = 0; k < 3; ++k) expected[k] = std::uint8_t(((255 - mask) * kBackground[k] + mask * source[k]) / 256);
      ASSERT_EQ(PixelAt(picture, x, y), expected) << "picture pixel " << x << "," << y;
    }
  }
}

bool AllBackground(const TBitmap& picture) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (PixelAt(picture, x, y) != kBackground) return false;
  // Checked after the loop, so an empty bitmap, which has no pixel that could fail, still counts
  // as not background.
  return picture.Width() > 0 && picture.Height() > 0;
}

TEST(MirrorTest, PlacesANamedPictureUnderThePanelBehindIt) {
  TWindow window;
  // With 15 and 2, the picture lands at 345 + 2 = 347 and is 52 rows high, 15% of 345 rounded.
  TMirror mirror(kWindowColour, window.PMain, true, 15, 2);
  TImage* picture = window.Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Name(), "TImageTmirrorpMain");
  EXPECT_EQ(picture->BoundsRect(), Bounds(0, 347, 476, 52));
  EXPECT_EQ(picture->Parent(), &window.Form);
  EXPECT_TRUE(picture->Visible());
  // pMain was first in the stack, so the picture now comes first, directly behind it.
  EXPECT_EQ(StackingNames(window.Form), "TImageTmirrorpMainpMainpInfo");
  // Cleared to the background before the first render.
  EXPECT_TRUE(AllBackground(picture->Bitmap()));
}

TEST(MirrorTest, ArrangePutsThePictureDirectlyBehindASourceDeeperInTheStack) {
  TForm form(nullptr);
  AddShape(&form, "X", Rect(0, 0, 5, 5), 0);
  auto* source = AddShape(&form, "S", Rect(10, 20, 110, 60), 0);
  AddShape(&form, "Y", Rect(0, 0, 5, 5), 0);
  {
    // The source is 40 high, with its top at 20; with 50 and 3, the picture sits at 60 + 3 = 63,
    // is 20 rows high and takes the source's width of 100.
    TMirror mirror(0, source, true, 50, 3);
    // The picture goes directly behind S even though S is not first in the stack.
    EXPECT_EQ(StackingNames(form), "XTImageTmirrorSSY");
    EXPECT_EQ(dynamic_cast<TControl*>(form.FindComponent("TImageTmirrorS"))->BoundsRect(), Bounds(10, 63, 100, 20));
  }
  // The destructor takes the picture away again.
  EXPECT_EQ(StackingNames(form), "XSY");
}

TEST(MirrorTest, RenderShowsTheFadedUpsideDownBottomStrip) {
  TWindow window;
  TMirror mirror(kWindowColour, window.PMain, true, 15, 2);
  // Render draws the current frame; before this the picture had only been cleared.
  mirror.Render();
  const TBitmap& picture = window.Picture()->Bitmap();
  ExpectReflectionOf(FullCapture(*window.PMain), picture);
  // The last picture row has mask 0, so every pixel there is truncated background whatever the
  // panel shows.
  for (int x = 0; x < 476; ++x) ASSERT_EQ(PixelAt(picture, x, 51), (TPixel{159, 79, 2})) << x;

  // A change on the panel reaches the next frame.
  window.Marker->SetBrushColor(RGB(10, 120, 250));
  // Marker straddles row 293, so its new colour falls in the strip and must show in this frame.
  mirror.Render();
  ExpectReflectionOf(FullCapture(*window.PMain), picture);
}

TEST(MirrorTest, AHiddenSourceLeavesPlainBackgroundUntilItShowsAgain) {
  TWindow window;
  TMirror mirror(kWindowColour, window.PMain, true, 15, 2);
  mirror.Render();
  // Hiding the source must leave plain background, even though pInfo now covers the same place.
  window.PMain->Hide();
  window.PInfo->Show();
  mirror.Render();
  EXPECT_TRUE(AllBackground(window.Picture()->Bitmap()));
  window.PInfo->Hide();
  window.PMain->Show();
  mirror.Render();
  ExpectReflectionOf(FullCapture(*window.PMain), window.Picture()->Bitmap());
}

TEST(MirrorTest, AnUnchangedFrameIsRecognisedExactly) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  image->SetBounds(0, 0, 6, 4);
  // A 6 x 4 picture, compared against a strip and a mask of the same size.
  image->Bitmap().SetSize(6, 4);
  image->Bitmap().Canvas().SetBrushColor(kWindowColour);
  TBitmap strip, mask;
  strip.SetSize(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int i = 0; i < 18; ++i) strip.ScanLine(y)[i] = std::uint8_t(40 * y + 7 * i);
  // The mask runs from grey 128 down to black over the 4 rows.
  FillGradient(mask, Rect(0, 0, 6, 4), RGB(128, 128, 128), RGB(0, 0, 0), true);

  EXPECT_FALSE(ReflectionUnchanged(image, strip, mask));  // the bitmap is still black
  PaintReflection(image, strip, mask);
  EXPECT_TRUE(ReflectionUnchanged(image, strip, mask));
  // The last mask row is 0, where the source does not show: a change there changes nothing.
  strip.ScanLine(3)[5] ^= 0xFF;
  EXPECT_TRUE(ReflectionUnchanged(image, strip, mask));
  // Row 0 has a nonzero mask, so flipping a bit there does change the result.
  strip.ScanLine(0)[5] ^= 0x80;
  EXPECT_FALSE(ReflectionUnchanged(image, strip, mask));
  PaintReflection(image, strip, mask);
  EXPECT_TRUE(ReflectionUnchanged(image, strip, mask));
  // An empty strip (hidden source) means plain background.
  strip.SetSize(0, 0);
  EXPECT_FALSE(ReflectionUnchanged(image, strip, mask));
  PaintReflection(image, strip, mask);
  EXPECT_TRUE(ReflectionUnchanged(image, strip, mask));
  // Painting the empty strip fills every pixel with the background brush colour.
  EXPECT_TRUE(AllBackground(image->Bitmap()));
}

TEST(MirrorTest, StackingMovesGoOnePlaceOrDirectlyBehind) {
  struct TCase {
    const char* Move;
    const char* Control;
    const char* Other;  // PlaceBehind when set, else StepZOrder
    bool Forward;
    const char* Expected;
  };
  // PlaceBehind moves the second control, not the first: "behind D A" takes A from ABCDE to
  // directly before D, giving BCADE, and if it is already there, as B is before C, nothing
  // changes. A step forward moves a control one place later and backward one place earlier; a
  // control already at that end stays put.
  const TCase cases[] = {
      {"step", "A", nullptr, true, "BACDE"},  {"step", "C", nullptr, true, "ABDCE"},
      {"step", "D", nullptr, true, "ABCED"},  {"step", "E", nullptr, true, "ABCDE"},
      {"step", "E", nullptr, false, "ABCED"}, {"step", "C", nullptr, false, "ACBDE"},
      {"step", "B", nullptr, false, "BACDE"}, {"step", "A", nullptr, false, "ABCDE"},
      {"behind", "D", "A", false, "BCADE"},   {"behind", "B", "E", false, "AEBCD"},
      {"behind", "C", "B", false, "ABCDE"},   {"behind", "B", "C", false, "ACBDE"},
      {"behind", "E", "A", false, "BCDAE"},   {"behind", "A", "E", false, "EABCD"},
  };
  for (const TCase& c : cases) {
    TForm form(nullptr);
    // A fresh form for each case, with A to E in that stacking order.
    for (const char* name : {"A", "B", "C", "D", "E"}) AddShape(&form, name, Rect(0, 0, 5, 5), 0);
    auto* control = dynamic_cast<TControl*>(form.FindComponent(c.Control));
    if (c.Other) {
      PlaceBehind(control, dynamic_cast<TControl*>(form.FindComponent(c.Other)));
    } else {
      StepZOrder(control, c.Forward);
    }
    EXPECT_EQ(StackingNames(form), c.Expected)
        << c.Move << " " << c.Control << (c.Other ? std::string(" ") + c.Other : c.Forward ? " forward" : " backward");
  }
}

TEST(MirrorTest, StackingMovesIgnoreControlsWithoutACommonParent) {
  TForm form(nullptr);
  AddShape(&form, "A", Rect(0, 0, 5, 5), 0);
  // P is a second parent: N will live in P's Controls, not the form's.
  auto* inner = new TPanel(&form);
  inner->SetName("P");
  inner->SetParent(&form);
  auto* b = AddShape(&form, "B", Rect(0, 0, 5, 5), 0);
  auto* nested = AddShape(inner, "N", Rect(0, 0, 5, 5), 0);
  TForm loneOwner(nullptr);
  // lone has an owner but no parent.
  auto* lone = new TShape(&loneOwner);

  // b and nested have different parents, and lone has none, so none of these moves changes
  // anything.
  PlaceBehind(b, nested);
  PlaceBehind(nested, b);
  PlaceBehind(b, lone);
  PlaceBehind(lone, b);
  // Stepping a control that has no parent changes nothing either.
  StepZOrder(lone, true);
  // N is not in the form's list, so the form shows only A, P, B, in their original order.
  EXPECT_EQ(StackingNames(form), "APB");
}

}  // namespace

// The reflection under a scale factor of 1.5 (set by CTest): worked out on the panel as the
// screen shows it, 714 x 518 pixels, so its picture is Round(518 * 15 / 100) = 78 rows.
#include <gtest/gtest.h>

#include <cmath>

#include "mirror/Mirror.h"
#include "platform/gui/ControlCanvas.h"
#include "platform/gui/Form.h"
#include "platform/gui/Image.h"
#include "platform/gui/Panel.h"
#include "platform/gui/Shape.h"

namespace {

constexpr TColor kWindowColour = 10506243;  // RGB(3, 80, 160)
constexpr std::uint8_t kBackground[3] = {160, 80, 3};

TEST(ScaledMirrorTest, ReflectsThePanelAtTheScreensDensity) {
  TForm form(nullptr);
  form.SetClientSize(476, 409);
  form.SetColor(kWindowColour);
  auto* panel = new TPanel(&form);
  panel->SetName("pMain");
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 476, 345);
  panel->SetColor(RGB(0, 80, 160));
  // Across the strip's first row, and one logical pixel on the bottom row.
  for (const TRect r : {Rect(10, 280, 110, 310), Rect(200, 344, 201, 345)}) {
    auto* shape = new TShape(panel);
    shape->SetParent(panel);
    shape->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    shape->SetBrushColor(RGB(250, 200, 10));
  }
  form.Show();
  TMirror mirror(kWindowColour, panel, true, 15, 2);
  mirror.Render();

  TControlCanvas canvas(*panel);
  ASSERT_EQ(canvas.ClipRect(), Rect(0, 0, 714, 518));
  const TPixelView shown = canvas.Read(canvas.ClipRect());
  auto* image = dynamic_cast<TImage*>(form.FindComponent("TImageTmirrorpMain"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->BoundsRect(), Bounds(0, 347, 476, 52));  // the layout stays logical
  const TBitmap& picture = image->Bitmap();
  ASSERT_EQ(picture.Width(), 714);
  ASSERT_EQ(picture.Height(), 78);
  int reflectedShape = 0;
  for (int y = 0; y < 78; ++y) {
    const int mask = int(std::nearbyint(128 * (1 - static_cast<long double>(y + 1) / 78)));
    const std::uint8_t* source = shown.Bits + (517 - y) * shown.Stride;
    for (int x = 0; x < 714; ++x)
      for (int k = 0; k < 3; ++k) {
        const int expected = ((255 - mask) * kBackground[k] + mask * source[x * shown.BytesPerPixel + k]) / 256;
        ASSERT_EQ(picture.ScanLine(y)[x * 3 + k], expected) << x << "," << y;
      }
    reflectedShape += source[300 * shown.BytesPerPixel + 2] == 250;
  }
  // The shape's one logical pixel is one and a half screen pixels high: on the edge grid, 1 or 2.
  EXPECT_GE(reflectedShape, 1);
  EXPECT_LE(reflectedShape, 2);
}

}  // namespace

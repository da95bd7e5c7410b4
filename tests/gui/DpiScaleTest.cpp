// Logical pixels on denser screens: the window's own measures, edges that meet, the way back from
// a device pixel, and font heights.
#include <gtest/gtest.h>

#include "platform/gui/DpiScale.h"

namespace {

constexpr int kDensities[] = {96, 120, 144, 168, 192};

TEST(DpiScaleTest, TheWindowAtOneAndAHalfTimes) {
  const TDpiScale scale{144};
  EXPECT_EQ(scale.Edge(476), 714);
  EXPECT_EQ(scale.Edge(409), 614);  // 613.5 rounds up
  // The panel, and the reflection under it: 78 rows = Round(518 * 15 / 100), 3 rows below.
  EXPECT_EQ(scale.Edge(345), 518);
  EXPECT_EQ(scale.Edge(347), 521);
  EXPECT_EQ(scale.Edge(399) - scale.Edge(347), 78);
  EXPECT_EQ(scale.Edge(-6), -9);
}

TEST(DpiScaleTest, EveryDevicePixelBelongsToExactlyOneLogicalPixel) {
  for (const int dpi : kDensities) {
    const TDpiScale scale{dpi};
    for (int x = -40; x < 1200; ++x) {
      ASSERT_LT(scale.Edge(x), scale.Edge(x + 1)) << dpi << " dpi, x " << x;
      ASSERT_EQ(scale.Logical(scale.Edge(x)), x) << dpi << " dpi, x " << x;
      ASSERT_EQ(scale.Logical(scale.Edge(x + 1) - 1), x) << dpi << " dpi, x " << x;
    }
  }
  EXPECT_EQ(TDpiScale{}.Edge(-7), -7);
  EXPECT_EQ(TDpiScale{}.Logical(-7), -7);
}

TEST(DpiScaleTest, NestedAreasLieOnTheWindowsGrid) {
  // A control at logical (37, 81) inside a panel at (5, 3): its pixels are where the window's
  // would be, so its edges meet those of its parent's other children.
  for (const int dpi : kDensities) {
    const TDeviceMap panel{{dpi}, {5, 3}};
    const TDeviceMap child{{dpi}, {5 + 37, 3 + 81}};
    for (int x = -3; x < 300; ++x) {
      ASSERT_EQ(panel.X(37) + child.X(x), panel.X(37 + x)) << dpi << " dpi";
      ASSERT_EQ(panel.Y(81) + child.Y(x), panel.Y(81 + x)) << dpi << " dpi";
      const TPoint device{child.X(x), child.Y(x)};
      ASSERT_EQ(child.Logical(device), (TPoint{x, x})) << dpi << " dpi";
    }
  }
}

TEST(DpiScaleTest, FontHeightsScaleWithTheirSign) {
  struct TCase {
    int Dpi, Height, Expected;
  } cases[] = {{96, -11, -11}, {144, -11, -17}, {144, -16, -24}, {120, -16, -20}, {144, 13, 20}, {192, -11, -22}};
  for (const TCase& c : cases) EXPECT_EQ(TDpiScale{c.Dpi}.FontHeight(c.Height), c.Expected) << c.Dpi << " " << c.Height;
}

}  // namespace

// The bitmap operations of the reflection: blend, gradient, masked blend, capture, strip, flip.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "mirror/Mirror.h"

namespace {

using TPixel = std::array<std::uint8_t, 3>;  // blue, green, red

// Reads pixel x of row y as three bytes, the layout every bitmap in these tests has; ScanLine
// gives each row's start, so row padding never enters the offset.
TPixel PixelAt(const TBitmap& b, int x, int y) {
  const std::uint8_t* p = b.ScanLine(y) + x * 3;
  return {p[0], p[1], p[2]};
}

void SetPixel(TBitmap& b, int x, int y, TPixel p) { std::copy(p.begin(), p.end(), b.ScanLine(y) + x * 3); }

// Gives each position its own colour so a pixel that lands in the wrong place shows up; the
// uint8_t casts wrap, e.g. Pattern(30, 2) has a first byte of 332 mod 256 = 76, and Pattern(2, 1)
// is {23, 1, 198}.
TPixel Pattern(int x, int y) { return {std::uint8_t(x * 11 + y), std::uint8_t(y), std::uint8_t(200 - x)}; }

// SetSize comes first and every pixel is then written, so whatever the bitmap held before never
// shows through.
void FillPattern(TBitmap& b, int width, int height) {
  b.SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(b, x, y, Pattern(x, y));
}

void FillSolid(TBitmap& b, int width, int height, TPixel p) {
  b.SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(b, x, y, p);
}

// Collects only Width() * 3 bytes of each row, so comparing two bitmaps ignores whatever their
// padding bytes hold.
std::vector<std::uint8_t> Bytes(const TBitmap& b) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < b.Height(); ++y) bytes.insert(bytes.end(), b.ScanLine(y), b.ScanLine(y) + b.Width() * 3);
  return bytes;
}

// A control-like surface: given clip rectangle, pattern pixels, four bytes per pixel.
class TFakeSurface final : public TSurface {
 public:
  // The buffer holds at least one pixel even for an empty clip, so Read can still take the address
  // of its first byte; only the first three of each four bytes are set, and the fourth stays zero.
  explicit TFakeSurface(TRect clip) : FClip(clip) {
    FPixels.resize(std::size_t(std::max(clip.Right, 1)) * std::max(clip.Bottom, 1) * 4);
    for (int y = 0; y < clip.Bottom; ++y)
      for (int x = 0; x < clip.Right; ++x) {
        const TPixel p = Pattern(x, y);
        std::copy(p.begin(), p.end(), &FPixels[(std::size_t(y) * clip.Right + x) * 4]);
      }
  }
  TRect ClipRect() const override { return FClip; }
  // Counts the rows asked for, so a test can see how much of the surface a capture read, and
  // returns a view at the area's top-left whose stride is the whole clip width at four bytes per
  // pixel.
  TPixelView Read(const TRect& area) override {
    ReadRows += area.Height();
    return {&FPixels[(std::size_t(area.Top) * FClip.Right + area.Left) * 4], FClip.Right * 4, 4};
  }
  int ReadRows = 0;

 private:
  TRect FClip;
  std::vector<std::uint8_t> FPixels;
};

// Every case agrees with ((255 - C) * B + C * A) / 256, truncated: the weights add up to 255, not
// 256, so even a full weight on 255 gives 254, and {3, 200, 255} gives 765 / 256 = 2.
TEST(RasterTest, BlendByteUsesTheDivisor256) {
  struct TCase {
    std::uint8_t A, B, C, Expected;
  };
  const TCase cases[] = {
      {255, 255, 0, 254},   {255, 255, 128, 254}, {255, 255, 255, 254},
      {7, 160, 0, 159},     {160, 9, 255, 159},   {3, 200, 255, 2},
      {0, 0, 77, 0},        {100, 200, 128, 149}, {255, 0, 255, 254},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(BlendByte(c.A, c.B, c.C), c.Expected) << int(c.A) << "," << int(c.B) << "," << int(c.C);
  }
}

TEST(RasterTest, FractionsRoundInExtendedPrecisionHalfToEven) {
  // 190 * 15 / 100 is exactly 28.5, which half-to-even rounding would take to 28; the expected 29
  // means the extended-precision fraction puts the product just above the half.
  EXPECT_EQ(RoundExtended(190 * PercentFraction(15)), 29);  // 28 in exact arithmetic
  EXPECT_EQ(RoundExtended(345 * PercentFraction(15)), 52);
  EXPECT_EQ(BottomStripTop(345, 15), 293);
  // 162 is 190 - 28, one row more than 190 minus the 29 above, so the strip's start and its height
  // do not come from the same rounded value.
  EXPECT_EQ(BottomStripTop(190, 15), 162);
  // Halves go to the even neighbour: 0.5 to 0, 2.5 to 2, 3.5 to 4.
  EXPECT_EQ(RoundExtended(0.5L), 0);
  EXPECT_EQ(RoundExtended(2.5L), 2);
  EXPECT_EQ(RoundExtended(3.5L), 4);
}

// Row y gets round(128 * (1 - (y + 1) / 52)): row 0 is 128 * 51 / 52, about 125.5, and rounds to
// 126, and row 51 reaches 0, so the start colour itself never appears.
TEST(RasterTest, VerticalGradientOf52RowsRunsFrom126ToZero) {
  TBitmap mask;
  FillGradient(mask, Rect(0, 0, 476, 52), RGB(128, 128, 128), RGB(0, 0, 0), true);
  ASSERT_EQ(mask.Width(), 476);
  ASSERT_EQ(mask.Height(), 52);
  EXPECT_EQ(PixelAt(mask, 0, 0), (TPixel{126, 126, 126}));
  EXPECT_EQ(PixelAt(mask, 475, 0), (TPixel{126, 126, 126}));
  EXPECT_EQ(PixelAt(mask, 200, 51), (TPixel{0, 0, 0}));
  for (int y = 0; y < 52; ++y) {
    const int expected = RoundExtended(128 * (1 - static_cast<long double>(y + 1) / 52));
    const TPixel grey{std::uint8_t(expected), std::uint8_t(expected), std::uint8_t(expected)};
    for (int x = 0; x < 476; x += 25) ASSERT_EQ(PixelAt(mask, x, y), grey) << "row " << y;
  }
}

// Column i of the four takes (i + 1) / 4 of the way from black to RGB(200, 100, 40): column 0 is
// red 50, green 25, blue 10, stored blue first as {10, 25, 50}. The 2 x 2 bitmap grows to the
// rectangle's Right and Bottom, 6 x 3.
TEST(RasterTest, HorizontalGradientStartsOneStepPastFromAndResizesToTheRectEdges) {
  TBitmap target;
  target.SetSize(2, 2);
  target.Canvas().SetBrushColor(RGB(9, 9, 9));
  target.Canvas().FillRect(Rect(0, 0, 2, 2));
  FillGradient(target, Rect(2, 1, 6, 3), RGB(0, 0, 0), RGB(200, 100, 40), false);
  ASSERT_EQ(target.Width(), 6);
  ASSERT_EQ(target.Height(), 3);
  const TPixel columns[] = {{10, 25, 50}, {20, 50, 100}, {30, 75, 150}, {40, 100, 200}};
  for (int y = 1; y < 3; ++y)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PixelAt(target, 2 + i, y), columns[i]) << "column " << i;
  EXPECT_EQ(PixelAt(target, 1, 1), (TPixel{9, 9, 9}));  // kept from before the resize
  EXPECT_EQ(PixelAt(target, 3, 0), (TPixel{0, 0, 0}));  // new and outside the rectangle
}

TEST(RasterTest, BlendWithMaskBlendsAtTheOffsetReadingTheMaskAtSourceCoordinates) {
  struct TCase {
    const char* Name;
    int SourceWidth, TargetWidth, ColumnOffset, RowOffset;
  };
  // Rows of 4 pixels have no padding and are blended as one run; 3 and 5 pixels are padded.
  const TCase cases[] = {{"padded rows, both offsets", 3, 6, 2, 1},
                         {"unpadded rows, row offset", 4, 4, 0, 2},
                         {"padded rows of equal width", 5, 5, 0, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap source, target, mask;
    FillPattern(source, c.SourceWidth, 2);
    FillSolid(target, c.TargetWidth, 5, {160, 80, 3});
    FillSolid(mask, c.SourceWidth, 3, {77, 77, 77});
    // Weight 0 at the source origin checks the lightest end, and elsewhere the weights differ from
    // pixel to pixel, so a mask read at the wrong coordinates gives wrong bytes. The mask's third
    // row stays 77 and is never read, as the source has two rows.
    auto weight = [](int x, int y) { return std::uint8_t(y == 0 && x == 0 ? 0 : (x * 97 + y * 61) % 256); };
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < c.SourceWidth; ++x) SetPixel(mask, x, y, {weight(x, y), weight(x, y), weight(x, y)});

    BlendWithMask(source, target, mask, c.ColumnOffset, c.RowOffset);

    // Mask 0 keeps (almost) the target.
    EXPECT_EQ(PixelAt(target, c.ColumnOffset, c.RowOffset), (TPixel{159, 79, 2}));
    // Pixels outside the source's footprint at the offset must keep the solid target colour;
    // inside it, each byte follows the BlendByte formula with the mask taken at source
    // coordinates, e.g. mask 0 over 160 gives 255 * 160 / 256 = 159.
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < c.TargetWidth; ++x) {
        TPixel expected{160, 80, 3};
        const int sx = x - c.ColumnOffset, sy = y - c.RowOffset;
        if (sx >= 0 && sx < c.SourceWidth && sy >= 0 && sy < 2) {
          const std::uint8_t m = weight(sx, sy);
          const TPixel s = Pattern(sx, sy);
          for (int k = 0; k < 3; ++k) expected[k] = std::uint8_t(((255 - m) * expected[k] + m * s[k]) / 256);
        }
        EXPECT_EQ(PixelAt(target, x, y), expected) << x << "," << y;
      }
  }
}

// In each case the source or the mask does not lie wholly within the target at the offset, e.g. 3
// columns at offset 4 end at 7 in a 6-wide target; the call must then change no byte at all rather
// than blend a clipped part.
TEST(RasterTest, BlendWithMaskLeavesTheTargetWhenTheSourceDoesNotFit) {
  struct TCase {
    const char* Name;
    int SourceWidth, SourceHeight, ColumnOffset, RowOffset, MaskWidth;
  };
  const TCase cases[] = {
      {"source wider than target", 7, 2, 0, 0, 7},  {"negative column offset", 3, 2, -1, 0, 3},
      {"too far right", 3, 2, 4, 0, 3},             {"source taller than target", 3, 6, 0, 0, 3},
      {"negative row offset", 3, 2, 0, -1, 3},      {"too far down", 3, 2, 0, 4, 3},
      {"mask narrower than source", 3, 2, 0, 0, 2},
  };
  for (const TCase& c : cases) {
    TBitmap source, target, mask;
    FillSolid(source, c.SourceWidth, c.SourceHeight, {255, 255, 255});
    FillPattern(target, 6, 5);
    FillSolid(mask, c.MaskWidth, c.SourceHeight, {255, 255, 255});
    const auto before = Bytes(target);
    BlendWithMask(source, target, mask, c.ColumnOffset, c.RowOffset);
    EXPECT_EQ(Bytes(target), before) << c.Name;
  }
}

// A surface with an empty clip leaves the capture 0 x 0 although it held a 4 x 4 picture before,
// and blending that empty capture leaves the target as it was.
TEST(RasterTest, CaptureOfAHiddenSurfaceIsEmptyAndBlendsNothing) {
  TFakeSurface hidden(TRect{});
  TBitmap capture, target, mask;
  FillPattern(capture, 4, 4);
  CaptureSurface(hidden, capture);
  EXPECT_EQ(capture.Width(), 0);
  EXPECT_EQ(capture.Height(), 0);

  FillPattern(target, 5, 5);
  FillSolid(mask, 5, 5, {255, 255, 255});
  const auto before = Bytes(target);
  BlendWithMask(capture, target, mask, 0, 0);
  EXPECT_EQ(Bytes(target), before);
}

// Capturing from row 17 of 20 reads only rows 17 to 19, three rows, yet the bitmap keeps the full
// 20-row size; only those rows are compared with the full capture.
TEST(RasterTest, CaptureFromARowReadsOnlyThoseRowsAndMatchesTheFullCapture) {
  TFakeSurface surface(Rect(0, 0, 9, 20));
  TBitmap full, partial;
  CaptureSurface(surface, full);
  surface.ReadRows = 0;
  CaptureSurface(surface, partial, 17);
  EXPECT_EQ(surface.ReadRows, 3);
  ASSERT_EQ(partial.Width(), 9);
  ASSERT_EQ(partial.Height(), 20);
  for (int y = 17; y < 20; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(PixelAt(partial, x, y), PixelAt(full, x, y)) << x << "," << y;
  // The full capture matches Pattern, so the surface's fourth byte per pixel is dropped and the
  // other three are kept in order.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 9; ++x) ASSERT_EQ(PixelAt(full, x, y), Pattern(x, y)) << x << "," << y;
}

// The 2 x 2 picture is stretched to the 4 x 6 size of the bounds, each source pixel covering a 2 x
// 3 block; the bounds' position 10, 20 does not offset the bitmap.
TEST(RasterTest, CaptureGraphicScalesThePictureToTheBounds) {
  TBitmap picture, target;
  FillPattern(picture, 2, 2);
  CaptureGraphic(Rect(10, 20, 14, 26), picture, target);
  ASSERT_EQ(target.Width(), 4);
  ASSERT_EQ(target.Height(), 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(target, x, y), Pattern(x / 2, y / 3)) << x << "," << y;
}

TEST(RasterTest, BottomStripTakesItsRowsFromTheRoundedStart) {
  struct TCase {
    int SourceHeight, Percent, StripHeight, FirstSourceRow;
  };
  // 190 rows at 15 percent: 28 source rows (162..189) stretched onto 29.
  const TCase cases[] = {{345, 15, 52, 293}, {190, 15, 29, 162}, {10, 50, 5, 5}, {100, 0, 0, 100}, {7, 100, 7, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.SourceHeight << " rows at " << c.Percent << "%");
    TBitmap source, strip;
    source.SetSize(3, c.SourceHeight);
    // Each source row carries its own index, low byte in blue and high byte in green, so every
    // strip row can be traced back to the row it came from; the 345-row case needs the high byte.
    for (int y = 0; y < c.SourceHeight; ++y)
      for (int x = 0; x < 3; ++x) SetPixel(source, x, y, {std::uint8_t(y), std::uint8_t(y >> 8), 7});
    CopyBottomStrip(source.Canvas(), c.Percent, strip);
    ASSERT_EQ(strip.Width(), 3);
    ASSERT_EQ(strip.Height(), c.StripHeight);
    // A 0 percent strip has no rows to trace.
    if (c.StripHeight == 0) continue;
    std::vector<int> rows;
    for (int y = 0; y < strip.Height(); ++y) {
      const TPixel p = PixelAt(strip, 1, y);
      rows.push_back(p[0] | p[1] << 8);
    }
    EXPECT_EQ(rows.front(), c.FirstSourceRow);
    EXPECT_EQ(rows.back(), c.SourceHeight - 1);
    // Consecutive strip rows repeat or advance by one source row, so stretching never skips a
    // source row.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_TRUE(rows[i] == rows[i - 1] || rows[i] == rows[i - 1] + 1) << "strip row " << i;
    }
  }
}

TEST(RasterTest, FlipVerticalMirrorsTopToBottom) {
  // Heights 0 and 1 must come back unchanged, and the odd height 5 keeps its middle row in place.
  for (int height : {0, 1, 2, 5, 52}) {
    TBitmap b;
    FillPattern(b, 4, height);
    FlipVertical(b);
    ASSERT_EQ(b.Height(), height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < 4; ++x) ASSERT_EQ(PixelAt(b, x, y), Pattern(x, height - 1 - y)) << height << " rows, " << x << "," << y;
  }
}

}  // namespace

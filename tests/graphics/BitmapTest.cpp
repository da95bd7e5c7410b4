// The bitmap and its canvas: resizing, pattern fill and the stretch copy against a slow reference.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace {

using TPixel = std::array<std::uint8_t, 3>;  // blue, green, red

// Reads the three bytes at x * 3 from the start of row y, in memory order (blue, green, red), so
// any padding at the end of a row never enters a comparison.
TPixel PixelAt(const TBitmap& b, int x, int y) {
  const std::uint8_t* p = b.ScanLine(y) + x * 3;
  return {p[0], p[1], p[2]};
}

// A distinct value for every pixel, so any misplaced pixel shows.
TPixel Pattern(int x, int y) {
  // Each byte wraps modulo 256; for example (3, 2) gives {3 * 7 + 2, 2 * 13 + 1, 3 ^ 16} = {23,
  // 27, 19}.
  return {std::uint8_t(x * 7 + y), std::uint8_t(y * 13 + 1), std::uint8_t(x ^ (y << 3))};
}

// The size is set first, then every pixel is written, so whatever SetSize kept or cleared is
// overwritten.
void FillPattern(TBitmap& b, int width, int height) {
  b.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const TPixel p = Pattern(x, y);
      std::copy(p.begin(), p.end(), b.ScanLine(y) + x * 3);
    }
  }
}

// A surface that is not a bitmap: four bytes per pixel, clip rectangle not at the origin, and it
// checks that every read stays inside its clip rectangle.
class TFourByteSurface final : public TSurface {
 public:
  // The buffer spans from the origin to the clip's right and bottom edges, so indexes are absolute
  // coordinates. Pixels left of or above the clip hold the pattern too, and only the fourth byte
  // of each pixel keeps 0xEE.
  TFourByteSurface(TRect clip) : FClip(clip), FPixels(std::size_t(clip.Right) * clip.Bottom * 4, 0xEE) {
    for (int y = 0; y < clip.Bottom; ++y) {
      for (int x = 0; x < clip.Right; ++x) {
        const TPixel p = Pattern(x, y);
        std::copy(p.begin(), p.end(), &FPixels[(std::size_t(y) * clip.Right + x) * 4]);
      }
    }
  }
  TRect ClipRect() const override { return FClip; }
  TPixelView Read(const TRect& area) override {
    EXPECT_TRUE(area.Left >= FClip.Left && area.Top >= FClip.Top && area.Right <= FClip.Right &&
                area.Bottom <= FClip.Bottom)
        << "read outside the clip rectangle";
    // The view starts at the area's top-left pixel and steps FClip.Right * 4 bytes per row and 4
    // per pixel; for clip (2, 1, 12, 9) and area origin (2, 1) the offset is (1 * 12 + 2) * 4 =
    // 56.
    return {&FPixels[(std::size_t(area.Top) * FClip.Right + area.Left) * 4], FClip.Right * 4, 4};
  }

 private:
  TRect FClip;
  std::vector<std::uint8_t> FPixels;
};

// The reference stretch copy: each destination pixel centre is carried into the source rectangle
// with floating-point arithmetic; a rectangle read bottom-up (or right-to-left) is the mirror
// image of the same rectangle read the normal way.
int ReferenceSourceIndex(int i, int destLength, int start, int end) {
  // For "flip rows" (destination height 8, source rows 9 down to 1): low 1, length 8, and i = 0
  // gives k = 7, so 1 + floor(7.5 * 8 / 8) = 8, the last source row.
  const int low = std::min(start, end);
  const int length = std::abs(end - start);
  const int k = end < start ? destLength - 1 - i : i;
  return low + int(std::floor((k + 0.5) * length / destLength));
}

TEST(BitmapTest, SetSizeKeepsPixelsInsideAndBlackensNewOnes) {
  // Every pair is tried, same sizes included, so each dimension grows and shrinks on its own, and
  // zero width is covered.
  const std::array<std::pair<int, int>, 7> sizes = {{{5, 4}, {3, 6}, {9, 2}, {1, 1}, {8, 8}, {0, 3}, {6, 5}}};
  for (auto [startWidth, startHeight] : sizes) {
    for (auto [width, height] : sizes) {
      TBitmap b;
      FillPattern(b, startWidth, startHeight);
      b.SetSize(width, height);
      SCOPED_TRACE(testing::Message() << startWidth << "x" << startHeight << " -> " << width << "x" << height);
      ASSERT_EQ(b.Width(), width);
      ASSERT_EQ(b.Height(), height);
      // Rows are padded to four bytes: width 5 needs 15 bytes, so the stride is at least 16.
      ASSERT_EQ(b.Stride() % 4, 0);
      ASSERT_GE(b.Stride(), width * 3);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          // Pixels that existed before keep the pattern; new ones must be all zero.
          const bool kept = x < startWidth && y < startHeight;
          ASSERT_EQ(PixelAt(b, x, y), kept ? Pattern(x, y) : TPixel{}) << "pixel " << x << "," << y;
        }
      }
    }
  }
}

// Shrinking to nothing and growing back no larger than before must leave row 0 at the same
// address.
TEST(BitmapTest, SetSizeReusesMemoryWhenNotGrowing) {
  TBitmap b;
  b.SetSize(476, 52);
  const std::uint8_t* before = b.ScanLine(0);
  b.SetSize(0, 0);
  b.SetSize(100, 30);
  b.SetSize(476, 52);
  EXPECT_EQ(b.ScanLine(0), before);
}

TEST(BitmapTest, FillRectPaintsTheBrushColourInsideTheClipOnly) {
  TBitmap b;
  FillPattern(b, 6, 5);
  b.Canvas().SetBrushColor(RGB(3, 80, 160));
  // The rectangle runs past the left and bottom edges, so only x 0 to 3 and y 1 to 4 are painted;
  // RGB(3, 80, 160) lies in memory as 160, 80, 3.
  b.Canvas().FillRect(Rect(-2, 1, 4, 9));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool filled = x < 4 && y >= 1;
      const TPixel expected = filled ? TPixel{160, 80, 3} : Pattern(x, y);
      EXPECT_EQ(PixelAt(b, x, y), expected) << x << "," << y;
    }
  }
}

// A source whose Right is below Left, or whose Bottom is above Top, is read mirrored.
struct TCopyCase {
  const char* Name;
  TRect Dest;
  TRect Source;
};

// Destination 10 x 8 filled with 0x55; the source is a 12 x 9 pattern.
const TCopyCase kCopyCases[] = {
    {"one to one", Rect(0, 0, 6, 5), Rect(2, 3, 8, 8)},
    {"one to one, offset destination", Rect(3, 2, 9, 7), Rect(0, 0, 6, 5)},
    {"flip rows", Rect(0, 0, 10, 8), Rect(1, 9, 11, 1)},
    {"flip columns", Rect(0, 0, 7, 4), Rect(9, 0, 2, 4)},
    {"7 rows onto 8 rows", Rect(0, 0, 4, 8), Rect(0, 1, 4, 8)},
    {"stretch up", Rect(1, 1, 10, 8), Rect(4, 4, 7, 6)},
    {"shrink", Rect(0, 0, 5, 3), Rect(0, 0, 12, 9)},
    {"shrink and flip", Rect(0, 0, 5, 3), Rect(0, 9, 12, 0)},
    {"halve and flip, centres on pixel edges", Rect(0, 0, 6, 4), Rect(0, 8, 12, 0)},
    {"destination beyond the clip", Rect(-3, -2, 7, 6), Rect(0, 0, 10, 8)},
    {"destination past right and bottom", Rect(6, 5, 14, 11), Rect(1, 8, 9, 2)},
};

void CheckCopy(const TCopyCase& c, TSurface& source, bool fourBytes) {
  SCOPED_TRACE(c.Name);
  TBitmap dest;
  dest.SetSize(10, 8);
  // Every byte is 0x55, so the channel order does not matter, and pixels the copy skips stay
  // distinguishable.
  dest.Canvas().SetBrushColor(0x555555);
  dest.Canvas().FillRect(Rect(0, 0, 10, 8));
  dest.Canvas().CopyRect(c.Dest, source, c.Source);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      TPixel expected{0x55, 0x55, 0x55};
      if (x >= c.Dest.Left && x < c.Dest.Right && y >= c.Dest.Top && y < c.Dest.Bottom) {
        // For "shrink" (width 5 from 12), x = 2 gives floor(2.5 * 12 / 5) = 6.
        const int sx = ReferenceSourceIndex(x - c.Dest.Left, c.Dest.Width(), c.Source.Left, c.Source.Right);
        const int sy = ReferenceSourceIndex(y - c.Dest.Top, c.Dest.Height(), c.Source.Top, c.Source.Bottom);
        expected = Pattern(sx, sy);
      }
      ASSERT_EQ(PixelAt(dest, x, y), expected) << "pixel " << x << "," << y << (fourBytes ? " (4 bytes)" : "");
    }
  }
}

TEST(BitmapTest, CopyRectMatchesTheReferenceFromABitmap) {
  TBitmap source;
  FillPattern(source, 12, 9);
  // The same cases run against a four-byte surface below, so both pixel layouts must give
  // identical results.
  for (const TCopyCase& c : kCopyCases) CheckCopy(c, source.Canvas(), false);
}

TEST(BitmapTest, CopyRectMatchesTheReferenceFromAFourByteSurface) {
  TFourByteSurface source(Rect(0, 0, 12, 9));
  for (const TCopyCase& c : kCopyCases) CheckCopy(c, source, true);
}

TEST(BitmapTest, CopyRectLeavesPixelsWhoseSourceIsOutsideTheSourceClip) {
  // The clip starts at (2, 1). Pixels mapped to column 0 or 1 or row 0 must stay black from
  // SetSize, and Read fails any request outside the clip.
  TFourByteSurface source(Rect(2, 1, 12, 9));
  TBitmap dest;
  dest.SetSize(6, 4);
  dest.Canvas().CopyRect(Rect(0, 0, 6, 4), source, Rect(0, 0, 6, 4));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const TPixel expected = (x >= 2 && y >= 1) ? Pattern(x, y) : TPixel{};
      EXPECT_EQ(PixelAt(dest, x, y), expected) << x << "," << y;
    }
  }
}

TEST(BitmapTest, CopyRectOntoItselfFlipsWithoutSmearing) {
  for (auto [width, height] : {std::pair{5, 7}, std::pair{476, 52}, std::pair{3, 1}}) {
    TBitmap b;
    FillPattern(b, width, height);
    // Source and destination share rows, so the copy must not read a row it has already
    // overwritten; with height 1, the flip changes nothing.
    b.Canvas().CopyRect(Rect(0, 0, width, height), b.Canvas(), Rect(0, height, width, 0));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(PixelAt(b, x, y), Pattern(x, height - 1 - y)) << width << "x" << height << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace

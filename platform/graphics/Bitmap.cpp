// The 24-bit bitmap: resizing in place, pattern fill and the nearest-pixel stretch copy.
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

std::ptrdiff_t RowStride(int width) { return (std::ptrdiff_t(width) * 3 + 3) & ~std::ptrdiff_t(3); }

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.Right <= r.Left || r.Bottom <= r.Top) return {};
  return r;
}

// One axis of a stretch copy. Destination pixel i (0 <= i < destLength) takes the source pixel
// under its centre. A negative sourceLength runs from sourceStart downwards and gives exactly the
// mirror image of the forward copy, ties included (hence the ceiling).
std::int64_t SourceIndex(std::int64_t i, std::int64_t destLength, std::int64_t sourceStart,
                         std::int64_t sourceLength) {
  const std::int64_t numerator = (2 * i + 1) * (sourceLength >= 0 ? sourceLength : -sourceLength);
  const std::int64_t denominator = 2 * destLength;
  if (sourceLength >= 0) return sourceStart + numerator / denominator;
  return sourceStart - (numerator + denominator - 1) / denominator;
}

// Fills `map` with the source index of every destination pixel of [destStart, destStart +
// destLength) that lies in [destLow, destHigh) and reads inside [sourceLow, sourceHigh). The
// mapping is monotonic, so those pixels form one run; returns its first destination index.
int BuildAxisMap(std::vector<int>& map, int destStart, int destLength, int destLow, int destHigh,
                 int sourceStart, int sourceLength, int sourceLow, int sourceHigh) {
  map.clear();
  int first = destStart;
  for (int i = std::max(0, destLow - destStart); i < destLength && destStart + i < destHigh; ++i) {
    const std::int64_t s = SourceIndex(i, destLength, sourceStart, sourceLength);
    if (s < sourceLow || s >= sourceHigh) {
      if (!map.empty()) break;
      continue;
    }
    if (map.empty()) first = destStart + i;
    map.push_back(int(s));
  }
  return first;
}

// Drops the fourth byte of each pixel. Each step stores four bytes, the last of which the next
// pixel overwrites; the final pixel is stored on its own so nothing is written past the row.
void CopyFourByteRow(std::uint8_t* to, const std::uint8_t* from, std::size_t pixels) {
  if (pixels == 0) return;
  for (std::size_t c = 0; c + 1 < pixels; ++c) std::memcpy(to + c * 3, from + c * 4, 4);
  std::memcpy(to + (pixels - 1) * 3, from + (pixels - 1) * 4, 3);
}

}  // namespace

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  const std::ptrdiff_t newStride = RowStride(width);
  const std::size_t keptBytes = std::size_t(std::min(width, FWidth)) * 3;
  const int keptRows = std::min(height, FHeight);
  const std::size_t newSize = std::size_t(newStride) * std::size_t(height);
  if (newSize == 0) {
    FPixels.clear();
    FWidth = width;
    FHeight = height;
    FStride = newStride;
    return;
  }
  if (newSize > FPixels.size()) FPixels.resize(newSize);
  std::uint8_t* base = FPixels.data();
  // Rows move towards lower addresses when the stride shrinks and higher ones when it grows;
  // walking in that direction never overwrites a row that is still to be moved.
  auto moveRow = [&](int row) {
    std::uint8_t* to = base + row * newStride;
    std::memmove(to, base + row * FStride, keptBytes);
    std::memset(to + keptBytes, 0, std::size_t(newStride) - keptBytes);
  };
  if (newStride <= FStride) {
    for (int row = 0; row < keptRows; ++row) moveRow(row);
  } else {
    for (int row = keptRows - 1; row >= 0; --row) moveRow(row);
  }
  if (height > keptRows) {
    std::memset(base + keptRows * newStride, 0, std::size_t(newStride) * std::size_t(height - keptRows));
  }
  FPixels.resize(newSize);
  FWidth = width;
  FHeight = height;
  FStride = newStride;
}

TRect TCanvas::ClipRect() const { return Rect(0, 0, FBitmap.Width(), FBitmap.Height()); }

TPixelView TCanvas::Read(const TRect& area) {
  return {FBitmap.ScanLine(area.Top) + std::ptrdiff_t(area.Left) * 3, FBitmap.Stride(), 3};
}

void TCanvas::FillRect(const TRect& r) {
  const TRect area = Intersect(r, ClipRect());
  if (area.Width() <= 0) return;
  const std::uint8_t pixel[3] = {GetBValue(FBrushColor), GetGValue(FBrushColor), GetRValue(FBrushColor)};
  std::uint8_t* first = FBitmap.ScanLine(area.Top) + std::ptrdiff_t(area.Left) * 3;
  const std::size_t rowBytes = std::size_t(area.Width()) * 3;
  for (std::size_t i = 0; i < rowBytes; ++i) first[i] = pixel[i % 3];
  for (int y = area.Top + 1; y < area.Bottom; ++y) {
    std::memcpy(FBitmap.ScanLine(y) + std::ptrdiff_t(area.Left) * 3, first, rowBytes);
  }
}

void TCanvas::CopyRect(const TRect& dest, TSurface& source, const TRect& sourceRect) {
  const int destWidth = dest.Width();
  const int destHeight = dest.Height();
  const int sourceWidth = sourceRect.Width();
  const int sourceHeight = sourceRect.Height();
  if (destWidth <= 0 || destHeight <= 0 || sourceWidth == 0 || sourceHeight == 0) return;

  const TRect destClip = ClipRect();
  const TRect sourceClip = source.ClipRect();
  const int firstColumn =
      BuildAxisMap(FColumnMap, dest.Left, destWidth, destClip.Left, destClip.Right, sourceRect.Left,
                   sourceWidth, sourceClip.Left, sourceClip.Right);
  const int firstRow = BuildAxisMap(FRowMap, dest.Top, destHeight, destClip.Top, destClip.Bottom,
                                    sourceRect.Top, sourceHeight, sourceClip.Top, sourceClip.Bottom);
  if (FColumnMap.empty() || FRowMap.empty()) return;

  const auto [minColumn, maxColumn] = std::minmax_element(FColumnMap.begin(), FColumnMap.end());
  const auto [minRow, maxRow] = std::minmax_element(FRowMap.begin(), FRowMap.end());
  const TRect readArea = Rect(*minColumn, *minRow, *maxColumn + 1, *maxRow + 1);
  TPixelView view = source.Read(readArea);

  // Copying a bitmap onto itself (a flip) reads from a snapshot so no row is overwritten early.
  if (&source == this) {
    const std::size_t rowBytes = std::size_t(readArea.Width()) * 3;
    FScratch.resize(rowBytes * std::size_t(readArea.Height()));
    for (int y = 0; y < readArea.Height(); ++y) {
      std::memcpy(FScratch.data() + y * rowBytes, view.Bits + y * view.Stride, rowBytes);
    }
    view = {FScratch.data(), std::ptrdiff_t(rowBytes), 3};
  }

  const int bytesPerPixel = view.BytesPerPixel;
  for (int& column : FColumnMap) column = (column - readArea.Left) * bytesPerPixel;
  const std::size_t columns = FColumnMap.size();
  // Unscaled columns, the common case of a capture, need no column map.
  const bool unscaledColumns = sourceWidth == destWidth;
  for (std::size_t k = 0; k < FRowMap.size(); ++k) {
    const std::uint8_t* from = view.Bits + (FRowMap[k] - readArea.Top) * view.Stride + FColumnMap[0];
    std::uint8_t* to = FBitmap.ScanLine(firstRow + int(k)) + std::ptrdiff_t(firstColumn) * 3;
    if (unscaledColumns && bytesPerPixel == 3) {
      std::memcpy(to, from, columns * 3);
    } else if (unscaledColumns && bytesPerPixel == 4) {
      CopyFourByteRow(to, from, columns);
    } else {
      for (std::size_t c = 0; c < columns; ++c, to += 3) {
        const std::uint8_t* pixel = from + (FColumnMap[c] - FColumnMap[0]);
        to[0] = pixel[0];
        to[1] = pixel[1];
        to[2] = pixel[2];
      }
    }
  }
}

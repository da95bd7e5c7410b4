// A resizable 24-bit raster (rows of blue, green, red bytes, row 0 on top) and its canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Color.h"
#include "Rect.h"
#include "Surface.h"

class TBitmap;

// The drawing surface of a bitmap.
class TCanvas final : public TSurface {
 public:
  explicit TCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TRect ClipRect() const override;
  TPixelView Read(const TRect& area) override;

  TColor BrushColor() const { return FBrushColor; }
  void SetBrushColor(TColor color) { FBrushColor = color; }

  // Pattern fill of `r`, cut to the clip rectangle, with the brush colour.
  void FillRect(const TRect& r);
  // Stretch copy, nearest pixel: scales `sourceRect` of `source` onto `dest`. A source rectangle
  // with Top > Bottom is read bottom row first; equal sizes copy 1:1.
  void CopyRect(const TRect& dest, TSurface& source, const TRect& sourceRect);

 private:
  TBitmap& FBitmap;
  TColor FBrushColor = 0xFFFFFF;
  // Working memory of CopyRect, kept so that repeated copies do not allocate.
  std::vector<int> FColumnMap;
  std::vector<int> FRowMap;
  std::vector<std::uint8_t> FScratch;
};

class TBitmap {
 public:
  TBitmap() : FCanvas(*this) {}
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Rows are padded to a multiple of four bytes.
  std::ptrdiff_t Stride() const { return FStride; }
  // Resizing keeps the pixels that stay inside; new pixels are black. Reuses its memory when
  // the size does not grow.
  void SetSize(int width, int height);

  std::uint8_t* ScanLine(int row) { return FPixels.data() + row * FStride; }
  const std::uint8_t* ScanLine(int row) const { return FPixels.data() + row * FStride; }

  TCanvas& Canvas() { return FCanvas; }

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::ptrdiff_t FStride = 0;
  std::vector<std::uint8_t> FPixels;
  TCanvas FCanvas;
};

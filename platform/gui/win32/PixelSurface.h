// A memory device context holding a 32-bit device-independent bitmap, rows top to bottom: the back
// buffer, a capture's pixels, the surface text is measured on. GDI does not delete a bitmap that
// a device context still holds, so the bitmap is always selected out before it goes.
#pragma once

#include "Win32Api.h"

class TPixelSurface {
 public:
  // A surface of `width` x `height` pixels (at least one each way).
  TPixelSurface(int width, int height);
  ~TPixelSurface();
  TPixelSurface(const TPixelSurface&) = delete;
  TPixelSurface& operator=(const TPixelSurface&) = delete;

  HDC DC() const { return FDC; }
  void* Bits() const { return FBits; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // A new bitmap of the new size; the pixels are undefined until painted.
  void Resize(int width, int height);

 private:
  HDC FDC;
  HGDIOBJ FOriginal = nullptr;  // the DC's own bitmap, selected back before ours is deleted
  HBITMAP FBitmap = nullptr;
  void* FBits = nullptr;
  int FWidth = 0;
  int FHeight = 0;
};

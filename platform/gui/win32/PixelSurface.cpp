/*
 * Owns a memory DC and the DIB section selected into it. Resize swaps in a fresh bitmap, and the
 * DC's first bitmap is kept to be selected back before deletion.
 */
#include "PixelSurface.h"

#include <algorithm>

#include "Win32Convert.h"
#include "Win32Error.h"

TPixelSurface::TPixelSurface(int width, int height) : FDC(Checked(CreateCompatibleDC(nullptr), "CreateCompatibleDC")) {
  try {
    Resize(width, height);
  } catch (...) {
    DeleteDC(FDC);
    throw;
  }
}

TPixelSurface::~TPixelSurface() {
  if (FOriginal) SelectObject(FDC, FOriginal);
  if (FBitmap) DeleteObject(FBitmap);
  DeleteDC(FDC);
}

void TPixelSurface::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  void* bits = nullptr;
  const HBITMAP fresh = Checked(CreatePixelBitmap(FDC, width, height, &bits), "CreateDIBSection");
  const HGDIOBJ previous = SelectObject(FDC, fresh);
  if (!previous || previous == HGDI_ERROR) {
    DeleteObject(fresh);
    throw EWin32Error("SelectObject");
  }
  // Only the first swap returns the DC's own bitmap; later ones return our previous bitmap, which
  // is now selected out and deleted next.
  if (!FOriginal) FOriginal = previous;
  if (FBitmap) DeleteObject(FBitmap);
  FBitmap = fresh;
  FBits = bits;
  FWidth = width;
  FHeight = height;
}

// The reflection effect: a faded, upside-down copy of a control's lower part shown beneath it,
// and the bitmap operations it is built from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Surface.h"

class TControl;
class TImage;

// Fractions are formed in long double (80-bit on x86-64) and rounded half to even, so that
// Round(190 * (15 / 100)) is 29 as the reflection height demands.
long double PercentFraction(int percent);
int RoundExtended(long double value);

// (C * A + (255 - C) * B) div 256; never above 254.
std::uint8_t BlendByte(std::uint8_t a, std::uint8_t b, std::uint8_t c);

// Resizes `target` to r.Right x r.Bottom and fills `r` with a gradient whose first row (or
// column) is one step past `from` and whose last is exactly `to`.
void FillGradient(TBitmap& target, const TRect& r, TColor from, TColor to, bool vertical);

// Blends `source` into `target` at the offsets: each byte becomes
// BlendByte(target, source, 255 - mask), the mask read at source coordinates. Does nothing when
// the source does not fit inside the target at those offsets, or the mask is smaller than it.
void BlendWithMask(TBitmap& source, TBitmap& target, TBitmap& mask, int columnOffset, int rowOffset);

// Copies what `surface` shows into `target`, sized to the surface's clip rectangle (0 x 0 when
// hidden). Rows above `firstRow` are not copied and keep whatever `target` held: for callers that
// read only the rows from `firstRow` down.
void CaptureSurface(TSurface& surface, TBitmap& target, int firstRow = 0);

// Sizes `target` to `bounds` and draws `picture` scaled onto all of it.
void CaptureGraphic(const TRect& bounds, TBitmap& picture, TBitmap& target);

// The first row of the bottom strip that CopyBottomStrip reads from a surface `height` rows high.
int BottomStripTop(int height, int percent);

// Puts the bottom `percent` of `source` (by height) into `target`, stretched to
// Round(height * percent / 100) rows.
void CopyBottomStrip(TSurface& source, int percent, TBitmap& target);

void FlipVertical(TBitmap& bitmap);

// A new picture control on the source's parent (also its owner), named "TImage" + suffix.
TImage* CreateMirrorImage(TControl* source, const std::string& suffix);

// Places, sizes and clears the picture under the source and builds the gradient mask.
void SetupReflection(TBitmap& mask, TColor backColor, TControl* source, TRect& sourceBounds,
                     TImage* image, int percent, int gap, bool arrange);

// Sizes the picture's bitmap and the mask to the source's bounds in the screen's pixels (see
// TControlPeer::DeviceArea), the picture cleared to the background colour.
void SizeReflection(TBitmap& mask, TColor backColor, TControl* source, const TRect& sourceBounds, TImage* image,
                    int percent);
// True when the mask is as SizeReflection would make it now.
bool ReflectionSized(TControl* source, const TRect& sourceBounds, TBitmap& mask, int percent);

// True when the picture's bitmap already holds what PaintReflection would paint from `strip`.
bool ReflectionUnchanged(TImage* image, TBitmap& strip, TBitmap& mask);

// Paints the background, blends the strip in through the mask and has the picture repainted,
// unless the picture already shows exactly that.
void PaintReflection(TImage* image, TBitmap& strip, TBitmap& mask);

// Moves `control` one place forward or backward in its parent's stacking order.
void StepZOrder(TControl* control, bool forward);

// Restacks `other` directly behind `control` when both have the same parent.
void PlaceBehind(TControl* control, TControl* other);

class TMirror {
 public:
  TMirror(TColor backColor, TControl* source, bool arrange, int percent, int gap);
  ~TMirror();
  TMirror(const TMirror&) = delete;
  TMirror& operator=(const TMirror&) = delete;

  // One refresh from the source's current appearance.
  void Render();

 private:
  TColor FBackColor;
  std::unique_ptr<TBitmap> FCapture;
  std::unique_ptr<TBitmap> FStrip;
  std::unique_ptr<TBitmap> FMask;
  TControl* FSource;
  TImage* FImage = nullptr;  // owned; its component owner, the source's parent, is only a backstop
  TRect FSourceBounds;
  bool FArrange = false;
  int FGap = 0;
  int FPercent = 0;
};

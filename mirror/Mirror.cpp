// The reflection effect: bitmap operations, stacking moves and TMirror.
#include "mirror/Mirror.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/gui/ControlCanvas.h"
#include "platform/gui/Image.h"

long double PercentFraction(int percent) { return static_cast<long double>(percent) / 100.0L; }

int RoundExtended(long double value) { return static_cast<int>(std::nearbyint(value)); }

std::uint8_t BlendByte(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  const std::uint16_t sum = std::uint16_t(c * a) + std::uint16_t((255 - c) * b);
  return std::uint8_t(sum / 256);
}

void FillGradient(TBitmap& target, const TRect& r, TColor from, TColor to, bool vertical) {
  TBitmap line;
  if (vertical) {
    line.SetSize(1, r.Bottom - r.Top);
  } else {
    line.SetSize(r.Right - r.Left, 1);
  }
  const int steps = vertical ? line.Height() : line.Width();
  const int r1 = GetRValue(from), g1 = GetGValue(from), b1 = GetBValue(from);
  const int r2 = GetRValue(to), g2 = GetGValue(to), b2 = GetBValue(to);
  for (int i = 0; i < steps; ++i) {
    const long double t = static_cast<long double>(i + 1) / steps;
    std::uint8_t* pixel = vertical ? line.ScanLine(i) : line.ScanLine(0) + i * 3;
    pixel[0] = std::uint8_t(RoundExtended(t * (b2 - b1) + b1));
    pixel[1] = std::uint8_t(RoundExtended(t * (g2 - g1) + g1));
    pixel[2] = std::uint8_t(RoundExtended(t * (r2 - r1) + r1));
  }
  target.SetSize(r.Right, r.Bottom);
  target.Canvas().CopyRect(r, line.Canvas(), line.Canvas().ClipRect());
}

namespace {

// Whether BlendWithMask would blend anything at all.
bool BlendApplies(const TBitmap& source, const TBitmap& target, const TBitmap& mask, int columnOffset,
                  int rowOffset) {
  if (source.Width() + columnOffset > target.Width()) return false;
  if (columnOffset < 0) return false;
  if (source.Height() + rowOffset > target.Height()) return false;
  if (rowOffset < 0) return false;
  // Reading a smaller mask at source coordinates would run past its rows.
  return mask.Width() >= source.Width() && mask.Height() >= source.Height();
}

// The row loops run fifty times a second over the whole reflection; they are compiled for the
// wider vector units too, picked when the program starts.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define VECTOR_CLONES
#endif

// BlendByte(to, from, 255 - weight) on each byte. 255 * t + w * (s - t) equals
// (255 - w) * t + w * s and lies in 0..65025, so 16-bit wrap-around arithmetic gives it exactly.
inline std::uint8_t BlendWeighted(std::uint8_t t, std::uint8_t s, std::uint8_t w) {
  return std::uint8_t(std::uint16_t((t << 8) - t + w * std::uint16_t(s - t)) >> 8);
}

VECTOR_CLONES void BlendRow(std::uint8_t* to, const std::uint8_t* from, const std::uint8_t* weight, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) to[i] = BlendWeighted(to[i], from[i], weight[i]);
}

// Nonzero when `shown` differs from `from` blended over `background` (or from plain background
// when `from` is null).
VECTOR_CLONES unsigned RowDifferences(const std::uint8_t* shown, const std::uint8_t* background,
                                      const std::uint8_t* from, const std::uint8_t* weight, std::size_t bytes) {
  unsigned differences = 0;
  if (from) {
    for (std::size_t i = 0; i < bytes; ++i) differences |= shown[i] ^ BlendWeighted(background[i], from[i], weight[i]);
  } else {
    for (std::size_t i = 0; i < bytes; ++i) differences |= shown[i] ^ background[i];
  }
  return differences;
}

}  // namespace

void BlendWithMask(TBitmap& source, TBitmap& target, TBitmap& mask, int columnOffset, int rowOffset) {
  if (!BlendApplies(source, target, mask, columnOffset, rowOffset)) return;
  const std::size_t rowBytes = std::size_t(source.Width()) * 3;
  // Rows without padding lie end to end: one long run vectorises better than many short ones.
  const auto rowsTouch = [&](const TBitmap& b) { return std::size_t(b.Stride()) == rowBytes; };
  if (columnOffset == 0 && rowsTouch(source) && rowsTouch(target) && rowsTouch(mask) && source.Height() > 0) {
    BlendRow(target.ScanLine(rowOffset), source.ScanLine(0), mask.ScanLine(0), rowBytes * std::size_t(source.Height()));
    return;
  }
  for (int y = 0; y < source.Height(); ++y) {
    BlendRow(target.ScanLine(y + rowOffset) + std::size_t(columnOffset) * 3, source.ScanLine(y), mask.ScanLine(y),
             rowBytes);
  }
}

void CaptureSurface(TSurface& surface, TBitmap& target, int firstRow) {
  const TRect clip = surface.ClipRect();
  target.SetSize(clip.Right, clip.Bottom);
  const int top = std::clamp(firstRow, 0, target.Height());
  target.Canvas().CopyRect(Rect(0, top, target.Width(), target.Height()), surface,
                           Rect(0, top, clip.Right, clip.Bottom));
}

void CaptureGraphic(const TRect& bounds, TBitmap& picture, TBitmap& target) {
  target.SetSize(bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  target.Canvas().CopyRect(target.Canvas().ClipRect(), picture.Canvas(), picture.Canvas().ClipRect());
}

int BottomStripTop(int height, int percent) {
  return RoundExtended(static_cast<long double>(height) * (1.0L - PercentFraction(percent)));
}

void CopyBottomStrip(TSurface& source, int percent, TBitmap& target) {
  const TRect clip = source.ClipRect();
  const int height = RoundExtended(static_cast<long double>(clip.Bottom) * PercentFraction(percent));
  target.SetSize(clip.Right, height);
  target.Canvas().CopyRect(Rect(clip.Left, clip.Top, clip.Right, height), source,
                           Rect(clip.Left, BottomStripTop(clip.Bottom, percent), clip.Right, clip.Bottom));
}

void FlipVertical(TBitmap& bitmap) {
  const TRect clip = bitmap.Canvas().ClipRect();
  bitmap.Canvas().CopyRect(clip, bitmap.Canvas(), Rect(clip.Left, clip.Bottom, clip.Right, clip.Top));
}

TImage* CreateMirrorImage(TControl* source, const std::string& suffix) {
  auto image = std::make_unique<TImage>(source->Parent());
  image->SetParent(source->Parent());
  // A picture is not a window of its own and so starts behind its windowed siblings.
  image->SendToBack();
  image->SetName(image->ClassName() + suffix);
  // A repeat of what is above it: nothing for a screen reader.
  image->SetAccessibleRole(TAccessibleRole::Hidden);
  return image.release();
}

void SetupReflection(TBitmap& mask, TColor backColor, TControl* source, TRect& sourceBounds,
                     TImage* image, int percent, int gap, bool arrange) {
  sourceBounds = Rect(source->Left(), source->Top(), source->Left() + source->Width(),
                      source->Top() + source->Height());
  image->Hide();
  if (arrange) PlaceBehind(source, image);
  image->Show();
  const int height = RoundExtended(static_cast<long double>(sourceBounds.Bottom - sourceBounds.Top) *
                                   PercentFraction(percent));
  image->SetBounds(image->Left(), image->Top(), sourceBounds.Right - sourceBounds.Left, height);
  TBitmap& picture = image->Bitmap();
  picture.SetSize(image->Width(), image->Height());
  picture.Canvas().SetBrushColor(backColor);
  picture.Canvas().FillRect(picture.Canvas().ClipRect());
  image->SetTop(sourceBounds.Bottom + gap);
  image->SetLeft(sourceBounds.Left);
  FillGradient(mask, Rect(0, 0, image->Width(), image->Height()), RGB(128, 128, 128), RGB(0, 0, 0), true);
}

bool ReflectionUnchanged(TImage* image, TBitmap& strip, TBitmap& mask) {
  TBitmap& picture = image->Bitmap();
  // PaintReflection fills the control's area; a bitmap of another size is simply repainted.
  if (picture.Width() != image->Width() || picture.Height() != image->Height()) return false;
  // A stretch of background pixels to compare against, in pieces, without touching the heap.
  const TColor back = picture.Canvas().BrushColor();
  constexpr std::size_t kPieceBytes = 3 * 512;
  std::uint8_t background[kPieceBytes];
  for (std::size_t i = 0; i < kPieceBytes; i += 3) {
    background[i] = GetBValue(back);
    background[i + 1] = GetGValue(back);
    background[i + 2] = GetRValue(back);
  }
  const bool blends = BlendApplies(strip, picture, mask, 0, 0);
  const std::size_t rowBytes = std::size_t(picture.Width()) * 3;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::size_t blendedBytes = blends && y < strip.Height() ? std::size_t(strip.Width()) * 3 : 0;
    const std::uint8_t* shown = picture.ScanLine(y);
    for (std::size_t start = 0; start < rowBytes; start += kPieceBytes) {
      const std::size_t end = std::min(start + kPieceBytes, rowBytes);
      const std::size_t blendEnd = std::clamp(blendedBytes, start, end);
      unsigned differences = 0;
      if (blendEnd > start) {
        differences |= RowDifferences(shown + start, background, strip.ScanLine(y) + start, mask.ScanLine(y) + start,
                                      blendEnd - start);
      }
      differences |= RowDifferences(shown + blendEnd, background, nullptr, nullptr, end - blendEnd);
      if (differences) return false;
    }
  }
  return true;
}

void PaintReflection(TImage* image, TBitmap& strip, TBitmap& mask) {
  // Repainting an identical frame would cost the idle program a redraw fifty times a second.
  if (ReflectionUnchanged(image, strip, mask)) return;
  TBitmap& picture = image->Bitmap();
  picture.Canvas().FillRect(Rect(0, 0, image->Width(), image->Height()));
  BlendWithMask(strip, picture, mask, 0, 0);
  image->Invalidate();
}

void StepZOrder(TControl* control, bool forward) {
  if (!control->Parent()) return;
  const std::vector<TControl*> controls = control->Parent()->Controls();
  const auto found = std::find(controls.begin(), controls.end(), control);
  if (found == controls.end()) return;
  const std::ptrdiff_t index = found - controls.begin();
  const std::ptrdiff_t count = std::ssize(controls);
  if (forward) {
    control->BringToFront();
    for (std::ptrdiff_t i = index + 2; i < count; ++i) controls[i]->BringToFront();
  } else {
    control->SendToBack();
    for (std::ptrdiff_t i = index - 2; i >= 0; --i) controls[i]->SendToBack();
  }
}

void PlaceBehind(TControl* control, TControl* other) {
  if (!control->Parent() || !other->Parent() || control->Parent() != other->Parent()) return;
  const std::vector<TControl*> controls = control->Parent()->Controls();
  int a = -1;
  int b = -1;
  for (int i = 0; i < int(controls.size()); ++i) {
    if (controls[i] == control) a = i;
    if (controls[i] == other) b = i;
  }
  const int d = a - b;
  if (d > 0) {
    for (int step = 0; step < d - 1; ++step) StepZOrder(other, true);
  } else {
    for (int step = 0; step < -d; ++step) StepZOrder(other, false);
  }
}

TMirror::TMirror(TColor backColor, TControl* source, bool arrange, int percent, int gap)
    : FBackColor(backColor), FSource(source) {
  FStrip = std::make_unique<TBitmap>();
  FMask = std::make_unique<TBitmap>();
  FCapture = std::make_unique<TBitmap>();
  FArrange = arrange;
  FImage = CreateMirrorImage(FSource, "Tmirror" + FSource->Name());
  FPercent = percent;
  FGap = gap;
  SetupReflection(*FMask, FBackColor, FSource, FSourceBounds, FImage, FPercent, FGap, FArrange);
}

TMirror::~TMirror() {
  FStrip.reset();
  FMask.reset();
  FCapture.reset();
  delete FImage;
}

void TMirror::Render() {
  const TRect bounds = FSourceBounds;
  TControlCanvas canvas(*FSource);
  if (auto* picture = dynamic_cast<TImage*>(FSource)) {
    CaptureGraphic(bounds, picture->Bitmap(), *FCapture);
  } else {
    // Only the rows the strip is cut from are drawn; the rest of FCapture is never read.
    const TRect clip = canvas.ClipRect();
    const int firstRow = BottomStripTop(clip.Bottom, FPercent);
    // Nothing in the source changed since the last frame: the picture already shows it.
    if (!clip.IsEmpty() && canvas.Unchanged(Rect(0, firstRow, clip.Right, clip.Bottom))) return;
    CaptureSurface(canvas, *FCapture, firstRow);
  }
  CopyBottomStrip(FCapture->Canvas(), FPercent, *FStrip);
  FlipVertical(*FStrip);
  PaintReflection(FImage, *FStrip, *FMask);
}

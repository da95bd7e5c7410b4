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

}  // namespace

void BlendWithMask(TBitmap& source, TBitmap& target, TBitmap& mask, int columnOffset, int rowOffset) {
  if (!BlendApplies(source, target, mask, columnOffset, rowOffset)) return;
  const std::size_t rowBytes = std::size_t(source.Width()) * 3;
  for (int y = 0; y < source.Height(); ++y) {
    const std::uint8_t* from = source.ScanLine(y);
    const std::uint8_t* weight = mask.ScanLine(y);
    std::uint8_t* to = target.ScanLine(y + rowOffset) + std::size_t(columnOffset) * 3;
    // The same arithmetic as BlendByte(to, from, 255 - weight), written out so it vectorises.
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const std::uint16_t keep = std::uint16_t(255 - weight[i]);
      to[i] = std::uint8_t(std::uint16_t(keep * to[i] + std::uint16_t(weight[i]) * from[i]) >> 8);
    }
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
  const TColor back = picture.Canvas().BrushColor();
  const std::uint8_t background[3] = {GetBValue(back), GetGValue(back), GetRValue(back)};
  const bool blends = BlendApplies(strip, picture, mask, 0, 0);
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* shown = picture.ScanLine(y);
    const int blendedPixels = blends && y < strip.Height() ? strip.Width() : 0;
    const std::uint8_t* from = blendedPixels ? strip.ScanLine(y) : nullptr;
    const std::uint8_t* weight = blendedPixels ? mask.ScanLine(y) : nullptr;
    unsigned differences = 0;
    for (int i = 0; i < blendedPixels * 3; ++i) {
      differences |= shown[i] ^ BlendByte(background[i % 3], from[i], std::uint8_t(255 - weight[i]));
    }
    for (int i = blendedPixels * 3; i < picture.Width() * 3; ++i) differences |= shown[i] ^ background[i % 3];
    if (differences) return false;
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
  if (forward) {
    const std::vector<TControl*> collected(controls.begin() + std::min<std::ptrdiff_t>(index + 2, controls.size()),
                                           controls.end());
    control->BringToFront();
    for (TControl* c : collected) c->BringToFront();
  } else {
    const std::vector<TControl*> collected(controls.begin(), controls.begin() + std::max<std::ptrdiff_t>(index - 1, 0));
    control->SendToBack();
    for (auto c = collected.rbegin(); c != collected.rend(); ++c) (*c)->SendToBack();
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
    CaptureSurface(canvas, *FCapture, BottomStripTop(canvas.ClipRect().Bottom, FPercent));
  }
  CopyBottomStrip(FCapture->Canvas(), FPercent, *FStrip);
  FlipVertical(*FStrip);
  PaintReflection(FImage, *FStrip, *FMask);
}

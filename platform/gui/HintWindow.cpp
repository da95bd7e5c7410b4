// Layout and painting of the hint window.
#include "HintWindow.h"

#include <algorithm>
#include <vector>

#include "PaintCanvas.h"
#include "WidgetSet.h"

namespace {

constexpr TColor HintColor = RGB(255, 255, 225);
constexpr TColor HintFrameColor = RGB(118, 118, 118);
constexpr TColor HintTextColor = RGB(0, 0, 0);
// Between the frame and the content, and on each side of the caption's text.
constexpr int Padding = 4;

// The caption's lines, split at line feeds.
std::vector<std::string> CaptionLines(const std::string& caption) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = caption.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(caption.substr(start, end - start));
  lines.push_back(caption.substr(start));
  return lines;
}

// The caption's strip: per line, the character height and room for descenders and leading.
int CaptionHeight(const TFont& font, const std::string& caption) {
  return static_cast<int>(CaptionLines(caption).size()) * (-font.Height + 4) + 4;
}

}  // namespace

THintWindow::THintWindow(TComponent* owner)
    : TControl(owner, TPeerStyle{.Popup = true, .AcceptsMouse = false}),
      FFont{"MS Sans Serif", -11, false, false, HintTextColor},
      FColor(HintColor) {
  // A popup waits hidden until there is something to show.
  Hide();
}

void THintWindow::SetCaption(const std::string& caption) {
  FCaption = caption;
  Invalidate();
  AccessibleNameChanged();
}

void THintWindow::FitContent() {
  int textWidth = 0;
  if (!FCaption.empty())
    for (const std::string& line : CaptionLines(FCaption))
      textWidth = std::max(textWidth, WidgetSet().TextWidth(FFont, line) + 2 * Padding);
  const int width = std::max(FPicture.Width(), textWidth) + 2 * (1 + Padding);
  const int height = FPicture.Height() + CaptionHeight(FFont, FCaption) + 2 * (1 + Padding);
  SetBounds(Left(), Top(), width, height);
  Invalidate();
}

TPoint THintWindow::PictureOrigin() const { return {(Width() - FPicture.Width()) / 2, 1 + Padding}; }

void THintWindow::Paint(TPaintCanvas& canvas) {
  const TRect whole = Rect(0, 0, Width(), Height());
  canvas.FillRect(whole, FColor);
  canvas.FrameRect(whole, HintFrameColor);
  const TPoint origin = PictureOrigin();
  if (FPicture.Width() > 0 && FPicture.Height() > 0) canvas.DrawBitmap(origin.X, origin.Y, FPicture);
  const int captionTop = origin.Y + FPicture.Height();
  canvas.TextOut(Rect(1, captionTop, Width() - 1, captionTop + CaptionHeight(FFont, FCaption)), FCaption, FFont,
                 tfCentredWrap);
}

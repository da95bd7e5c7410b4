// The preview popup's show and hide rules and its placement beside the pointer.
#include "PreviewPopupModel.h"

#include <algorithm>

namespace {

// Where the popup stands off the pointer: the hot spot is the arrow's tip, the arrow hangs below.
constexpr int BelowPointer = 20;
constexpr int AbovePointer = 4;
constexpr int BesidePointer = 16;
constexpr int RightOfPointer = 2;

int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

bool Overlap(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

}  // namespace

void TPreviewPopupModel::PointerMoved(int row, TPoint screenPos, TTime now) {
  if (row == FPointerRow && screenPos == FPointer) return;
  FPointerRow = row;
  FPointer = screenPos;
  if (Shown()) {
    if (row == FShownRow) return;
    if (row >= 0) {
      // The next entry's preview replaces the shown one at once, as tooltips do: hiding it in
      // between would flash once per entry that a sweep crosses.
      FShownRow = row;
      FAnchor = screenPos;
      return;
    }
    Hide();
    FWarmUntil = now + FDelays.Warm;
  }
  FPendingRow = -1;
  if (row < 0 || Blocked()) return;
  const bool warm = FWarmUntil && now < *FWarmUntil;
  FPendingRow = row;
  FPendingAt = now + (warm ? FDelays.Reshow : FDelays.Show);
}

void TPreviewPopupModel::Tick(TTime now, bool pointerOverList) {
  if (!pointerOverList) {
    if (Shown() || FPendingRow >= 0) PointerMoved(-1, FPointer, now);
    return;
  }
  if (Shown()) FWatchAt = now + FDelays.Watch;
  if (FPendingRow < 0 || now < FPendingAt) return;
  FShownRow = FPendingRow;
  FAnchor = FPointer;
  FPendingRow = -1;
  FWatchAt = now + FDelays.Watch;
}

std::optional<TPreviewPopupModel::TTime> TPreviewPopupModel::NextTick() const {
  if (FPendingRow >= 0) return FPendingAt;
  if (Shown()) return FWatchAt;
  return std::nullopt;
}

void TPreviewPopupModel::Hide() { FShownRow = -1; }

void TPreviewPopupModel::Dismiss() {
  Hide();
  FPendingRow = -1;
  FWarmUntil.reset();
}

void TPreviewPopupModel::Deactivated() {
  Dismiss();
  FInactive = true;
}

void TPreviewPopupModel::Activated() { FInactive = false; }

void TPreviewPopupModel::ShiftDragStarted() {
  Dismiss();
  FDragging = true;
}

void TPreviewPopupModel::ShiftDragEnded() { FDragging = false; }

void TPreviewPopupModel::HelpPageOpened() {
  Dismiss();
  FHelpOpen = true;
}

void TPreviewPopupModel::HelpPageClosed() { FHelpOpen = false; }

TRect TPreviewPopupModel::Placement(int width, int height, const TRect& screen, const TRect& avoid) const {
  const TRect beside = PlacementBesidePointer(width, height, screen);
  if (!Overlap(beside, avoid)) return beside;
  const int left = avoid.Left - width;
  if (left < screen.Left) return beside;
  const TRect moved = Bounds(left, beside.Top, width, height);
  if (!moved.Contains(FAnchor)) return Overlap(moved, avoid) ? beside : moved;
  // Moved left, it leaves the pointer's hot spot free below or above it where the screen has room;
  // else it covers the pointer, which its input passes through, rather than the button.
  for (const int top : {FAnchor.Y + BelowPointer, FAnchor.Y - AbovePointer - height}) {
    const TRect clear = Bounds(left, top, width, height);
    if (clear.Top >= screen.Top && clear.Bottom <= screen.Bottom && !Overlap(clear, avoid)) return clear;
  }
  return Overlap(moved, avoid) ? beside : moved;
}

TRect TPreviewPopupModel::PlacementBesidePointer(int width, int height, const TRect& screen) const {
  const TPoint p = FAnchor;
  const int maxLeft = std::max(screen.Left, screen.Right - width);
  const int maxTop = std::max(screen.Top, screen.Bottom - height);
  if (p.Y + BelowPointer + height <= screen.Bottom)
    return Bounds(Clamped(p.X + RightOfPointer, screen.Left, maxLeft), p.Y + BelowPointer, width,
                  height);
  if (p.Y - AbovePointer - height >= screen.Top)
    return Bounds(Clamped(p.X + RightOfPointer, screen.Left, maxLeft), p.Y - AbovePointer - height,
                  width, height);
  const int top = Clamped(p.Y - height / 2, screen.Top, maxTop);
  if (p.X + BesidePointer + width <= screen.Right)
    return Bounds(p.X + BesidePointer, top, width, height);
  if (p.X - BesidePointer - width >= screen.Left)
    return Bounds(p.X - BesidePointer - width, top, width, height);
  return Bounds(Clamped(p.X + BesidePointer, screen.Left, maxLeft), top, width, height);
}

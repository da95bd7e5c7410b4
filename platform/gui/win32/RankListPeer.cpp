/*
 * Draws a reorderable list in a Win32 window, with its rows, frame and its own vertical scroll
 * bar, and feeds mouse and key input to a TRankListModel that uses this peer as its view. All
 * geometry is worked out again from the client rect on each call. ScrollBarShown decides whether
 * the rows overflow, the bar, arrows, track and thumb are built from that, and RowsRect leaves the
 * bar out. FTopRow is the only scroll state, and ScrollTo clamps it to 0..MaxTopRow and repaints.
 * HandleMessage sends each press either to a scroll bar part, using FPressedPart, FThumbGrip and a
 * repeat timer, or to the model, and FModelPress records that the model owns the press so its
 * later releases reach it.
 */
#include "RankListPeer.h"

#include <algorithm>

#include "GdiPaintCanvas.h"
#include "Win32Convert.h"
#include "Win32Dpi.h"
#include "platform/gui/Application.h"
#include "platform/gui/RankListLook.h"
#include "platform/gui/WidgetSet.h"

namespace {

const TColor TrackColor = RGB(232, 232, 232);
// The shortest thumb in logical pixels, so a very long list still leaves something to grab.
const int MinimumThumb = 8;
const UINT_PTR RepeatTimer = 1;
// Milliseconds before a held arrow or track press starts repeating, then between repeats.
const UINT FirstRepeatDelay = 400;
const UINT RepeatInterval = 50;
// Rows scrolled per wheel notch.
const int WheelRows = 3;

}  // namespace

// The model is handed this peer as its view (the private TRankListView base), so it calls back
// into the overrides below.
TRankListPeer::TRankListPeer() : TWin32Peer(nullptr, TPeerStyle{.Focusable = true}), FModel(*this) {}

void TRankListPeer::SetFont(const TFont& font) {
  FFont = font;
  Invalidate();
}

void TRankListPeer::SetBounds(const TRect& bounds) {
  TWin32Peer::SetBounds(bounds);
  // Re-clamps the top row for the new height: with 20 items and 5 rows visible the top can be 15,
  // but after growing to 10 visible rows MaxTopRow is 10, so 15 is pulled back to 10.
  ScrollTo(FTopRow);
}

bool TRankListPeer::ScrollBarShown() const {
  // The rows overflow when their total height exceeds the client height less the 1-pixel frame
  // above and below.
  return static_cast<int>(FModel.Items().size()) * ItemHeight > std::max(0, ClientRect().Height() - 2);
}

TRect TRankListPeer::ScrollBarRect() const {
  if (!ScrollBarShown()) return {};
  const TRect inside = Rect(1, 1, ClientRect().Right - 1, ClientRect().Bottom - 1);
  // The bar sits inside the frame at the right edge, as wide as the system's vertical scroll bar
  // metric.
  return Rect(inside.Right - LogicalSystemMetric(SM_CXVSCROLL), inside.Top, inside.Right, inside.Bottom);
}

TRect TRankListPeer::UpArrowRect() const {
  const TRect bar = ScrollBarRect();
  if (bar.IsEmpty()) return {};
  // Each arrow is square but shrinks to half the bar's height on a short list, so the two never
  // overlap: a bar 17 wide and 20 high gets arrows 10 high.
  return Rect(bar.Left, bar.Top, bar.Right, bar.Top + std::min(bar.Width(), bar.Height() / 2));
}

TRect TRankListPeer::DownArrowRect() const {
  const TRect bar = ScrollBarRect();
  if (bar.IsEmpty()) return {};
  return Rect(bar.Left, bar.Bottom - std::min(bar.Width(), bar.Height() / 2), bar.Right, bar.Bottom);
}

TRect TRankListPeer::TrackRect() const {
  const TRect bar = ScrollBarRect();
  if (bar.IsEmpty()) return {};
  return Rect(bar.Left, UpArrowRect().Bottom, bar.Right, DownArrowRect().Top);
}

TRect TRankListPeer::ThumbRect() const {
  const TRect track = TrackRect();
  const int rows = static_cast<int>(FModel.Items().size());
  if (track.IsEmpty() || rows == 0) return {};
  // The thumb's length is the visible share of the track: a track of 100 with 5 of 20 rows visible
  // gives 25, and never less than MinimumThumb.
  const int length = std::max(MinimumThumb, track.Height() * VisibleRows() / rows);
  // A thumb that would fill the whole track is not shown.
  if (length >= track.Height()) return {};
  const int room = track.Height() - length;
  // The offset is in proportion to FTopRow over MaxTopRow: with room 75 and top 15 of 15 the thumb
  // sits at the bottom. The zero check avoids dividing by zero.
  const int top = MaxTopRow() == 0 ? 0 : room * FTopRow / MaxTopRow();
  return Rect(track.Left, track.Top + top, track.Right, track.Top + top + length);
}

int TRankListPeer::MaxTopRow() const {
  // The max(1, ...) lets a list too short for one whole row still scroll item by item.
  return std::max(0, static_cast<int>(FModel.Items().size()) - std::max(1, VisibleRows()));
}

void TRankListPeer::ScrollTo(int row) {
  const int top = std::clamp(row, 0, MaxTopRow());
  // Nothing is repainted when the clamped row is already the top.
  if (top == FTopRow) return;
  FTopRow = top;
  Invalidate();
}

int TRankListPeer::RowAt(TPoint pos) const {
  const TRect rows = RowsRect();
  if (!rows.Contains(pos)) return -1;
  // Whole row heights down from the rows area, offset by the scroll; -1 for a point outside the
  // rows area or below the last item.
  const int row = FTopRow + (pos.Y - rows.Top) / ItemHeight;
  return row < static_cast<int>(FModel.Items().size()) ? row : -1;
}

TRect TRankListPeer::ListRect() const { return ClientRect(); }

TRect TRankListPeer::RowsRect() const {
  const TRect client = ClientRect();
  const int right = ScrollBarShown() ? ScrollBarRect().Left : client.Right - 1;
  // The max(1, ...) keeps the rect from inverting when the client is smaller than the frame.
  return Rect(1, 1, std::max(1, right), std::max(1, client.Bottom - 1));
}

// Counts only whole rows. A partly shown last row does not count.
int TRankListPeer::VisibleRows() const { return RowsRect().Height() / ItemHeight; }

void TRankListPeer::ItemAdded(const std::string&) { Invalidate(); }
void TRankListPeer::ItemMoved(int, int) { Invalidate(); }

void TRankListPeer::ShowSelection(int row) {
  FSelected = row;
  Invalidate();
}

// Scrolls as little as it can. A row above the view becomes the top, and a row below becomes the
// last visible one: with top 0, 5 visible and row 7, ScrollTo(3) shows rows 3 to 7.
void TRankListPeer::ScrollIntoView(int row) {
  if (row < FTopRow)
    ScrollTo(row);
  else if (row >= FTopRow + VisibleRows())
    ScrollTo(row - std::max(1, VisibleRows()) + 1);
}

void TRankListPeer::ShowDragCursor(bool shown) {
  FDragCursor = shown;
  SetCursor(Cursor());
  if (shown) {
    // The pointer stays inside the list while an entry is carried.
    const RECT area = ScreenPixels(ClientRect());
    // ClipCursor takes screen pixels, so the list's logical rect is converted first.
    ClipCursor(&area);
  } else {
    ClipCursor(nullptr);
  }
}

void TRankListPeer::PutPointer(TPoint pos) {
  const POINT screen = ScreenPixel(pos);
  SetCursorPos(screen.x, screen.y);
}

HCURSOR TRankListPeer::Cursor() const { return LoadCursorW(nullptr, FDragCursor ? IDC_SIZEALL : IDC_ARROW); }

void TRankListPeer::PaintSelf(HDC dc) {
  // Laid out in logical pixels, drawn in the screen's.
  const TDeviceMap map = Map();
  TGdiPaintCanvas canvas(dc, map);
  const TRect rows = RowsRect();
  canvas.FillRect(rows, TRankListLook::RowColor);
  // The rows are clipped to their area in device pixels, so a partly shown last row cannot draw
  // over the frame or the bar. RestoreDC lifts the clip before those are painted.
  const int saved = SaveDC(dc);
  const TRect rowsShown = map.Area(rows);
  IntersectClipRect(dc, rowsShown.Left, rowsShown.Top, rowsShown.Right, rowsShown.Bottom);
  const auto& items = FModel.Items();
  for (int row = FTopRow, y = rows.Top; row < static_cast<int>(items.size()) && y < rows.Bottom; ++row, y += ItemHeight)
    TRankListLook::PaintRow(canvas, Rect(rows.Left, y, rows.Right, y + ItemHeight), items[row], FFont, row == FSelected);
  RestoreDC(dc, saved);
  PaintScrollBar(dc, map);
  // The frame is painted last so it lies over everything else.
  TRankListLook::PaintFrame(canvas, ClientRect(), Focused(), Hovered());
}

void TRankListPeer::PaintScrollBar(HDC dc, const TDeviceMap& map) {
  if (!ScrollBarShown()) return;
  // With nowhere to scroll, the arrows are drawn inactive and no thumb is drawn.
  const bool enabled = MaxTopRow() > 0;
  const UINT inactive = enabled ? 0 : DFCS_INACTIVE;
  RECT up = ToWinRect(map.Area(UpArrowRect()));
  RECT down = ToWinRect(map.Area(DownArrowRect()));
  DrawFrameControl(dc, &up, DFC_SCROLL,
                   DFCS_SCROLLUP | inactive | (FPressedPart == TScrollPart::UpArrow ? DFCS_PUSHED : 0));
  DrawFrameControl(dc, &down, DFC_SCROLL,
                   DFCS_SCROLLDOWN | inactive | (FPressedPart == TScrollPart::DownArrow ? DFCS_PUSHED : 0));
  TGdiPaintCanvas(dc, map).FillRect(TrackRect(), TrackColor);
  const TRect thumb = ThumbRect();
  if (enabled && !thumb.IsEmpty()) {
    RECT box = ToWinRect(map.Area(thumb));
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH);
  }
}

TRankListPeer::TScrollPart TRankListPeer::ScrollPartAt(TPoint pos) const {
  // Arrows are tested before the thumb. Any other point in the track pages toward the pointer's
  // side of the thumb.
  if (!ScrollBarRect().Contains(pos)) return TScrollPart::None;
  if (UpArrowRect().Contains(pos)) return TScrollPart::UpArrow;
  if (DownArrowRect().Contains(pos)) return TScrollPart::DownArrow;
  const TRect thumb = ThumbRect();
  if (thumb.Contains(pos)) return TScrollPart::Thumb;
  return pos.Y < thumb.Top ? TScrollPart::PageUp : TScrollPart::PageDown;
}

void TRankListPeer::StepScroll(TScrollPart part) {
  // A page is the number of whole visible rows, and at least one.
  const int page = std::max(1, VisibleRows());
  switch (part) {
    case TScrollPart::UpArrow: ScrollTo(FTopRow - 1); break;
    case TScrollPart::DownArrow: ScrollTo(FTopRow + 1); break;
    case TScrollPart::PageUp: ScrollTo(FTopRow - page); break;
    case TScrollPart::PageDown: ScrollTo(FTopRow + page); break;
    default: break;
  }
}

bool TRankListPeer::DispatchKeyDown(const TKeyEvent& event) {
  bool taken = false;
  // The model's answer says whether the key was used. Like each input event handed to the model
  // here, the call runs inside Application().Guard.
  Application().Guard([&] { taken = FModel.KeyDown(event); });
  return taken;
}

LRESULT TRankListPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const TMouseEvent event = MouseEvent(message, wParam, lParam);
      // Capture keeps moves and the release coming while the pointer leaves the window.
      SetCapture(Window());
      ::SetFocus(Window());
      // Only the left button works the scroll bar.
      const TScrollPart part = message == WM_LBUTTONDOWN ? ScrollPartAt(event.Pos) : TScrollPart::None;
      if (part == TScrollPart::Thumb) {
        FPressedPart = part;
        // The grip offset keeps the thumb from jumping so that its top meets the pointer.
        FThumbGrip = event.Pos.Y - ThumbRect().Top;
      } else if (part != TScrollPart::None) {
        FPressedPart = part;
        StepScroll(part);
        // One step happens at once, and repeats start after FirstRepeatDelay. The WM_TIMER branch
        // then re-arms at RepeatInterval.
        SetTimer(Window(), RepeatTimer, FirstRepeatDelay, nullptr);
        Invalidate();
      } else if (!ScrollBarRect().Contains(event.Pos)) {
        FModelPress = true;
        Application().Guard([&] { FModel.MouseDown(event); });
      }
      return 0;
    }
    case WM_MOUSEMOVE: {
      const bool wasHovered = Hovered();
      TWin32Peer::HandleMessage(message, wParam, lParam);  // hover tracking
      // Repaints on first entry so the frame can show the hover.
      if (!wasHovered) Invalidate();
      const TMouseEvent event = MouseEvent(message, wParam, lParam);
      if (FPressedPart == TScrollPart::Thumb) {
        const TRect track = TrackRect();
        const int room = track.Height() - ThumbRect().Height();
        const int offset = event.Pos.Y - FThumbGrip - track.Top;
        // Inverts ThumbRect's placement, rounded to the nearest row: with room 75, MaxTopRow 15
        // and offset 40, (600 + 37) / 75 gives row 8.
        if (room > 0) ScrollTo((offset * MaxTopRow() + room / 2) / room);
      } else if (FPressedPart == TScrollPart::None) {
        // Moves made while an arrow or the track is held are not passed to the model.
        Application().Guard([&] { FModel.MouseMove(event); });
      }
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const TMouseEvent event = MouseEvent(message, wParam, lParam);
      // Capture is kept while any button is still down.
      if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
      if (FPressedPart != TScrollPart::None && message == WM_LBUTTONUP) {
        KillTimer(Window(), RepeatTimer);
        FPressedPart = TScrollPart::None;
        Invalidate();
      } else if (FModelPress) {
        // A model press lasts while the left button is held, so releasing another button first
        // does not end it.
        FModelPress = event.LeftHeld;
        Application().Guard([&] { FModel.MouseUp(event); });
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam == RepeatTimer) {
        SetTimer(Window(), RepeatTimer, RepeatInterval, nullptr);
        POINT pointer;
        GetCursorPos(&pointer);
        ScreenToClient(Window(), &pointer);
        // The pointer is read in client device pixels and mapped to logical ones. Steps happen
        // only while it is still over the pressed part.
        if (ScrollPartAt(Map().Logical({pointer.x, pointer.y})) == FPressedPart) StepScroll(FPressedPart);
        return 0;
      }
      break;
    case WM_MOUSEWHEEL: {
      // A wheel turned away from the user gives a positive delta and scrolls up: a delta of 240
      // gives 2 notches, which is 6 rows. Deltas smaller than WHEEL_DELTA truncate to no scroll.
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      ScrollTo(FTopRow - notches * WheelRows);
      return 0;
    }
    case WM_MOUSELEAVE:
      TWin32Peer::HandleMessage(message, wParam, lParam);
      Invalidate();
      // Repaints to drop the hover look, then tells the model the pointer has gone.
      Application().Guard([&] { FModel.MouseLeave(); });
      return 0;
    default:
      break;
  }
  return TWin32Peer::HandleMessage(message, wParam, lParam);
}

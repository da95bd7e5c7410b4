/*
 * Draws the label sheet scaled into the control and keeps one start label, from 1 to Columns times
 * Rows, which a click, an arrow key or NewSheet moves. Every change passes through SetStart, which
 * clamps, repaints and sends the accessibility events. Pick wraps SetStart and runs OnChange only
 * when the user's action actually moved the start. Paint, MouseDown and AccessibleItemRect all ask
 * Layout for geometry computed from the current size, so drawing, hit-testing and screen-reader
 * rectangles agree.
 */
#include "app/fill/picker/StartLabelPicker.h"

#include <algorithm>

#include "app/LabelGrid.h"
#include "platform/gui/PaintCanvas.h"
#include "platform/gui/WidgetSet.h"

namespace {

// Room kept round the page for the focus outline.
constexpr int Inset = 3;

}  // namespace

TStartLabelPicker::TStartLabelPicker(TComponent* owner, const TLabelArticle& article)
    : TControl(owner, TPeerStyle{.Focusable = true}), FArticle(article) {
  // The grid is read once here; the column and row counts stay fixed for the picker's life, while
  // the drawn size follows the control.
  const TLabelGrid grid = LabelGridFor(article);
  FColumns = grid.Columns;
  FRows = grid.Rows;
}

void TStartLabelPicker::SetStart(int label) {
  // A value outside the sheet is pulled to its edge: on a 3×7 sheet (21 labels), 0 becomes 1 and
  // 30 becomes 21.
  label = std::clamp(label, 1, LabelCount());
  // An unchanged start returns before any repaint or accessibility event, so a repeated value
  // announces nothing.
  if (label == FStart) return;
  FStart = label;
  Invalidate();
  // As the list does: the one selected label, and the focus with it while the picker has it.
  if (Focused()) NotifyAccessible(TAccessibleEvent::Focus, FStart - 1);
  // Accessible items are counted from 0, so label 5 is item 4.
  NotifyAccessible(TAccessibleEvent::Selection, FStart - 1);
}

void TStartLabelPicker::Pick(int label) {
  const int before = FStart;
  SetStart(label);
  // Comparing with the value from before the call keeps OnChange silent when clamping leaves the
  // start where it was, as with Right on the last label.
  if (FStart != before && OnChange) OnChange();
}

void TStartLabelPicker::NewSheet() { Pick(1); }

TStartLabelLayout TStartLabelPicker::Layout() const {
  // The max keeps right and bottom from falling below left and top on a control narrower than two
  // insets: at width 4 the right edge is max(3, 1) = 3, an empty rectangle rather than an inverted
  // one.
  return TStartLabelLayout(FArticle, Rect(Inset, Inset, std::max(Inset, Width() - Inset),
                                          std::max(Inset, Height() - Inset)));
}

void TStartLabelPicker::Paint(TPaintCanvas& canvas) {
  const TRect whole = Rect(0, 0, Width(), Height());
  canvas.FillRect(whole, StartLabelBackColor);
  const TStartLabelLayout layout = Layout();
  canvas.FillRect(layout.PageRect(), StartLabelPaperColor);
  canvas.FrameRect(layout.PageRect(), StartLabelPageColor);
  for (int label = 1; label <= layout.Count(); ++label) {
    const TRect box = layout.LabelRect(label);
    // One pixel in from each side, so the fills below leave the label's outline to be framed
    // afterwards.
    const TRect inside = Rect(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1);
    if (label < FStart) canvas.FillRect(inside, StartLabelUsedColor);
    if (label == FStart) canvas.FillRect(inside, StartLabelStartColor);
    // Content is drawn only for the start and later labels; labels before the start show only the
    // used shading.
    if (label >= FStart && PaintContent) PaintContent(canvas, inside, label, label == FStart);
    canvas.FrameRect(box, StartLabelOutlineColor);
  }
  // The start's outline is drawn last, twice as thick, so its shared lines show it too.
  const TRect start = layout.LabelRect(FStart);
  canvas.FrameRect(start, StartLabelStartColor);
  // The second frame lies one pixel outside the first, which gives the two-pixel outline.
  canvas.FrameRect(Rect(start.Left - 1, start.Top - 1, start.Right + 1, start.Bottom + 1), StartLabelStartColor);
  // The focus rectangle sits one pixel inside the control, within the Inset margin kept round the
  // page.
  if (Focused()) canvas.FocusRect(Rect(1, 1, whole.Right - 1, whole.Bottom - 1), StartLabelFocusColor);
}

bool TStartLabelPicker::MouseDown(const TMouseEvent& event) {
  if (event.Button != TMouseButton::Left) return false;
  SetFocus();
  // LabelAt gives 0 or less outside every label; such a click still takes focus and counts as
  // handled.
  if (const int label = Layout().LabelAt(event.Pos); label > 0) Pick(label);
  return true;
}

bool TStartLabelPicker::KeyDown(const TKeyEvent& event) {
  // Keys with Ctrl, Alt or Meta are returned unhandled so other handlers can use them.
  if (!MovesStartLabel(event.Key) || (event.Shift & (ssCtrl | ssAlt | ssMeta))) return false;
  Pick(MovedStartLabel(FStart, event.Key, FColumns, LabelCount()));
  return true;
}

TAccessibleItem TStartLabelPicker::AccessibleItem(int index) const {
  unsigned state = asSelectable | asFocusable;
  if (index == FStart - 1) {
    state |= asSelected;
    if (Focused()) state |= asFocused;
  }
  if (!Showing()) state |= asInvisible;
  // StartLabelText takes the label's number from 1, hence index + 1.
  return {TAccessibleRole::ListItem, StartLabelText(index + 1, FColumns), state};
}

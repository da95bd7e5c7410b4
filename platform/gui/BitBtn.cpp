/*
 * Paints and drives the picture button. Presses go through FDown: a left mouse press or the
 * Pressed key step sets it, and a release inside the button or the Act step clicks. TPushKeys
 * decides what each key event means. Every setter and hover change invalidates, and Paint reads
 * hover, pressed, focus and enabled state afresh each time. Click checks EffectivelyEnabled, so
 * mouse, keys and the accessible action all do nothing on a disabled button.
 */
#include "BitBtn.h"

#include "ModalForm.h"
#include "PaintCanvas.h"
#include "WidgetSet.h"

namespace {
const int GlyphSpacing = 4;
// Room the caption may take beyond its measure on each side.
const int TextSlack = 2;
const TColor DisabledTextColor = RGB(160, 160, 160);
}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TControl(owner, TPeerStyle{.Focusable = true}) {}

void TBitBtn::SetCaption(const std::string& caption) {
  FCaption = caption;
  Invalidate();
  AccessibleNameChanged();
}

void TBitBtn::SetFont(const TFont& font) {
  FFont = font;
  Invalidate();
}

void TBitBtn::SetGlyph(const TPicture& glyph) {
  FGlyph = glyph;
  Invalidate();
}

void TBitBtn::Click() {
  // Nothing runs while the button is disabled or has no handler.
  if (EffectivelyEnabled() && OnClick) OnClick();
}

std::string TBitBtn::AccessibleAction() const { return "Нажать"; }

unsigned TBitBtn::AccessibleState() const {
  unsigned state = TControl::AccessibleState();
  // Every ancestor is checked; any modal form above that names this button its default sets
  // asDefault.
  for (const TControl* up = Parent(); up; up = up->Parent())
    if (const auto* dialog = dynamic_cast<const TModalForm*>(up); dialog && dialog->DefaultButton() == this)
      state |= asDefault;
  return state;
}

void TBitBtn::SetDown(bool down) {
  // A repeated state skips the repaint.
  if (down == FDown) return;
  FDown = down;
  Invalidate();
}

void TBitBtn::Paint(TPaintCanvas& canvas) {
  const TRect box = Rect(0, 0, Width(), Height());
  const bool enabled = EffectivelyEnabled();
  canvas.FillRect(box, FaceColor);
  const bool lit = FHot && enabled;
  canvas.FrameRect(box, lit ? FHotTrackColor : FrameColor);
  // Lit, the frame is two pixels: the box and one inset by a pixel.
  if (lit) canvas.FrameRect(Rect(1, 1, box.Right - 1, box.Bottom - 1), FHotTrackColor);
  if (Focused()) canvas.FocusRect(Rect(3, 3, box.Right - 3, box.Bottom - 3), FrameColor);

  // Picture and caption are centred together; the pressed face shifts them by a pixel.
  const int glyphWidth = FGlyph.Empty() ? 0 : FGlyph.Width + GlyphSpacing;
  // Width 100 with a 16-pixel picture gives glyphWidth 20 and textRoom 72, after 8 pixels of
  // margin.
  const int textRoom = box.Width() - 8 - glyphWidth;
  const TRect textSize = canvas.TextBounds(Rect(0, 0, textRoom, box.Height()), FCaption, FFont, tfCentredWrap);
  const int contentWidth = glyphWidth + textSize.Width();
  // With contentWidth 20 + 50 = 70 in a 100-pixel box, origin.X is 15.
  TPoint origin{(box.Width() - contentWidth) / 2, 0};
  if (FDown) origin = {origin.X + 1, origin.Y + 1};
  if (!FGlyph.Empty())
    canvas.DrawPicture(origin.X, origin.Y + (box.Height() - FGlyph.Height) / 2, FGlyph, !enabled);
  TFont font = FFont;
  if (!enabled) font.Color = DisabledTextColor;
  // A little wider than measured, centred the same: a device font a pixel wider than its logical
  // measure (fractional scales, Wine's rounding) would otherwise lose its last letter.
  canvas.TextOut(Bounds(origin.X + glyphWidth - TextSlack, origin.Y, textSize.Width() + 2 * TextSlack, box.Height()),
                 FCaption, font, tfCentredWrap);
}

void TBitBtn::MouseEnter() {
  FHot = true;
  Invalidate();
}

void TBitBtn::MouseLeave() {
  FHot = false;
  Invalidate();
}

bool TBitBtn::MouseDown(const TMouseEvent& event) {
  // Only the left button presses, but every button's event is taken.
  if (event.Button == TMouseButton::Left) SetDown(true);
  return true;
}

bool TBitBtn::MouseUp(const TMouseEvent& event) {
  // A release with no press before it, such as one that started elsewhere, does nothing.
  if (event.Button != TMouseButton::Left || !FDown) return true;
  SetDown(false);
  // Released outside, the press is cancelled without a click.
  if (Rect(0, 0, Width(), Height()).Contains(event.Pos)) Click();
  return true;
}

bool TBitBtn::KeyDown(const TKeyEvent& event) {
  switch (FKeys.KeyDown(event)) {
    // Keys TPushKeys does not claim go on to the window.
    case TPushKeys::TStep::NotOurs:
      return false;
    case TPushKeys::TStep::Pressed:
      SetDown(true);
      break;
    case TPushKeys::TStep::Act:
      Click();
      break;
    case TPushKeys::TStep::Taken:
      break;
  }
  return true;
}

bool TBitBtn::KeyUp(const TKeyEvent& event) {
  const TPushKeys::TStep step = FKeys.KeyUp(event);
  if (step == TPushKeys::TStep::Act) {
    // The release that acts ends the pressed look before clicking.
    SetDown(false);
    Click();
  }
  return step != TPushKeys::TStep::NotOurs;
}

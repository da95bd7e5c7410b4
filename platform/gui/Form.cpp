/*
 * A top-level window that starts hidden, forwards window events from its peer to the On handlers
 * through Application().Guard, and paints its client area in its colour. The peer reports to the
 * form only between construction and destruction.
 */
#include "Form.h"

#include <algorithm>

#include "Application.h"
#include "PaintCanvas.h"
#include "WidgetSet.h"

TForm::TForm(TComponent* owner) : TForm(owner, TPeerStyle{.TopLevel = true}) {}

TForm::TForm(TComponent* owner, const TPeerStyle& style) : TWinControl(owner, style) {
  Peer().SetFont(FFont);
  Peer().SetWindowEvents(this);
  // A window starts hidden until shown.
  SetVisible(false);
}

// Owned components go while the form's notifications still exist: they may unhook from them.
// Then the window stops reporting: destroying it may still deactivate it.
TForm::~TForm() {
  DestroyComponents();
  Peer().SetWindowEvents(nullptr);
}

void TForm::SetCaption(const std::string& caption) {
  FCaption = caption;
  Peer().SetCaption(caption);
  AccessibleNameChanged();
}

void TForm::SetClientSize(int width, int height) {
  SetBounds(Left(), Top(), width, height);
  Peer().SetClientSize(width, height);
}

void TForm::SetColor(TColor color) {
  FColor = color;
  Invalidate();
}

void TForm::SetFont(const TFont& font) {
  FFont = font;
  Peer().SetFont(font);
}

void TForm::SetVisible(bool visible) {
  // Read before the base call, which sets the flag; OnShow thus runs only on a change from hidden
  // to visible.
  const bool showing = visible && !Visible();
  TWinControl::SetVisible(visible);
  if (showing && OnShow) Application().Guard(OnShow);
}

void TForm::Close() { Peer().Close(); }

void TForm::WindowClosed() {
  if (OnClose) Application().Guard(OnClose);
}

void TForm::WindowActivated(bool active) {
  const std::function<void()>& handler = active ? OnActivate : OnDeactivate;
  if (handler) Application().Guard(handler);
}

void TForm::WindowInput() {
  if (OnInput) Application().Guard(OnInput);
}

TPoint TForm::CentredPosition(const TRect& desktop, int windowWidth, int windowHeight) {
  // Halves the spare room, clamped at 0: an 800x600 window on a 1920x1080 desktop goes to (560,
  // 240), and one wider than the desktop gets x 0.
  return {std::max(0, (desktop.Width() - windowWidth) / 2), std::max(0, (desktop.Height() - windowHeight) / 2)};
}

TPoint TForm::FirstShowPosition(int frameWidth, int frameHeight) {
  return CentredPosition(WidgetSet().DesktopRect(), frameWidth, frameHeight);
}

void TForm::Paint(TPaintCanvas& canvas) { canvas.FillRect(Rect(0, 0, Width(), Height()), FColor); }

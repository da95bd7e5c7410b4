#include "Control.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "Application.h"
#include "ControlHandle.h"

namespace {
const char* const ControlProperty = "tavreloControl";
}

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), FHandle(new TWidgetHandle) {
  FHandle->Widget = widget;
  widget->setProperty(ControlProperty, QVariant::fromValue<void*>(this));
}

TControl::~TControl() {
  // Owned components go while this is still a whole control; children owned elsewhere lose
  // their parent, and their widgets go with this one.
  FDestroying = true;
  DestroyComponents();
  if (auto* self = dynamic_cast<TWinControl*>(this))
    for (TControl* child : self->Controls()) child->FParent = nullptr;
  if (QWidget* widget = FHandle->Widget) {
    widget->setProperty(ControlProperty, QVariant());
    delete widget;
  }
  delete FHandle;
  if (FParent && !FParent->FDestroying) FParent->Realign();
}

QWidget* TControl::Widget() const { return FHandle->Widget; }

TControl* TControl::FromWidget(const QWidget* widget) {
  return widget ? static_cast<TControl*>(widget->property(ControlProperty).value<void*>())
                : nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  TWinControl* old = FParent;
  FParent = parent;
  Widget()->setParent(parent ? parent->Widget() : nullptr);
  Widget()->setVisible(FVisible && parent);
  if (old) old->Realign();
  if (parent) parent->Realign();
}

int TControl::Left() const { return Widget()->x(); }
int TControl::Top() const { return Widget()->y(); }
int TControl::Width() const { return Widget()->width(); }
int TControl::Height() const { return Widget()->height(); }
TRect TControl::BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }

void TControl::SetBounds(int left, int top, int width, int height) {
  Place(left, top, width, height);
  if (FParent && FAlign != TAlign::None) FParent->Realign();
}

void TControl::Place(int left, int top, int width, int height) {
  const int oldWidth = Width();
  Widget()->setGeometry(left, top, width, height);
  // Hidden widgets get their resize events late, so the children follow here.
  if (auto* self = dynamic_cast<TWinControl*>(this); self && oldWidth != width)
    self->ClientResized(oldWidth, width);
}
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }

void TControl::SetAlign(TAlign align) {
  FAlign = align;
  if (FParent) FParent->Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  Widget()->setVisible(visible);
  if (FParent) FParent->Realign();
}

bool TControl::Showing() const { return Widget()->isVisible(); }
bool TControl::Enabled() const { return Widget()->isEnabled(); }
void TControl::SetEnabled(bool enabled) { Widget()->setEnabled(enabled); }
void TControl::BringToFront() { Widget()->raise(); }
void TControl::SendToBack() { Widget()->lower(); }
void TControl::Invalidate() {
  Widget()->update();
  // The repaint comes later; a capture made before it must not reuse what it drew last.
  for (TControl* control = this; control; control = control->FParent)
    if (TRepaintWatcher* watcher = control->FHandle->Watcher) watcher->MarkChanged();
}

void TControl::Paint(QPainter&) {}
void TControl::MousePress(QMouseEvent& event) { event.ignore(); }
void TControl::MouseRelease(QMouseEvent& event) { event.ignore(); }
void TControl::KeyPress(QKeyEvent& event) { event.ignore(); }

std::vector<TControl*> TWinControl::Controls() const {
  std::vector<TControl*> controls;
  for (QObject* child : Widget()->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
      if (TControl* control = FromWidget(widget)) controls.push_back(control);
  return controls;
}

void TWinControl::Realign() {
  int top = 0;
  const int width = ClientWidth();
  std::vector<TControl*> docked;
  for (TControl* control : Controls())
    if (control->FAlign != TAlign::None && control->FVisible) docked.push_back(control);
  for (TControl* control : docked)
    if (control->FAlign == TAlign::Top) {
      control->Place(0, top, width, control->Height());
      top += control->Height();
    }
  for (TControl* control : docked)
    if (control->FAlign == TAlign::Client)
      control->Place(0, top, width, std::max(0, ClientHeight() - top));
}

void TWinControl::ClientResized(int oldWidth, int newWidth) {
  for (TControl* control : Controls())
    if (control->FAnchorRight && control->FAlign == TAlign::None)
      control->Place(control->Left(), control->Top(), control->Width() + newWidth - oldWidth,
                     control->Height());
  Realign();
}

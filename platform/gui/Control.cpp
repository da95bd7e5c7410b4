/*
 * Ties each control to its parent's child list and to its native peer, and keeps the parent's
 * layout and tab chain current: a change of parent, of a docked child's bounds, of visibility,
 * stacking or tab order ends in Realign, UpdateTabOrder or both on the parent. Place sets bounds
 * without asking the parent to realign, which lets Realign move children without recursing.
 * Accessible names come from a set name, a label control or the caption, and a renamed label
 * pushes its new name to the siblings it labels.
 */
#include "Control.h"

#include <algorithm>

#include "WidgetSet.h"

TControl::TControl(TComponent* owner, const TPeerStyle& style)
    : TControl(owner, WidgetSet().CreatePeer(*this, style)) {
  // A popup is a window of its own too, shown without a parent.
  FTopLevel = style.TopLevel || style.Popup;
  FFocusable = style.Focusable;
}

TControl::TControl(TComponent* owner, std::unique_ptr<TControlPeer> peer)
    : TComponent(owner), FPeer(std::move(peer)) {}

TControl::~TControl() {
  // Set before the owned components go, so children being destroyed skip realigning and reordering
  // a parent that is itself being torn down.
  FDestroying = true;
  DestroyComponents();
  if (FParent) {
    std::erase(FParent->FControls, this);
    if (!FParent->FDestroying) {
      FParent->Realign();
      FParent->UpdateTabOrder();
    }
  }
  FPeer.reset();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  TWinControl* old = FParent;
  if (old) std::erase(old->FControls, this);
  FParent = parent;
  // A new child starts on top of its siblings.
  if (parent) parent->FControls.push_back(this);
  // The peer is shown only while the control has a parent; a control taken off its parent is
  // hidden natively even if its own flag is set.
  FPeer->SetParent(parent ? parent->FPeer.get() : nullptr);
  FPeer->SetVisible(FVisible && parent);
  if (old) {
    old->Realign();
    old->UpdateTabOrder();
  }
  if (parent) {
    parent->Realign();
    parent->UpdateTabOrder();
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Place(Bounds(left, top, width, height));
  // Only docked children are laid out by the parent; for a free child the new bounds stand as
  // given.
  if (FParent && FAlign != TAlign::None) FParent->Realign();
}

void TControl::Place(const TRect& bounds) {
  // The old width is read before the bounds change so a container can shift its right-anchored
  // children by the difference.
  const int oldWidth = Width();
  FBounds = bounds;
  FPeer->SetBounds(bounds);
  if (auto* self = dynamic_cast<TWinControl*>(this); self && oldWidth != bounds.Width())
    self->ClientResized(oldWidth, bounds.Width());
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
  // Without a parent, only a top-level control or popup gets its native window shown.
  FPeer->SetVisible(visible && (FParent || FTopLevel));
  if (FParent) FParent->Realign();
  if (visible && AccessibleRole() == TAccessibleRole::Alert) NotifyAccessible(TAccessibleEvent::Alert);
}

bool TControl::PointerInside() const { return Showing() && FPeer->PointerInside(); }

bool TControl::Showing() const {
  if (!FVisible) return false;
  // The chain of parents must end in a top-level control; a parentless ordinary control never
  // counts as showing.
  return FParent ? FParent->Showing() : FTopLevel;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  FPeer->SetEnabled(enabled);
  NotifyAccessible(TAccessibleEvent::StateChange);
}

bool TControl::EffectivelyEnabled() const {
  return FEnabled && (!FParent || FParent->EffectivelyEnabled());
}

void TControl::BringToFront() {
  if (FParent) {
    std::erase(FParent->FControls, this);
    // The back of FControls is the front of the stack; the tab chain is rebuilt because children
    // without a tab order follow stacking order.
    FParent->FControls.push_back(this);
    FParent->UpdateTabOrder();
  }
  FPeer->BringToFront();
}

void TControl::SendToBack() {
  if (FParent) {
    std::erase(FParent->FControls, this);
    FParent->FControls.insert(FParent->FControls.begin(), this);
    FParent->UpdateTabOrder();
  }
  FPeer->SendToBack();
}

void TControl::SetTabOrder(int order) {
  FTabOrder = order;
  if (FParent) FParent->UpdateTabOrder();
}

void TControl::SetFocus() { FPeer->SetFocus(); }
bool TControl::Focused() const { return FPeer->Focused(); }

void TControl::Invalidate() { FPeer->Invalidate(); }

unsigned TControl::AccessibleState() const {
  unsigned state = asNone;
  if (!EffectivelyEnabled()) state |= asUnavailable;
  if (!Showing()) state |= asInvisible;
  if (FFocusable) state |= asFocusable;
  if (Focused()) state |= asFocused;
  return state;
}

void TControl::SetAccessibleName(const std::string& name) {
  FAccessibleName = name;
  AccessibleNameChanged();
}

void TControl::AccessibleNameChanged() {
  FPeer->SetAccessibleName(AccessibleName());
  // The controls this one labels are named by its text, so they are renamed with it.
  if (FParent)
    for (TControl* sibling : FParent->Controls())
      if (sibling != this && sibling->FAccessibleLabel == this) sibling->AccessibleNameChanged();
}

std::string TControl::AccessibleName() const {
  // A set name wins even when empty; only an unset one falls back to the label's name and then to
  // the caption.
  if (FAccessibleName) return *FAccessibleName;
  return FAccessibleLabel ? FAccessibleLabel->AccessibleName() : AccessibleCaption();
}

void TControl::SetAccessibleLabel(const TControl* label) {
  FAccessibleLabel = label;
  AccessibleNameChanged();
}

void TControl::SetAccessibleDescriber(const TControl* describer) {
  FAccessibleDescriber = describer;
  AccessibleDescriptionChanged();
}

std::string TControl::AccessibleDescription() const {
  // Uses the describer's own Visible flag, not Showing, so a describer inside a hidden container
  // still describes.
  return FAccessibleDescriber && FAccessibleDescriber->Visible() ? FAccessibleDescriber->AccessibleName() : std::string();
}

void TControl::AccessibleDescriptionChanged() {
  FPeer->SetAccessibleDescription(AccessibleDescription());
  NotifyAccessible(TAccessibleEvent::DescriptionChange);
}

void TControl::NotifyAccessible(TAccessibleEvent event, int item) { FPeer->NotifyAccessible(event, item); }

TWinControl::~TWinControl() {
  // Owned components go while this is still a whole control; children owned elsewhere lose
  // their parent, and their native windows go with this one.
  FDestroying = true;
  DestroyComponents();
  // Children not owned by this control survive it; clearing their parent link keeps their later
  // destruction from touching this one's list.
  for (TControl* child : FControls) child->FParent = nullptr;
}

TControl* TWinControl::FocusedChild() const {
  // Depth-first in stacking order: a child's own focus is checked before looking inside it.
  for (TControl* control : FControls) {
    if (control->Focused()) return control;
    if (auto* container = dynamic_cast<TWinControl*>(control))
      if (TControl* inner = container->FocusedChild()) return inner;
  }
  return nullptr;
}

void TWinControl::Realign() {
  int top = 0;
  const int width = ClientWidth();
  std::vector<TControl*> docked;
  for (TControl* control : FControls)
    if (control->FAlign != TAlign::None && control->FVisible) docked.push_back(control);
  for (TControl* control : docked)
    if (control->FAlign == TAlign::Top) {
      control->Place(Bounds(0, top, width, control->Height()));
      top += control->Height();
    }
  for (TControl* control : docked)
    if (control->FAlign == TAlign::Client)
      control->Place(Bounds(0, top, width, std::max(0, ClientHeight() - top)));
}

void TWinControl::ClientResized(int oldWidth, int newWidth) {
  for (TControl* control : FControls)
    if (control->FAnchorRight && control->FAlign == TAlign::None)
      control->Place(Bounds(control->Left(), control->Top(), control->Width() + newWidth - oldWidth,
                            control->Height()));
  Realign();
}

void TWinControl::UpdateTabOrder() {
  // The chained children first, by their order, then the others in stacking order; the backend
  // passes over those that cannot take the focus.
  std::vector<TControl*> ordered;
  for (TControl* control : FControls)
    if (control->FTabOrder >= 0) ordered.push_back(control);
  // The stable sort keeps stacking order among equal orders; children with orders 2, 0, -1, 1 give
  // the chain 0, 1, 2, then the -1 child.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TControl* a, const TControl* b) { return a->FTabOrder < b->FTabOrder; });
  for (TControl* control : FControls)
    if (control->FTabOrder < 0) ordered.push_back(control);
  std::vector<TControlPeer*> chain;
  for (TControl* control : ordered) chain.push_back(control->FPeer.get());
  Peer().SetTabOrder(chain);
}

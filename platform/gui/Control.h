// Controls: components with a place on a parent. The shared part keeps bounds, visibility,
// enabled state, docking, anchors, stacking and tab order, and paints and handles input for the
// controls this layer draws; a backend peer (WidgetSet.h) shows each control natively.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Accessible.h"
#include "Component.h"
#include "InputEvents.h"
#include "platform/graphics/Rect.h"

class TControlPeer;
class TPaintCanvas;
class TWinControl;
struct TPeerStyle;

enum class TAlign { None, Top, Client };

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);

  int Left() const { return FBounds.Left; }
  int Top() const { return FBounds.Top; }
  int Width() const { return FBounds.Width(); }
  int Height() const { return FBounds.Height(); }
  TRect BoundsRect() const { return FBounds; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left);
  void SetTop(int top);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }

  // Docking to the parent's top edge or its whole remaining client area.
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  // Keeps the distance to the parent's right edge when the parent is resized.
  void SetAnchorRight(bool anchored) { FAnchorRight = anchored; }

  // The control's own flag; whether it is on screen also depends on its parents.
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so are all its parents up to a shown window.
  bool Showing() const;

  // The control's own flag; a disabled parent disables its children too (EffectivelyEnabled).
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  bool EffectivelyEnabled() const;

  // Stacking among the parent's children.
  void BringToFront();
  void SendToBack();

  // Place in the parent's keyboard focus order; -1 (the default) keeps the control out of it.
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int order);
  void SetFocus();
  bool Focused() const;
  // Whether the pointer is over the control as it shows on screen now.
  bool PointerInside() const;

  void Invalidate();

  TControlPeer& Peer() const { return *FPeer; }

  // What assistive technology is told (Accessible.h). The role is the kind's unless set; the
  // name is the one set, else the label's (SetAccessibleLabel), else the control's caption.
  TAccessibleRole AccessibleRole() const { return FAccessibleRole.value_or(KindAccessibleRole()); }
  void SetAccessibleRole(TAccessibleRole role) { FAccessibleRole = role; }
  std::string AccessibleName() const;
  void SetAccessibleName(const std::string& name);
  // The control that labels this one (a list's header), a sibling that outlives it; platforms
  // with a labelled-by relation are told it too.
  const TControl* AccessibleLabel() const { return FAccessibleLabel; }
  void SetAccessibleLabel(const TControl* label);
  // The control whose name describes this one while it shows (a field's error line), a sibling
  // that outlives it; the description is empty while it is hidden.
  const TControl* AccessibleDescriber() const { return FAccessibleDescriber; }
  void SetAccessibleDescriber(const TControl* describer);
  std::string AccessibleDescription() const;
  // The describer showed, hid or changed its text: the peer and assistive technology hear of it.
  void AccessibleDescriptionChanged();
  // Unavailable, invisible, focusable and focused from the control's own state, plus what its
  // kind adds.
  virtual unsigned AccessibleState() const;
  virtual std::string AccessibleValue() const { return {}; }
  // The parts of a control that are not controls of their own (a list's entries).
  virtual int AccessibleItemCount() const { return 0; }
  virtual TAccessibleItem AccessibleItem(int) const { return {}; }
  // Where an item of a control that draws its items itself is, in its client coordinates; empty
  // when it does not say (the list's view knows its rows).
  virtual TRect AccessibleItemRect(int) const { return {}; }
  // The name of what activating the control does (empty: nothing), and doing it.
  virtual std::string AccessibleAction() const { return {}; }
  virtual void DoAccessibleAction() {}
  // Tells the platform's assistive technology of a change.
  void NotifyAccessible(TAccessibleEvent event, int item = -1);

  // Called by the backend, each under the application's error guard. Mouse and key handlers
  // return whether they took the event; one not taken goes on to the parent.
  virtual void Paint(TPaintCanvas&) {}
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual bool MouseDown(const TMouseEvent&) { return false; }
  // Fed only to controls that follow the pointer (a menu).
  virtual bool MouseMove(const TMouseEvent&) { return false; }
  virtual bool MouseUp(const TMouseEvent&) { return false; }
  virtual bool KeyDown(const TKeyEvent&) { return false; }
  virtual bool KeyUp(const TKeyEvent&) { return false; }
  // What a native control holds (a field's text, a check, a choice) changed, by the user or by
  // the platform.
  virtual void NativeChanged() {}

 protected:
  TControl(TComponent* owner, const TPeerStyle& style);
  // For controls whose peer is made another way (the list).
  TControl(TComponent* owner, std::unique_ptr<TControlPeer> peer);

  virtual TAccessibleRole KindAccessibleRole() const { return TAccessibleRole::Hidden; }
  virtual std::string AccessibleCaption() const { return {}; }
  // Hands the peer the name again; a kind calls it when its caption changes.
  void AccessibleNameChanged();

 private:
  friend class TWinControl;
  void Place(const TRect& bounds);

  std::unique_ptr<TControlPeer> FPeer;
  TWinControl* FParent = nullptr;
  TRect FBounds;
  TAlign FAlign = TAlign::None;
  bool FAnchorRight = false;
  bool FTopLevel = false;
  bool FVisible = true;
  bool FEnabled = true;
  int FTabOrder = -1;
  bool FFocusable = false;
  bool FDestroying = false;
  std::optional<TAccessibleRole> FAccessibleRole;
  std::optional<std::string> FAccessibleName;
  const TControl* FAccessibleLabel = nullptr;
  const TControl* FAccessibleDescriber = nullptr;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  // The child controls in stacking order, index 0 being the backmost.
  const std::vector<TControl*>& Controls() const { return FControls; }
  // The control inside this one (at any depth) that has the keyboard focus, or null.
  TControl* FocusedChild() const;
  // Lays the docked children out again: top-docked ones from the top, then the client-docked.
  void Realign();
  // The client area changed width: docked and right-anchored children follow.
  void ClientResized(int oldWidth, int newWidth);

 protected:
  using TControl::TControl;

 private:
  friend class TControl;
  void UpdateTabOrder();

  std::vector<TControl*> FControls;
};

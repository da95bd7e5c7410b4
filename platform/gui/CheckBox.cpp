/*
 * The check lives in the native peer. Program changes go through SetCheckedQuietly with FQuiet
 * set, so NativeChanged, raised by the peer, ignores them, and Changed announces the change once.
 */
#include "CheckBox.h"

#include "ProgramChange.h"
#include "WidgetSet.h"

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner, TPeerStyle{.Focusable = true, .CheckBox = true}) {
  Peer().SetFont(FFont);
}

void TCheckBox::SetCaption(const std::string& caption) {
  FCaption = caption;
  Peer().SetCaption(caption);
  AccessibleNameChanged();
}

bool TCheckBox::Checked() const { return Peer().BoxChecked(); }

void TCheckBox::SetChecked(bool checked) {
  // Setting the same value raises no events.
  if (checked == Checked()) return;
  SetCheckedQuietly(checked);
  Changed(false);
}

void TCheckBox::SetCheckedQuietly(bool checked) {
  ChangeWithQuietFlag(FQuiet, [&] { Peer().SetBoxChecked(checked); });
}

void TCheckBox::Changed(bool byUser) {
  NotifyAccessible(TAccessibleEvent::StateChange);
  if (byUser && OnClick) OnClick();
  if (OnChange) OnChange();
}

void TCheckBox::SetFont(const TFont& font) {
  FFont = font;
  Peer().SetFont(font);
}

void TCheckBox::NativeChanged() {
  // A user toggle arrives here with FQuiet clear and runs OnClick, then OnChange.
  if (!FQuiet) Changed(true);
}

unsigned TCheckBox::AccessibleState() const {
  return TControl::AccessibleState() | (Checked() ? asChecked : asNone);
}

void TCheckBox::DoAccessibleAction() {
  if (!EffectivelyEnabled()) return;
  // Toggled quietly, then reported as the user's, so a screen reader's action fires OnClick.
  SetCheckedQuietly(!Checked());
  Changed(true);
}

/*
 * Serves MSAA IAccessible objects for this layer's controls and raises their WinEvents. Each peer
 * gets one TAccessibleObject, made on first request by ObjectOf and kept in `objects` until
 * DisconnectAccessibleObject removes it and cuts it off from its control. From then on each of its
 * methods returns CO_E_OBJNOTCONNECTED. Child ids run 0 for the control, then 1..n for the child
 * controls from AccessibleChildren, then its items. Windowed controls are handed out through
 * WM_GETOBJECT, and windowless ones are reached as children of their parent's object or through
 * hit tests.
 */
#include "Win32Accessible.h"

#include <algorithm>
#include <map>

#include "AccessibleObjectBase.h"
#include "RankListPeer.h"
#include "Win32Convert.h"
#include "Win32Peer.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

namespace {

LONG ToMsaaRole(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Hidden: return ROLE_SYSTEM_WHITESPACE;
    case TAccessibleRole::Window: return ROLE_SYSTEM_CLIENT;
    case TAccessibleRole::Grouping: return ROLE_SYSTEM_GROUPING;
    case TAccessibleRole::List: return ROLE_SYSTEM_LIST;
    case TAccessibleRole::ListItem: return ROLE_SYSTEM_LISTITEM;
    case TAccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::Link: return ROLE_SYSTEM_LINK;
    case TAccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
    case TAccessibleRole::ToolTip: return ROLE_SYSTEM_TOOLTIP;
    case TAccessibleRole::Dialog: return ROLE_SYSTEM_DIALOG;
    case TAccessibleRole::PopupMenu: return ROLE_SYSTEM_MENUPOPUP;
    case TAccessibleRole::MenuItem: return ROLE_SYSTEM_MENUITEM;
    case TAccessibleRole::EditableText: return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::Alert: return ROLE_SYSTEM_ALERT;
  }
  // The fallback for any value outside the listed roles.
  return ROLE_SYSTEM_CLIENT;
}

LONG ToMsaaState(unsigned state) {
  static const std::pair<TAccessibleState, LONG> Flags[] = {
      {asUnavailable, STATE_SYSTEM_UNAVAILABLE}, {asInvisible, STATE_SYSTEM_INVISIBLE},
      {asFocusable, STATE_SYSTEM_FOCUSABLE},     {asFocused, STATE_SYSTEM_FOCUSED},
      {asSelectable, STATE_SYSTEM_SELECTABLE},   {asSelected, STATE_SYSTEM_SELECTED},
      {asLinked, STATE_SYSTEM_LINKED},           {asTraversed, STATE_SYSTEM_TRAVERSED},
      {asDefault, STATE_SYSTEM_DEFAULT},
  };
  LONG result = 0;
  // Each shared flag set in `state` adds its MSAA bit.
  for (const auto& [flag, msaa] : Flags)
    if (state & flag) result |= msaa;
  return result;
}

BSTR ToBstr(const std::string& text) {
  const std::wstring wide = Wide(text);
  // The string is sized by the converted text's length rather than by a terminator.
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// A depth-first search comparing peer addresses. It descends only into TWinControl containers.
TControl* FindControl(TControl& root, const TControlPeer& peer) {
  if (&root.Peer() == &peer) return &root;
  if (auto* container = dynamic_cast<TWinControl*>(&root))
    for (TControl* child : container->Controls())
      if (TControl* found = FindControl(*child, peer)) return found;
  return nullptr;
}

// The control a peer shows; the list's peer does not know its own, so it is found from the
// window's top.
TControl* ControlOf(TWin32Peer& peer) {
  if (peer.Control()) return peer.Control();
  if (!peer.Window()) return nullptr;
  // GA_ROOT gives the top-level window, and its peer's control is the root searched.
  TWin32Peer* top = TWin32Peer::FromWindow(GetAncestor(peer.Window(), GA_ROOT));
  return top && top->Control() ? FindControl(*top->Control(), peer) : nullptr;
}

class TAccessibleObject;
// One object per peer. It is removed only by DisconnectAccessibleObject.
std::map<const TWin32Peer*, TAccessibleObject*> objects;

TAccessibleObject* ObjectOf(TControl& control);

// Child ids: 0 is the control itself, 1..n its shown children, then its items.
class TAccessibleObject final : public TAccessibleObjectBase {
 public:
  explicit TAccessibleObject(TControl& control) : FControl(&control) {}
  // Every method checks FControl first, so after this each returns CO_E_OBJNOTCONNECTED.
  void Disconnect() { FControl = nullptr; }


  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    // A parent control answers with its own object. A control with no parent but a window answers
    // with the system's window object, and S_FALSE otherwise.
    if (TControl* up = FControl->Parent()) return ObjectOf(*up)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(parent));
    const HWND window = Peer().Window();
    return window ? AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                               reinterpret_cast<void**>(parent))
                  : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<long>(Children().size()) + FControl->AccessibleItemCount();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
    if (!child) return E_POINTER;
    *child = nullptr;
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    const long index = ChildIndex(id);
    if (index < 0) return E_INVALIDARG;
    if (index == 0) return QueryInterface(IID_IDispatch, reinterpret_cast<void**>(child));
    const std::vector<TControl*> children = Children();
    if (index <= static_cast<long>(children.size()))
      return ObjectOf(*children[index - 1])->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(child));
    // Child control ids get that control's own object.
    return S_FALSE;  // an item: a simple element, asked through this object
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
    return Answer(id, name, [&](int item) {
      *name = ToBstr(item < 0 ? FControl->AccessibleName() : FControl->AccessibleItem(item).Name);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
    return Answer(id, description, [&](int item) {
      // Items have no description, and an empty description gives S_FALSE.
      if (item >= 0 || FControl->AccessibleDescription().empty()) return S_FALSE;
      *description = ToBstr(FControl->AccessibleDescription());
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
    return Answer(id, value, [&](int item) {
      if (item >= 0 || FControl->AccessibleValue().empty()) return S_FALSE;
      *value = ToBstr(FControl->AccessibleValue());
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
    return Answer(id, role, [&](int item) {
      role->vt = VT_I4;
      role->lVal = ToMsaaRole(item < 0 ? FControl->AccessibleRole() : FControl->AccessibleItem(item).Role);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
    return Answer(id, state, [&](int item) {
      state->vt = VT_I4;
      state->lVal = ToMsaaState(item < 0 ? FControl->AccessibleState() : FControl->AccessibleItem(item).State);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    return Found(focus, asFocused);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    for (int item = 0; item < FControl->AccessibleItemCount(); ++item)
      if (FControl->AccessibleItem(item).State & asSelected) return ChildIdVariant(selection, ItemId(item));
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
    return Answer(id, action, [&](int item) {
      if (item >= 0 || FControl->AccessibleAction().empty()) return S_FALSE;
      *action = ToBstr(FControl->AccessibleAction());
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT id) override {
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    // Only taking focus on the control itself is supported.
    if (ChildIndex(id) != 0 || flags != SELFLAG_TAKEFOCUS) return E_NOTIMPL;
    Application().Guard([&] { FControl->SetFocus(); });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT id) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    const long index = ChildIndex(id);
    if (index < 0) return E_INVALIDARG;
    TRect area = Rect(0, 0, FControl->Width(), FControl->Height());
    // An item id uses the item's rect. Any other valid id gets the control's whole area.
    if (const int item = ItemOf(index); item >= 0) area = ItemRect(item);
    // Screen readers ask in the screen's device pixels.
    const RECT shown = static_cast<const TWin32Peer&>(FControl->Peer()).ScreenPixels(area);
    *left = shown.left;
    *top = shown.top;
    *width = shown.right - shown.left;
    *height = shown.bottom - shown.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    VariantInit(hit);
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    // The screen pixel is mapped back into the control's logical coordinates.
    const TPoint at = static_cast<const TWin32Peer&>(FControl->Peer()).PointAtScreenPixel({x, y});
    if (!Rect(0, 0, FControl->Width(), FControl->Height()).Contains(at)) return S_FALSE;
    const std::vector<TControl*> children = Children();
    // Children are tried last to first, so of overlapping children the later one wins. Then items
    // are tried, then the control itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if ((*child)->BoundsRect().Contains(at)) {
        hit->vt = VT_DISPATCH;
        return ObjectOf(**child)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&hit->pdispVal));
      }
    for (int item = 0; item < FControl->AccessibleItemCount(); ++item)
      if (ItemRect(item).Contains(at)) return ChildIdVariant(hit, ItemId(item));
    return ChildIdVariant(hit, CHILDID_SELF);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    // DISP_E_MEMBERNOTFOUND also covers a control with no action.
    if (ChildIndex(id) != 0 || FControl->AccessibleAction().empty()) return DISP_E_MEMBERNOTFOUND;
    Application().Guard([&] { FControl->DoAccessibleAction(); });
    return S_OK;
  }

  // Item ids follow the child controls: with 2 children, item 0 is id 3.
  long ItemId(int item) const { return static_cast<long>(Children().size()) + item + 1; }

 private:
  TWin32Peer& Peer() const { return static_cast<TWin32Peer&>(FControl->Peer()); }
  std::vector<TControl*> Children() const { return AccessibleChildren(*FControl); }

  // The child id a variant names, or -1 when it names none.
  long ChildIndex(const VARIANT& id) const {
    if (id.vt != VT_I4 || id.lVal < 0) return -1;
    // With 2 children and 3 items, ids 0 to 5 are valid.
    return id.lVal <= static_cast<long>(Children().size()) + FControl->AccessibleItemCount() ? id.lVal : -1;
  }
  // The item a child id names, or -1 for the control itself or a child control.
  int ItemOf(long index) const {
    const long item = index - static_cast<long>(Children().size()) - 1;
    // With 2 children, index 3 is item 0, and indexes 0 to 2 give -1.
    return index > 0 && item >= 0 ? static_cast<int>(item) : -1;
  }
  TRect ItemRect(int item) const {
    // For the rank list the rect follows its scroll and row height inside the 1-pixel frame,
    // ending at the scroll bar when one shows. Rows scrolled above the view get negative tops:
    // with TopRow 4, item 6 starts at 1 + 2 * ItemHeight.
    const auto* list = dynamic_cast<const TRankListPeer*>(&Peer());
    if (!list) return FControl->AccessibleItemRect(item);
    const int top = 1 + (item - list->TopRow()) * TRankListPeer::ItemHeight;
    const int right = list->ScrollBarRect().Width() > 0 ? list->ScrollBarRect().Left : FControl->Width() - 1;
    return Rect(1, top, right, top + TRankListPeer::ItemHeight);
  }

  // Asks `answer` for the control itself (-1) or an item; a child control answers for itself.
  template <typename TOut, typename TAnswer>
  HRESULT Answer(const VARIANT& id, TOut* out, TAnswer answer) {
    if (!out) return E_POINTER;
    // The output is cleared before any early return.
    if constexpr (std::is_same_v<TOut, VARIANT>) VariantInit(out);
    else *out = nullptr;
    if (!FControl) return CO_E_OBJNOTCONNECTED;
    const long index = ChildIndex(id);
    if (index < 0) return E_INVALIDARG;
    // Child control ids are turned away. Clients reach those through get_accChild.
    if (index > 0 && ItemOf(index) < 0) return E_INVALIDARG;  // ask the child's own object
    return answer(ItemOf(index));
  }
  static HRESULT ChildIdVariant(VARIANT* out, long id) {
    out->vt = VT_I4;
    out->lVal = id;
    return S_OK;
  }
  // The focused (or otherwise flagged) part: this control, one of its items, or a child's.
  HRESULT Found(VARIANT* out, unsigned flag) {
    // Items are searched first, then the control, then each child in turn.
    for (int item = 0; item < FControl->AccessibleItemCount(); ++item)
      if (FControl->AccessibleItem(item).State & flag) return ChildIdVariant(out, ItemId(item));
    if (FControl->AccessibleState() & flag) return ChildIdVariant(out, CHILDID_SELF);
    for (TControl* child : Children()) {
      VARIANT inner;
      VariantInit(&inner);
      TAccessibleObject* object = ObjectOf(*child);
      // A child that has nothing with the flag is skipped.
      if (object->Found(&inner, flag) != S_OK) continue;
      if (inner.vt == VT_DISPATCH) {
        *out = inner;
        return S_OK;
      }
      // The child itself or one of its items: its object, which names its own items.
      out->vt = VT_DISPATCH;
      return object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&out->pdispVal));
    }
    return S_FALSE;
  }

  TControl* FControl;
};

TAccessibleObject* ObjectOf(TControl& control) {
  auto& peer = static_cast<TWin32Peer&>(control.Peer());
  auto found = objects.find(&peer);
  // Created on first request and kept for the peer's life.
  if (found == objects.end()) found = objects.emplace(&peer, new TAccessibleObject(control)).first;
  return found->second;
}

DWORD WinEventOf(TAccessibleEvent event) {
  switch (event) {
    case TAccessibleEvent::Focus: return EVENT_OBJECT_FOCUS;
    case TAccessibleEvent::Selection: return EVENT_OBJECT_SELECTION;
    case TAccessibleEvent::SelectionRemove: return EVENT_OBJECT_SELECTIONREMOVE;
    case TAccessibleEvent::Reorder: return EVENT_OBJECT_REORDER;
    case TAccessibleEvent::StateChange: return EVENT_OBJECT_STATECHANGE;
    case TAccessibleEvent::NameChange: return EVENT_OBJECT_NAMECHANGE;
    case TAccessibleEvent::DescriptionChange: return EVENT_OBJECT_DESCRIPTIONCHANGE;
    case TAccessibleEvent::Alert: return EVENT_SYSTEM_ALERT;
    case TAccessibleEvent::PopupStart: return EVENT_SYSTEM_MENUPOPUPSTART;
    case TAccessibleEvent::PopupEnd: return EVENT_SYSTEM_MENUPOPUPEND;
  }
  // The fallback for any event outside the listed ones.
  return EVENT_OBJECT_STATECHANGE;
}

}  // namespace

LRESULT AccessibleObjectResult(TWin32Peer& peer, WPARAM wParam, LPARAM lParam) {
  // Only the client area gets this layer's object. Other object ids go to DefWindowProc.
  if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT))
    if (TControl* control = ControlOf(peer))
      return LresultFromObject(AccessibleIid, wParam, static_cast<IAccessible*>(ObjectOf(*control)));
  return DefWindowProcW(peer.Window(), WM_GETOBJECT, wParam, lParam);
}

void RaiseAccessibleEvent(TWin32Peer& peer, TAccessibleEvent event, int item) {
  TControl* control = ControlOf(peer);
  if (!control) return;
  if (peer.Window()) {
    // A windowed control names the item by its item id, or itself as CHILDID_SELF.
    const long child = item < 0 ? CHILDID_SELF : ObjectOf(*control)->ItemId(item);
    NotifyWinEvent(WinEventOf(event), peer.Window(), OBJID_CLIENT, child);
    return;
  }
  // A windowless control is named by its child id in its windowed parent's object.
  TControl* parent = control->Parent();
  const HWND window = parent ? static_cast<TWin32Peer&>(parent->Peer()).Window() : nullptr;
  if (!window || item >= 0) return;
  const std::vector<TControl*> shown = AccessibleChildren(*parent);
  const auto found = std::find(shown.begin(), shown.end(), control);
  if (found != shown.end()) NotifyWinEvent(WinEventOf(event), window, OBJID_CLIENT, static_cast<LONG>(found - shown.begin()) + 1);
}

void AnnounceFocusedItem(TWin32Peer& peer) {
  TControl* control = ControlOf(peer);
  if (!control) return;
  for (int item = 0; item < control->AccessibleItemCount(); ++item)
    if (control->AccessibleItem(item).State & asFocused) RaiseAccessibleEvent(peer, TAccessibleEvent::Focus, item);
}

void DisconnectAccessibleObject(TWin32Peer& peer) {
  const auto found = objects.find(&peer);
  if (found == objects.end()) return;
  TAccessibleObject* object = found->second;
  // Erasing first means ObjectOf will not return this object again.
  objects.erase(found);
  object->Disconnect();
  // CoDisconnectObject drops outside connections to the object, and Release gives up the reference
  // the map held.
  CoDisconnectObject(static_cast<IAccessible*>(object), 0);
  object->Release();
}

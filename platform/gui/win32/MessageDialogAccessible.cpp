/*
 * Answers MSAA for the message dialog's client area with an IAccessible whose child ids 1 and 2
 * stand for the text and button windows. Names come from window text, locations from window
 * rectangles and focus from GetFocus, so every call reads the live windows.
 * MessageDialogObjectResult makes a fresh object for each client-area WM_GETOBJECT, marshals it
 * with LresultFromObject and gives up its own reference. Once the dialog window is gone, WindowOf
 * yields null and the calls that depend on it fail with E_INVALIDARG.
 */
#include "MessageDialogAccessible.h"

#include <string>

#include "AccessibleObjectBase.h"

namespace {

// Child ids as MSAA numbers them, with 0 (CHILDID_SELF) standing for the object itself.
enum : long { TextId = 1, ButtonId = 2 };

BSTR WindowTextBstr(HWND window) {
  // The extra character leaves room for the terminator that GetWindowTextW writes. The resize then
  // trims to the count actually copied, so "OK" uses a buffer of 3 and becomes a BSTR of length 2.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Child ids: 0 the dialog, 1 its text, 2 its button; the parts are simple elements.
class TMessageDialogObject final : public TAccessibleObjectBase {
 public:
  TMessageDialogObject(HWND dialog, HWND text, HWND button) : FDialog(dialog), FText(text), FButton(button) {}

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    // The parent is the dialog's standard window object, the level above its client area.
    return AccessibleObjectFromWindow(FDialog, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    *count = 2;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
    if (!child) return E_POINTER;
    *child = nullptr;
    if (Part(id) < 0) return E_INVALIDARG;
    // The parts are simple elements without objects of their own, so their ids give S_FALSE and
    // null; only the self id gives an object, this one, with a reference added.
    if (Part(id) == CHILDID_SELF) return QueryInterface(IID_IDispatch, reinterpret_cast<void**>(child));
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    const HWND window = WindowOf(id);
    if (!window) return E_INVALIDARG;
    *name = WindowTextBstr(window);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return Nothing(value); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    static const LONG Roles[] = {ROLE_SYSTEM_DIALOG, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_PUSHBUTTON};
    if (Part(id) < 0) return E_INVALIDARG;
    role->vt = VT_I4;
    // Part is 0 to 2 here, so it indexes Roles directly: 0 the dialog, 1 static text, 2 push
    // button.
    role->lVal = Roles[Part(id)];
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
    if (!state) return E_POINTER;
    VariantInit(state);
    const HWND window = WindowOf(id);
    if (!window) return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal = 0;
    if (Part(id) == TextId) state->lVal = STATE_SYSTEM_READONLY;
    if (Part(id) == ButtonId) {
      state->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_DEFAULT;
      if (GetFocus() == FButton) state->lVal |= STATE_SYSTEM_FOCUSED;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    // S_FALSE with an empty VARIANT means nothing inside this object has the focus; only the
    // button can take it.
    if (GetFocus() != FButton) return S_FALSE;
    focus->vt = VT_I4;
    focus->lVal = ButtonId;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection) VariantInit(selection);
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
    if (!action) return E_POINTER;
    *action = nullptr;
    // Only the button has a default action, a string the caller then owns and frees.
    if (Part(id) != ButtonId) return S_FALSE;
    *action = SysAllocString(L"Нажать");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT id) override {
    if (!left || !top || !width || !height) return E_POINTER;
    const HWND window = WindowOf(id);
    RECT area{};
    // GetWindowRect gives screen coordinates, which is what accLocation reports.
    if (!window || !GetWindowRect(window, &area)) return E_INVALIDARG;
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    VariantInit(hit);
    const POINT at{x, y};
    RECT area{};
    hit->vt = VT_I4;
    hit->lVal = CHILDID_SELF;
    // A point inside a part's rectangle names that part; otherwise the dialog itself is named.
    for (const long part : {TextId, ButtonId})
      if (GetWindowRect(part == TextId ? FText : FButton, &area) && PtInRect(&area, at)) hit->lVal = part;
    // A point outside the dialog's own rectangle is no hit, whatever the loop set: the result is
    // emptied and S_FALSE returned.
    if (GetWindowRect(FDialog, &area) && PtInRect(&area, at)) return S_OK;
    hit->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
    if (Part(id) != ButtonId) return DISP_E_MEMBERNOTFOUND;
    // Posted rather than sent, so the dialog closes from its own loop after the call has returned
    // to the client; IDOK takes the same path as a click.
    PostMessageW(FDialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(FButton));
    return S_OK;
  }

 private:
  // Only a VT_I4 id from 0 to 2 is a part; anything else becomes -1, for example VT_I4 3 or a
  // VT_BSTR.
  static long Part(const VARIANT& id) { return id.vt == VT_I4 && id.lVal >= 0 && id.lVal <= ButtonId ? id.lVal : -1; }
  // The window a child id stands for, while the dialog is there.
  HWND WindowOf(const VARIANT& id) const {
    // Calls that arrive after the dialog is destroyed find no window and fail.
    if (!IsWindow(FDialog)) return nullptr;
    switch (Part(id)) {
      case CHILDID_SELF: return FDialog;
      case TextId: return FText;
      case ButtonId: return FButton;
      default: return nullptr;
    }
  }

  HWND FDialog, FText, FButton;
};

}  // namespace

LRESULT MessageDialogObjectResult(HWND dialog, HWND text, HWND button, WPARAM wParam, LPARAM lParam) {
  // The object id is compared in its low 32 bits, since it is a 32-bit value carried in the wider
  // LPARAM. Requests other than OBJID_CLIENT, or a dialog missing either child, get 0.
  if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT) || !text || !button) return 0;
  auto* object = new TMessageDialogObject(dialog, text, button);
  const LRESULT result = LresultFromObject(AccessibleIid, wParam, static_cast<IAccessible*>(object));
  // LresultFromObject holds its own reference to the marshalled object, so dropping this one
  // leaves the object to the client.
  object->Release();
  return result;
}

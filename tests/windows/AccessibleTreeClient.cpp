// A screen reader's view of the running program under MSAA, from another process: takes the
// main window's object through WM_GETOBJECT, walks and checks the tree (names, roles, states,
// no decorations), then presses Down in the list and waits for the focus and selection events
// with a WinEvent hook, reading the focused entry's name from each. Then, with real input: the
// sheet preview under the pointer as a tooltip, the list's context menu found by its popup
// event and named, the message dialog its test sheet ends in, the correction dialog of its last
// item with the alert and the description of a refused value, the fill dialog of its first item
// with its controls named by their labels, and the help page's keys and its links, not visited.
// The program's own child windows carry their names as window texts.
// Prints the trees; exit status 0 when every check held. Closes the program at the end.
// With `dialog <title start>` it only prints the tree of the program's shown dialog whose title
// starts so, and leaves the program alone.
// Usage: AccessibleTreeClient.exe [dialog <title start>]
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/Utf16.h"

namespace {

// oleacc's import library resolves IID_IAccessible to an import thunk, not the identifier.
const IID AccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

const wchar_t* const Caption = L"TavreloPrint ";
const wchar_t* const Header = L"Артикул        Размеры (мм)          К-во";
const wchar_t* const FillItem = L"Заполнить этикетки…";
const wchar_t* const Hint = L"Число от −10 до 10 с шагом 0,1, например 1,5 или -0,5";
// How long the program may take to answer: many seconds when other work loads the machine.
const DWORD Patience = 90000;
int failures = 0;

void Check(bool condition, const std::wstring& what) {
  if (condition) return;
  ++failures;
  // In UTF-8: the C runtime's wide output stops at the first letter outside its locale.
  std::fprintf(stderr, "FAIL: %s\n", ToUtf8(what).c_str());
}

VARIANT ChildId(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

struct TNode {
  long Role = 0;
  long State = 0;
  std::wstring Name;
  std::wstring Value;
  std::wstring Action;
  std::wstring Description;
  int Depth = 0;
};

TNode Read(IAccessible* object, long id, int depth) {
  TNode node;
  node.Depth = depth;
  const VARIANT child = ChildId(id);
  BSTR text = nullptr;
  if (object->get_accName(child, &text) == S_OK && text) node.Name = text;
  SysFreeString(text);
  text = nullptr;
  if (object->get_accValue(child, &text) == S_OK && text) node.Value = text;
  SysFreeString(text);
  text = nullptr;
  if (object->get_accDefaultAction(child, &text) == S_OK && text) node.Action = text;
  SysFreeString(text);
  text = nullptr;
  if (object->get_accDescription(child, &text) == S_OK && text) node.Description = text;
  SysFreeString(text);
  VARIANT value;
  VariantInit(&value);
  if (object->get_accRole(child, &value) == S_OK && value.vt == VT_I4) node.Role = value.lVal;
  VariantInit(&value);
  if (object->get_accState(child, &value) == S_OK && value.vt == VT_I4) node.State = value.lVal;
  return node;
}

// The object and its children, depth first, as a screen reader's object browser lists them.
void Walk(IAccessible* object, int depth, std::vector<TNode>& nodes) {
  nodes.push_back(Read(object, CHILDID_SELF, depth));
  long count = 0;
  if (object->get_accChildCount(&count) != S_OK) return;
  for (long id = 1; id <= count; ++id) {
    IDispatch* dispatch = nullptr;
    const HRESULT result = object->get_accChild(ChildId(id), &dispatch);
    IAccessible* child = nullptr;
    if (result == S_OK && dispatch && dispatch->QueryInterface(AccessibleIid, reinterpret_cast<void**>(&child)) == S_OK) {
      Walk(child, depth + 1, nodes);
      child->Release();
    } else {
      nodes.push_back(Read(object, id, depth + 1));  // a simple element: a list entry
    }
    if (dispatch) dispatch->Release();
  }
}

std::wstring RoleText(long role) {
  wchar_t text[128] = L"";
  GetRoleTextW(static_cast<DWORD>(role), text, 128);
  return text;
}

std::wstring StateText(long state) {
  std::wstring result;
  for (DWORD bit = 1; bit; bit <<= 1)
    if (state & bit) {
      wchar_t text[128] = L"";
      GetStateTextW(bit, text, 128);
      result += (result.empty() ? L"" : L", ") + std::wstring(text);
    }
  return result;
}

std::string TreeText(const std::vector<TNode>& nodes) {
  std::string text;
  for (const TNode& node : nodes) {
    text += std::string(2 * node.Depth, ' ') + ToUtf8(RoleText(node.Role)) + " \"" + ToUtf8(node.Name) + "\"";
    if (!node.Value.empty()) text += " value \"" + ToUtf8(node.Value) + "\"";
    if (!node.Description.empty()) text += " description \"" + ToUtf8(node.Description) + "\"";
    if (node.State) text += " [" + ToUtf8(StateText(node.State)) + "]";
    if (!node.Action.empty()) text += " action \"" + ToUtf8(node.Action) + "\"";
    text += "\n";
  }
  return text;
}

const TNode* Find(const std::vector<TNode>& nodes, long role, const std::wstring& name) {
  for (const TNode& node : nodes)
    if (node.Role == role && node.Name == name) return &node;
  return nullptr;
}

struct TEvent {
  DWORD Type;
  std::wstring Name;
  HWND Window;
};
std::vector<TEvent> events;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD type, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  std::wstring name;
  if (AccessibleObjectFromEvent(window, objectId, childId, &object, &child) == S_OK && object) {
    BSTR text = nullptr;
    if (object->get_accName(child, &text) == S_OK && text) name = text;
    SysFreeString(text);
    object->Release();
  }
  events.push_back({type, name, window});
}

// Pumps messages until an event of `type` whose name starts with `prefix` came, or time is up.
bool WaitForEvent(DWORD type, const std::wstring& prefix) {
  const DWORD end = GetTickCount() + Patience;
  while (GetTickCount() < end) {
    for (const TEvent& event : events)
      if (event.Type == type && event.Name.compare(0, prefix.size(), prefix) == 0) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return false;
}

std::vector<TNode> Tree(HWND window) {
  std::vector<TNode> nodes;
  IAccessible* root = nullptr;
  const HRESULT result =
      AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleIid, reinterpret_cast<void**>(&root));
  wchar_t what[96];
  swprintf(what, 96, L"AccessibleObjectFromWindow gives the window's object (0x%08lx)", static_cast<unsigned long>(result));
  Check(result == S_OK && root, what);
  if (!root) return nodes;
  Walk(root, 0, nodes);
  root->Release();
  return nodes;
}

HWND FocusedWindow(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

void PressKey(DWORD thread, WORD key) {
  const HWND focus = FocusedWindow(thread);
  Check(focus != nullptr, L"the program has a focused window");
  if (!focus) return;
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(focus, WM_KEYDOWN, key, scan | 1);
  PostMessageW(focus, WM_KEYUP, key, scan | 0xC0000001);
}

void PressDown(DWORD thread) { PressKey(thread, VK_DOWN); }

// Lets the program's events arrive for a while.
void Pump(DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  while (GetTickCount() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
}

IAccessible* ObjectOfWindow(HWND window) {
  IAccessible* object = nullptr;
  if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleIid,
                                 reinterpret_cast<void**>(&object)) != S_OK)
    return nullptr;
  return object;
}

std::wstring WindowText(HWND window) {
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  return text;
}

// The program's shown top-level window whose object has `role` and whose title starts with
// `prefix`, waited for.
HWND WaitForWindow(DWORD thread, long role, const std::wstring& prefix) {
  struct TSearch {
    long Role;
    const std::wstring* Prefix;
    HWND Found;
  } search{role, &prefix, nullptr};
  const DWORD end = GetTickCount() + Patience;
  while (!search.Found && GetTickCount() < end) {
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) -> BOOL {
          auto& search = *reinterpret_cast<TSearch*>(data);
          if (!IsWindowVisible(window) || WindowText(window).compare(0, search.Prefix->size(), *search.Prefix) != 0)
            return TRUE;
          IAccessible* object = ObjectOfWindow(window);
          if (!object) return TRUE;
          const TNode node = Read(object, CHILDID_SELF, 0);
          object->Release();
          if (node.Role != search.Role) return TRUE;
          search.Found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.Found) Pump(100);
  }
  if (!search.Found)
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM) -> BOOL {
          IAccessible* object = IsWindowVisible(window) ? ObjectOfWindow(window) : nullptr;
          if (!object) return TRUE;
          fwprintf(stderr, L"shown: \"%ls\", %ls\n", WindowText(window).c_str(),
                   RoleText(Read(object, CHILDID_SELF, 0).Role).c_str());
          object->Release();
          return TRUE;
        },
        0);
  return search.Found;
}

// WaitForWindow, checked as `what`; the window's tree is printed under `heading` and left in
// `nodes`, empty when the window did not come.
HWND ShownWindow(DWORD thread, long role, const std::wstring& prefix, const std::wstring& what, const char* heading,
                 std::vector<TNode>& nodes) {
  const HWND window = WaitForWindow(thread, role, prefix);
  Check(window != nullptr, what);
  nodes.clear();
  if (window) {
    nodes = Tree(window);
    std::printf("\n# %s\n%s", heading, TreeText(nodes).c_str());
  }
  return window;
}

// Pointer input as a user gives it, at a screen point.
void Mouse(int x, int y, DWORD press, DWORD release) {
  SetCursorPos(x, y);
  INPUT input[3]{};
  input[0].type = input[1].type = input[2].type = INPUT_MOUSE;
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  input[0].mi.dx = x * 65535 / (width - 1);
  input[0].mi.dy = y * 65535 / (height - 1);
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input[1].mi.dwFlags = press;
  input[2].mi.dwFlags = release;
  SendInput(press ? 3 : 1, input, sizeof(INPUT));
}

// The screen rectangle of item `item` (from 0) of the list or menu in `window`.
RECT ItemRect(HWND window, int item) {
  RECT rect{};
  IAccessible* object = ObjectOfWindow(window);
  if (!object) return rect;
  long left = 0, top = 0, width = 0, height = 0;
  if (object->accLocation(&left, &top, &width, &height, ChildId(item + 1)) == S_OK)
    rect = {left, top, left + width, top + height};
  object->Release();
  return rect;
}

// Every child window of the program's own class carries its object's name as its text.
void CheckWindowTexts(HWND top) {
  EnumChildWindows(
      top,
      [](HWND window, LPARAM) -> BOOL {
        wchar_t className[64] = L"";
        GetClassNameW(window, className, 64);
        if (lstrcmpW(className, L"TavreloPrintControl") != 0 || !IsWindowVisible(window)) return TRUE;
        IAccessible* object = ObjectOfWindow(window);
        if (!object) return TRUE;
        const TNode node = Read(object, CHILDID_SELF, 0);
        object->Release();
        Check(WindowText(window) == node.Name,
              L"the window text \"" + WindowText(window) + L"\" is the name \"" + node.Name + L"\"");
        return TRUE;
      },
      0);
}

std::wstring FocusedName(DWORD thread) {
  const HWND focus = FocusedWindow(thread);
  IAccessible* object = focus ? ObjectOfWindow(focus) : nullptr;
  if (!object) return {};
  const TNode node = Read(object, CHILDID_SELF, 0);
  object->Release();
  return node.Name;
}

bool WaitForFocusName(DWORD thread, const std::wstring& name) {
  const DWORD end = GetTickCount() + Patience;
  while (GetTickCount() < end) {
    if (FocusedName(thread) == name) return true;
    Pump(100);
  }
  return false;
}

HWND FindChild(HWND top, const std::wstring& text) {
  std::pair<const std::wstring*, HWND> search{&text, nullptr};
  EnumChildWindows(
      top,
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<std::pair<const std::wstring*, HWND>*>(data);
        if (!IsWindowVisible(window) || WindowText(window) != *search.first) return TRUE;
        search.second = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.second;
}

// The names of the menu items, top to bottom.
std::vector<std::wstring> MenuItems(const std::vector<TNode>& nodes) {
  std::vector<std::wstring> names;
  for (const TNode& node : nodes)
    if (node.Role == ROLE_SYSTEM_MENUITEM) names.push_back(node.Name);
  return names;
}

int CountRole(const std::vector<TNode>& nodes, long role) {
  int count = 0;
  for (const TNode& node : nodes) count += node.Role == role;
  return count;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  CoInitialize(nullptr);
  HWND window = nullptr;
  const DWORD shown = GetTickCount() + Patience;
  while (!((window = FindWindowW(nullptr, Caption)) && IsWindowVisible(window)) && GetTickCount() < shown) Sleep(100);
  if (!window || !IsWindowVisible(window)) {
    fwprintf(stderr, L"FAIL: no window titled \"%ls\" shown\n", Caption);
    return 1;
  }
  if (argc == 3 && std::wstring(argv[1]) == L"dialog") {
    std::vector<TNode> nodes;
    ShownWindow(GetWindowThreadProcessId(window, nullptr), ROLE_SYSTEM_DIALOG, argv[2], L"a dialog titled so is shown",
                "the dialog", nodes);
    CoUninitialize();
    return failures == 0 ? 0 : 1;
  }
  // Shown, its first show's work done: the create button waits for a choice.
  const auto ready = [&] {
    const std::vector<TNode> tree = Tree(window);
    const TNode* create = Find(tree, ROLE_SYSTEM_PUSHBUTTON, L"Создать шаблон Word");
    return create && (create->State & STATE_SYSTEM_UNAVAILABLE);
  };
  while (!ready() && GetTickCount() < shown) Pump(100);

  std::vector<TNode> nodes = Tree(window);
  const std::string before = TreeText(nodes);
  std::printf("%s", before.c_str());
  Check(!nodes.empty() && nodes[0].Name == Caption, L"the window's object is named by the title");
  Check(Find(nodes, ROLE_SYSTEM_GROUPING, L"Главная страница"), L"the main page is a named grouping");
  Check(Find(nodes, ROLE_SYSTEM_GRAPHIC, L"Tavrelo — самоклеящиеся этикетки"), L"the logo is a named graphic");
  Check(Find(nodes, ROLE_SYSTEM_STATICTEXT, Header), L"the header is static text");
  Check(Find(nodes, ROLE_SYSTEM_LIST, Header), L"the list is named by its header");
  const TNode* help = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Справка");
  Check(help && !(help->State & STATE_SYSTEM_UNAVAILABLE) && help->Action == L"Нажать", L"«Справка» is a usable push button");
  const TNode* create = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Создать шаблон Word");
  Check(create && (create->State & STATE_SYSTEM_UNAVAILABLE), L"the create button is there, unavailable");
  int items = 0;
  bool sixth = false;
  for (const TNode& node : nodes)
    if (node.Role == ROLE_SYSTEM_LISTITEM) sixth |= ++items == 6 && node.Name.compare(0, 6, L"KT5106") == 0;
  Check(items == 20 && sixth, L"the list has twenty entries named by their text");
  for (const TNode& node : nodes)
    Check(node.Role != ROLE_SYSTEM_WHITESPACE && !node.Name.empty(), L"no decoration in the tree: " + RoleText(node.Role));

  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &process);
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, OnWinEvent, process, 0,
                                             WINEVENT_OUTOFCONTEXT);
  Check(hook != nullptr, L"the WinEvent hook is set");
  PressDown(thread);
  Check(WaitForEvent(EVENT_OBJECT_FOCUS, L"KT5101"), L"Down: a focus event for KT5101");
  Check(WaitForEvent(EVENT_OBJECT_SELECTION, L"KT5101"), L"Down: a selection event for KT5101");
  PressDown(thread);
  Check(WaitForEvent(EVENT_OBJECT_FOCUS, L"KT5102"), L"Down again: a focus event for KT5102");
  UnhookWinEvent(hook);

  nodes = Tree(window);
  create = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Создать шаблон Word");
  Check(create && !(create->State & STATE_SYSTEM_UNAVAILABLE), L"the create button is available after the click");
  std::printf("\n# after Down, Down\n%s", TreeText(nodes).c_str());
  for (const TEvent& event : events)
    std::printf("event %s \"%s\"\n", event.Type == EVENT_OBJECT_FOCUS ? "focus" : "selection", ToUtf8(event.Name).c_str());
  CheckWindowTexts(window);

  // The sheet preview under the pointer: a tooltip named by its caption.
  const HWND list = FocusedWindow(thread);
  const RECT entry = ItemRect(list, 3);
  const int x = entry.left + 40, y = (entry.top + entry.bottom) / 2;
  Check(entry.bottom > entry.top, L"entry 4 has a place on the screen");
  Mouse(x, y, 0, 0);
  ShownWindow(thread, ROLE_SYSTEM_TOOLTIP, L"KT5104 ", L"the preview shows as a tooltip named \"KT5104 …\"",
              "the sheet preview under the pointer", nodes);

  // The context menu, as a screen reader finds it: by its popup event.
  events.clear();
  const HWINEVENTHOOK menuHook = SetWinEventHook(EVENT_SYSTEM_MENUPOPUPSTART, EVENT_SYSTEM_MENUPOPUPEND, nullptr,
                                                 OnWinEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  const HWINEVENTHOOK focusHook =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnWinEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  Mouse(x, y, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  Check(WaitForEvent(EVENT_SYSTEM_MENUPOPUPSTART, L"Артикул KT51"), L"the menu raises its popup event, named «Артикул …»");
  if (const HWND menu =
          ShownWindow(thread, ROLE_SYSTEM_MENUPOPUP, L"", L"the menu is a popup menu", "the list's context menu", nodes)) {
    Check(MenuItems(nodes) == std::vector<std::wstring>{FillItem, L"Пробный лист на обычной бумаге", L"Поправка печати…"},
          L"the menu has its three items, named, the fill first; the separator is no item");
    // Where a screen reader shows or clicks each item: inside the menu, top to bottom, the
    // separator's room between the first two.
    RECT frame{};
    GetWindowRect(menu, &frame);
    const RECT items[] = {ItemRect(menu, 0), ItemRect(menu, 1), ItemRect(menu, 2)};
    bool placed = true;
    for (const RECT& item : items) {
      RECT inside{};
      placed = placed && item.bottom > item.top && IntersectRect(&inside, &item, &frame) && EqualRect(&inside, &item);
    }
    Check(placed && items[1].top > items[0].bottom && items[2].top == items[1].bottom,
          L"the menu's items lie inside it, one below the other, the separator between the first two");
  }
  PressDown(thread);
  Check(WaitForEvent(EVENT_OBJECT_FOCUS, FillItem), L"Down in the menu: a focus event for its first item");
  PressDown(thread);
  Check(WaitForEvent(EVENT_OBJECT_FOCUS, L"Пробный лист на обычной бумаге"),
        L"Down again, over the separator: a focus event for the test sheet");
  PressKey(thread, VK_RETURN);
  Check(WaitForEvent(EVENT_SYSTEM_MENUPOPUPEND, L""), L"the menu raises its end event");

  // No word processor here: the test sheet ends in the message dialog.
  const HWND message = ShownWindow(thread, ROLE_SYSTEM_DIALOG, L"Tavreloprint",
                                   L"the message dialog is a dialog named by its title", "the message dialog", nodes);
  if (message) {
    Check(Find(nodes, ROLE_SYSTEM_STATICTEXT, L"Не могу запустить MS Word"), L"the message dialog's text is static text");
    Check(Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"OK"), L"the message dialog's button is a push button");
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    for (const DWORD end = GetTickCount() + Patience; IsWindowVisible(message) && GetTickCount() < end;) Pump(100);
  }

  // The correction dialog of the menu's last item, announced as a dialog when it starts and ends.
  events.clear();
  const HWINEVENTHOOK dialogHook = SetWinEventHook(EVENT_SYSTEM_DIALOGSTART, EVENT_SYSTEM_DIALOGEND, nullptr, OnWinEvent,
                                                   process, 0, WINEVENT_OUTOFCONTEXT);
  Mouse(x, y, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  WaitForWindow(thread, ROLE_SYSTEM_MENUPOPUP, L"");
  PressKey(thread, VK_END);
  PressKey(thread, VK_RETURN);
  const HWND correction = ShownWindow(thread, ROLE_SYSTEM_DIALOG, L"Поправка печати — ",
                                      L"the correction dialog is a dialog named by its title", "the correction dialog",
                                      nodes);
  Check(WaitForEvent(EVENT_SYSTEM_DIALOGSTART, L"Поправка печати — "), L"the correction dialog raises its start event");
  if (correction) {
    for (const wchar_t* name : {L"Сдвиг вправо, мм", L"Сдвиг вниз, мм"}) {
      Check(Find(nodes, ROLE_SYSTEM_STATICTEXT, name), std::wstring(L"the label ") + name);
      const TNode* field = Find(nodes, ROLE_SYSTEM_TEXT, name);
      Check(field && field->Value == L"0", std::wstring(L"an editable text named ") + name + L", its text its value");
    }
    const TNode* ok = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"OK");
    const TNode* cancel = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Отмена");
    Check(ok && cancel && (ok->State & STATE_SYSTEM_DEFAULT) && !(cancel->State & STATE_SYSTEM_DEFAULT),
          L"OK and «Отмена» are push buttons, OK the default one");
    // The focused field is the native one: it answers with the field's object.
    Check(WaitForFocusName(thread, L"Сдвиг вправо, мм"), L"the focused field is named by its label: " + FocusedName(thread));
    CheckWindowTexts(correction);

    // A value it refuses: the error line is an alert, raised as it shows, that describes its field.
    events.clear();
    const HWINEVENTHOOK alertHook =
        SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, OnWinEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    const HWND field = FocusedWindow(thread);
    for (const wchar_t letter : std::wstring(L"abc")) PostMessageW(field, WM_CHAR, letter, 1);
    PressKey(thread, VK_RETURN);
    Check(WaitForEvent(EVENT_SYSTEM_ALERT, Hint), L"the refused value raises an alert with the error line's text");
    UnhookWinEvent(alertHook);
    nodes = Tree(correction);
    std::printf("\n# the correction dialog after a refused value\n%s", TreeText(nodes).c_str());
    const TNode* right = Find(nodes, ROLE_SYSTEM_TEXT, L"Сдвиг вправо, мм");
    const TNode* down = Find(nodes, ROLE_SYSTEM_TEXT, L"Сдвиг вниз, мм");
    Check(right && right->Value == L"abc" && right->Description == Hint, L"the refused field is described by its error line");
    Check(down && down->Description.empty(), L"the accepted field has no description");
    Check(Find(nodes, ROLE_SYSTEM_ALERT, Hint), L"the error line is an alert");
    PressKey(thread, VK_ESCAPE);
    for (const DWORD end = GetTickCount() + Patience; IsWindowVisible(correction) && GetTickCount() < end;) Pump(100);
    Check(!IsWindowVisible(correction), L"Esc closes the correction dialog");
    // The window may be gone by the time its name is asked: the event is known by its window.
    Check(WaitForEvent(EVENT_SYSTEM_DIALOGEND, L"") &&
              std::any_of(events.begin(), events.end(),
                          [&](const TEvent& event) { return event.Type == EVENT_SYSTEM_DIALOGEND && event.Window == correction; }),
          L"the correction dialog raises its end event");
  }
  // The fill dialog of the menu's first item: the focus in its text, each control named by the
  // text that labels it (without data the count is «Сколько этикеток»); Esc closes it.
  events.clear();
  Mouse(x, y, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  WaitForWindow(thread, ROLE_SYSTEM_MENUPOPUP, L"");
  PressDown(thread);
  PressKey(thread, VK_RETURN);
  const HWND fill = ShownWindow(thread, ROLE_SYSTEM_DIALOG, L"Заполнение этикеток — ",
                                L"the fill dialog is a dialog named by its title", "the fill dialog", nodes);
  Check(WaitForEvent(EVENT_SYSTEM_DIALOGSTART, L"Заполнение этикеток — "), L"the fill dialog raises its start event");
  if (fill) {
    Check(WaitForFocusName(thread, L"Текст на этикетке"),
          L"the fill dialog opens with the focus in «Текст на этикетке»: " + FocusedName(thread));
    const std::pair<long, const wchar_t*> named[] = {
        {ROLE_SYSTEM_TEXT, L"Текст на этикетке"}, {ROLE_SYSTEM_TEXT, L"Данные"},
        {ROLE_SYSTEM_PUSHBUTTON, L"Выбрать…"},    {ROLE_SYSTEM_TEXT, L"Сколько этикеток"},
        {ROLE_SYSTEM_COMBOBOX, L"Выравнивание"},  {ROLE_SYSTEM_COMBOBOX, L"Размер шрифта"},
        {ROLE_SYSTEM_LIST, L"Начать с этикетки"}, {ROLE_SYSTEM_PUSHBUTTON, L"Новый лист"},
        {ROLE_SYSTEM_PUSHBUTTON, L"Создать"},     {ROLE_SYSTEM_PUSHBUTTON, L"Отмена"}};
    for (const auto& [role, name] : named)
      Check(Find(nodes, role, name), std::wstring(L"the fill dialog has a ") + RoleText(role) + L" named " + name);
    const TNode* create = Find(nodes, ROLE_SYSTEM_PUSHBUTTON, L"Создать");
    Check(create && (create->State & STATE_SYSTEM_DEFAULT), L"«Создать» is the fill dialog's default button");
    CheckWindowTexts(fill);
    PressKey(thread, VK_ESCAPE);
    for (const DWORD end = GetTickCount() + Patience; IsWindowVisible(fill) && GetTickCount() < end;) Pump(100);
    Check(!IsWindowVisible(fill), L"Esc closes the fill dialog");
  }
  UnhookWinEvent(dialogHook);
  UnhookWinEvent(menuHook);
  UnhookWinEvent(focusHook);

  // The help page by its button's default action; Tab goes from «Назад» to the links, Esc back.
  Mouse(0, 0, 0, 0);
  const HWND helpButton = FindChild(window, L"Справка");
  IAccessible* helpObject = helpButton ? ObjectOfWindow(helpButton) : nullptr;
  Check(helpObject && helpObject->accDoDefaultAction(ChildId(CHILDID_SELF)) == S_OK, L"«Справка» is pressed by its action");
  if (helpObject) helpObject->Release();
  Check(WaitForFocusName(thread, L"Назад"), L"the help page: «Назад» has the focus");
  nodes = Tree(window);
  std::printf("\n# the help page\n%s", TreeText(nodes).c_str());
  Check(Find(nodes, ROLE_SYSTEM_GROUPING, L"Справка") && !Find(nodes, ROLE_SYSTEM_GROUPING, L"Главная страница"),
        L"the help page replaces the main page");
  Check(CountRole(nodes, ROLE_SYSTEM_LINK) == 2, L"the help page has two links");
  Check(std::none_of(nodes.begin(), nodes.end(),
                     [](const TNode& node) { return node.Role == ROLE_SYSTEM_LINK && (node.State & STATE_SYSTEM_TRAVERSED); }),
        L"no link is visited before use");
  std::vector<std::wstring> links;
  for (const TNode& node : nodes)
    if (node.Role == ROLE_SYSTEM_LINK) links.push_back(node.Name);
  for (const std::wstring& link : links) {
    PressKey(thread, VK_TAB);
    Check(WaitForFocusName(thread, link), L"Tab reaches the link " + link);
  }
  CheckWindowTexts(window);
  PressKey(thread, VK_ESCAPE);
  const DWORD end = GetTickCount() + Patience;
  while (!Find(Tree(window), ROLE_SYSTEM_GROUPING, L"Главная страница") && GetTickCount() < end) Pump(100);
  Check(Find(Tree(window), ROLE_SYSTEM_GROUPING, L"Главная страница"), L"Esc returns to the main page");

  PostMessageW(window, WM_CLOSE, 0, 0);
  CoUninitialize();
  return failures == 0 ? 0 : 1;
}

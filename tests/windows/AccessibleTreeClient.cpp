// A screen reader's view of the running program under MSAA, from another process: takes the
// main window's object through WM_GETOBJECT, walks and checks the tree (names, roles, states,
// no decorations), then presses Down in the list and waits for the focus and selection events
// with a WinEvent hook, reading the focused entry's name from each. Prints the tree; exit status
// 0 when every check held. Closes the program at the end.
// Usage: AccessibleTreeClient.exe
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// oleacc's import library resolves IID_IAccessible to an import thunk, not the identifier.
const IID AccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

const wchar_t* const Caption = L"TavreloPrint ";
int failures = 0;

void Check(bool condition, const std::wstring& what) {
  if (condition) return;
  ++failures;
  fwprintf(stderr, L"FAIL: %ls\n", what.c_str());
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
  return result;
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
  std::wstring Action;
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
  if (object->get_accDefaultAction(child, &text) == S_OK && text) node.Action = text;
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
    text += std::string(2 * node.Depth, ' ') + Utf8(RoleText(node.Role)) + " \"" + Utf8(node.Name) + "\"";
    if (node.State) text += " [" + Utf8(StateText(node.State)) + "]";
    if (!node.Action.empty()) text += " action \"" + Utf8(node.Action) + "\"";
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
  events.push_back({type, name});
}

// Pumps messages until an event of `type` whose name starts with `prefix` came, or time is up.
bool WaitForEvent(DWORD type, const std::wstring& prefix) {
  const DWORD end = GetTickCount() + 10000;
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

void PressDown(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  Check(GetGUIThreadInfo(thread, &info) && info.hwndFocus, L"the program has a focused window");
  if (!info.hwndFocus) return;
  PostMessageW(info.hwndFocus, WM_KEYDOWN, VK_DOWN, 0x00500001);
  PostMessageW(info.hwndFocus, WM_KEYUP, VK_DOWN, 0xC0500001);
}

}  // namespace

int wmain() {
  CoInitialize(nullptr);
  HWND window = nullptr;
  for (int tries = 0; tries < 300 && !(window = FindWindowW(nullptr, Caption)); ++tries) Sleep(100);
  if (!window) {
    fwprintf(stderr, L"FAIL: no window titled \"%ls\"\n", Caption);
    return 1;
  }
  Sleep(500);  // the first show's work

  std::vector<TNode> nodes = Tree(window);
  const std::string before = TreeText(nodes);
  std::printf("%s", before.c_str());
  Check(!nodes.empty() && nodes[0].Name == Caption, L"the window's object is named by the title");
  Check(Find(nodes, ROLE_SYSTEM_GROUPING, L"Главная страница"), L"the main page is a named grouping");
  Check(Find(nodes, ROLE_SYSTEM_GRAPHIC, L"Tavrelo — самоклеящиеся этикетки"), L"the logo is a named graphic");
  Check(Find(nodes, ROLE_SYSTEM_STATICTEXT, L"Артикул        Размеры (мм)          К-во"), L"the header is static text");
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
    Check(node.Role != ROLE_SYSTEM_WHITESPACE && (!node.Name.empty() || node.Role == ROLE_SYSTEM_LIST),
          L"no decoration in the tree: " + RoleText(node.Role));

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
    std::printf("event %s \"%s\"\n", event.Type == EVENT_OBJECT_FOCUS ? "focus" : "selection", Utf8(event.Name).c_str());

  PostMessageW(window, WM_CLOSE, 0, 0);
  CoUninitialize();
  return failures == 0 ? 0 : 1;
}

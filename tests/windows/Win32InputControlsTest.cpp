// The multi-line field, the check box and the drop-down list on the Win32 backend under Wine, fed
// the window messages the system would send, in a dialog run modally: the field is a multi-line
// EDIT whose Return makes a line and whose Ctrl+Return reaches the dialog; Tab moves the focus on;
// Space toggles the BUTTON; keys choose in the COMBOBOX; and MSAA reads their roles, names from
// their labels, checks and values.
#include "platform/gui/win32/Win32Api.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/ModalForm.h"
#include "platform/gui/win32/Win32NativePeer.h"
#include "platform/gui/win32/Win32WidgetSet.h"
#include "tests/support/BoxRecorder.h"
#include "tests/support/InputControlsDialog.h"

namespace {

// The cast holds only for controls whose peer is a TWin32NativePeer; the tests send keys to this
// inner system window and compare the focus with it, not with the peer's outer window.
HWND NativeOf(const TControl& control) { return static_cast<TWin32NativePeer&>(control.Peer()).NativeWindow(); }

// Both messages are sent, not posted, so the control has handled the key before the next step
// runs; a WM_SYSKEYDOWN is paired with WM_SYSKEYUP, and any other message with WM_KEYUP.
void Key(HWND window, WPARAM key, UINT down = WM_KEYDOWN) {
  SendMessageW(window, down, key, 0);
  SendMessageW(window, down == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP, key, 0);
}

// Each UTF-16 unit goes as its own WM_CHAR, so a character outside the basic plane would arrive as
// two surrogate messages.
void Type(HWND window, const std::wstring& text) {
  for (wchar_t c : text) SendMessageW(window, WM_CHAR, c, 0);
}

// Ctrl held, as the thread's keyboard state says while the messages are read.
struct TCtrlHeld {
  // The high bit 0x80 marks a key as down, so the control's handler sees Ctrl held; the destructor
  // clears it, which limits Ctrl to the scope that holds this object.
  TCtrlHeld() { Set(0x80); }
  ~TCtrlHeld() { Set(0); }
  static void Set(BYTE state) {
    // The whole array is read first so that every key other than the two Ctrl entries keeps its
    // state.
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = state;
    SetKeyboardState(keys);
  }
};

// The fill dialog's kind of layout on the Win32 widget set, made anew for each test.
class Win32InputControls : public testing::Test {
 protected:
  void SetUp() override {
    // The widget set goes in before the dialog is made so its controls get Win32 peers; TearDown
    // destroys the dialog while that set is still installed.
    SetWidgetSet(&FWidgetSet);
    Dialog = std::make_unique<TInputControlsDialog>();
  }
  void TearDown() override {
    Dialog.reset();
    SetWidgetSet(nullptr);
  }

  // Runs the dialog; `user` acts from the first timer tick inside its modal loop.
  TModalResult Run(std::function<void()> user) {
    const HWND window = DialogWindow();
    // The property points at `user`, a parameter that lives until ShowModal returns, so the
    // callback's pointer stays valid while the loop runs.
    SetPropW(window, L"TestUser", &user);
    SetTimer(window, 1, 10, [](HWND w, UINT, UINT_PTR id, DWORD) {
      // Killing the timer first makes `user` run once, though the modal loop keeps dispatching.
      KillTimer(w, id);
      (*static_cast<std::function<void()>*>(GetPropW(w, L"TestUser")))();
      // A step that failed leaves the dialog open: end it so the test goes on.
      if (IsWindowVisible(w)) PostMessageW(w, WM_CLOSE, 0, 0);
    });
    return Dialog->Form.ShowModal();
  }

  HWND DialogWindow() const { return static_cast<TWin32Peer&>(Dialog->Form.Peer()).Window(); }

  std::unique_ptr<TInputControlsDialog> Dialog;

 private:
  TWin32WidgetSet FWidgetSet;
  TBoxRecorder FBoxes;
};

// Plain Return makes a line and leaves the dialog open; Ctrl+Return, sent as a key down with its
// LF character, types nothing and ends the dialog with Ok.
TEST_F(Win32InputControls, TheMemoTypesLinesAndLeavesCtrlReturnAndEscapeToTheDialog) {
  const HWND edit = NativeOf(*Dialog->Memo);
  EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE);
  EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(TModalResult::Ok, Run([&] {
              EXPECT_EQ(edit, GetFocus());
              Type(edit, L"Кофе");
              Key(edit, VK_RETURN);
              // The key down and the carriage-return character together stand for one Return, as
              // the message loop would deliver it; the result has a single break.
              Type(edit, L"\r");
              Type(edit, L"x");
              EXPECT_TRUE(IsWindowVisible(DialogWindow()));
              TCtrlHeld ctrl;
              SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
              Type(edit, L"\n");
            }));
  // The control's text uses LF while the window holds CR LF, as the next check shows.
  EXPECT_EQ("Кофе\nx", Dialog->Memo->Text());
  wchar_t shown[32] = L"";
  GetWindowTextW(edit, shown, 32);
  EXPECT_EQ(std::wstring(L"Кофе\r\nx"), shown);
  EXPECT_FALSE(Dialog->Heard.empty());
  EXPECT_EQ(std::vector<std::string>(Dialog->Heard.size(), "text"), Dialog->Heard);

  // The tab character is refused by the memo, and Escape reaches the dialog as Cancel.
  EXPECT_EQ(TModalResult::Cancel, Run([&] {
              Type(edit, L"\t");
              Key(edit, VK_ESCAPE);
            }));
  EXPECT_EQ("Кофе\nx", Dialog->Memo->Text()) << "Escape and a tab character typed nothing";
}

// The caret counts code points: 3 is after the emoji, "a" and the newline, at the start of "b";
// the window counts 2 + 1 + 2 = 5 units. Inserting "{Цена}\n" adds 7 code points, so the caret
// ends at 10, and the lines become three.
TEST_F(Win32InputControls, TheMemosCaretCountsCodePointsAndInsertionTypesThere) {
  Dialog->Memo->SetText("\xF0\x9F\x98\x80" "a\nb");
  Dialog->Memo->SetCaretPosition(3);
  EXPECT_EQ(3, Dialog->Memo->CaretPosition());
  DWORD start = 0, end = 0;
  SendMessageW(NativeOf(*Dialog->Memo), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(5u, end) << "two units of the emoji, a, CR, LF";
  Dialog->Memo->InsertAtCaret("{Цена}\n");
  EXPECT_EQ("\xF0\x9F\x98\x80" "a\n{Цена}\nb", Dialog->Memo->Text());
  EXPECT_EQ(10, Dialog->Memo->CaretPosition());
  EXPECT_EQ(3, SendMessageW(NativeOf(*Dialog->Memo), EM_GETLINECOUNT, 0, 0));
}

// Tab goes Memo, Header, Sheet; Space three times leaves the box checked (on, off, on) with a
// "click" each, and Return on the box ends the dialog with Ok.
TEST_F(Win32InputControls, TabGoesThroughTheControlsAndSpaceTogglesTheCheckBox) {
  std::vector<HWND> visited;
  EXPECT_EQ(TModalResult::Ok, Run([&] {
              visited.push_back(GetFocus());
              Key(GetFocus(), VK_TAB);
              visited.push_back(GetFocus());
              Key(GetFocus(), VK_SPACE);
              EXPECT_TRUE(Dialog->Header->Checked());
              Key(GetFocus(), VK_SPACE);
              Key(GetFocus(), VK_SPACE);
              Key(GetFocus(), VK_TAB);
              visited.push_back(GetFocus());
              Key(NativeOf(*Dialog->Header), VK_RETURN);
            }));
  EXPECT_EQ((std::vector<HWND>{NativeOf(*Dialog->Memo), NativeOf(*Dialog->Header), NativeOf(*Dialog->Sheet)}),
            visited);
  EXPECT_TRUE(Dialog->Header->Checked());
  EXPECT_EQ((std::vector<std::string>{"click", "click", "click"}), Dialog->Heard);
  EXPECT_EQ("", Dialog->Memo->Text());
}

// Down from no choice picks index 0, then Лист2; typing "И" jumps to Итоги. With the list open, Up
// goes back to Лист2 and Return only closes the list; the second Return reaches the dialog.
TEST_F(Win32InputControls, KeysChooseInTheDropDownListAndReturnReachesTheDialogOnceItIsClosed) {
  const HWND combo = NativeOf(*Dialog->Sheet);
  EXPECT_EQ(TModalResult::Ok, Run([&] {
              Dialog->Sheet->SetFocus();
              Key(combo, VK_DOWN);
              EXPECT_EQ(0, Dialog->Sheet->ItemIndex());
              Key(combo, VK_DOWN);
              EXPECT_EQ("Лист2", Dialog->Sheet->Text());
              Type(combo, L"И");
              EXPECT_EQ("Итоги", Dialog->Sheet->Text());
              // Alt+Down opens the list; Return closes it, and the dialog stays.
              SendMessageW(combo, WM_SYSKEYDOWN, VK_DOWN, 1 << 29);
              EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
              Key(combo, VK_UP);
              Key(combo, VK_RETURN);
              EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
              EXPECT_EQ("Лист2", Dialog->Sheet->Text());
              EXPECT_TRUE(IsWindowVisible(DialogWindow()));
              Key(combo, VK_RETURN);
            }));
  ASSERT_GE(Dialog->Heard.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{"sheet Лист1", "sheet Лист2", "sheet Итоги"}),
            std::vector<std::string>(Dialog->Heard.begin(), Dialog->Heard.begin() + 3));
  EXPECT_EQ("sheet Лист2", Dialog->Heard.back());
  EXPECT_EQ("Лист2", Dialog->Sheet->Text());

  // The chosen text Лист2 is still in the new items, at index 1, and stays chosen there.
  Dialog->Sheet->SetItems({"Сводка", "Лист2"});
  EXPECT_EQ(2, SendMessageW(combo, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(1, SendMessageW(combo, CB_GETCURSEL, 0, 0));
}

// oleacc's import library resolves IID_IAccessible to an import thunk, not the identifier.
const IID AccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader reads from each system window through MSAA.
struct TRead {
  std::wstring Name;
  std::wstring Value;
  // Role and State stay 0 when their query fails or answers a type other than VT_I4.
  LONG Role = 0;
  LONG State = 0;
};

// Reads the client object of the window for itself (CHILDID_SELF); when there is none, a non-fatal
// failure is recorded and an empty read is returned.
TRead ReadObject(HWND window) {
  TRead read;
  IAccessible* object = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleIid,
                                                   reinterpret_cast<void**>(&object));
  if (FAILED(found) || !object) {
    ADD_FAILURE() << "no object: " << std::hex << found;
    return read;
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK && text) read.Name = text;
  SysFreeString(text);
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK && text) read.Value = text;
  SysFreeString(text);
  VARIANT answer;
  VariantInit(&answer);
  if (object->get_accRole(self, &answer) == S_OK && answer.vt == VT_I4) read.Role = answer.lVal;
  // The variant is reset so the state is taken only from what get_accState wrote, not from the
  // role left in it.
  VariantInit(&answer);
  if (object->get_accState(self, &answer) == S_OK && answer.vt == VT_I4) read.State = answer.lVal;
  object->Release();
  return read;
}

TEST_F(Win32InputControls, MsaaReadsTheirRolesNamesChecksAndValues) {
  // MSAA needs COM on this thread; the form is shown so its windows are visible while they are
  // read, and hidden before COM is released.
  CoInitialize(nullptr);
  Dialog->Form.Show();
  Dialog->Memo->SetText("Кофе\n{Сорт}");
  Dialog->Sheet->SetItemIndex(1);

  const TRead memo = ReadObject(NativeOf(*Dialog->Memo));
  EXPECT_EQ(ROLE_SYSTEM_TEXT, memo.Role);
  EXPECT_EQ(L"Текст на этикетке", memo.Name);
  EXPECT_EQ(L"Кофе\n{Сорт}", memo.Value);

  TRead box = ReadObject(NativeOf(*Dialog->Header));
  EXPECT_EQ(ROLE_SYSTEM_CHECKBUTTON, box.Role);
  EXPECT_EQ(L"Первая строка — названия столбцов", box.Name);
  EXPECT_FALSE(box.State & STATE_SYSTEM_CHECKED);
  Dialog->Header->SetChecked(true);
  box = ReadObject(NativeOf(*Dialog->Header));
  EXPECT_TRUE(box.State & STATE_SYSTEM_CHECKED);

  const TRead combo = ReadObject(NativeOf(*Dialog->Sheet));
  EXPECT_EQ(ROLE_SYSTEM_COMBOBOX, combo.Role);
  EXPECT_EQ(L"Лист", combo.Name);
  EXPECT_EQ(L"Лист2", combo.Value);

  // A disabled box disables its system window, which MSAA then reports as unavailable.
  Dialog->Header->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(NativeOf(*Dialog->Header)));
  EXPECT_TRUE(ReadObject(NativeOf(*Dialog->Header)).State & STATE_SYSTEM_UNAVAILABLE);
  Dialog->Form.Hide();
  CoUninitialize();
}

}  // namespace

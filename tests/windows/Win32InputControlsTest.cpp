// The multi-line field, the check box and the drop-down list on the Win32 backend under Wine, fed
// the window messages the system would send, in a dialog run modally: the field is a multi-line
// EDIT whose Return makes a line and whose Ctrl+Return reaches the dialog; Tab moves the focus on;
// Space toggles the BUTTON; keys choose in the COMBOBOX; and MSAA reads their roles, names from
// their labels, checks and values.
#include "platform/gui/win32/Win32Api.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/BitBtn.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/ModalForm.h"
#include "platform/gui/win32/Win32NativePeer.h"
#include "platform/gui/win32/Win32WidgetSet.h"
#include "tests/support/BoxRecorder.h"

namespace {

HWND NativeOf(const TControl& control) { return static_cast<TWin32NativePeer&>(control.Peer()).NativeWindow(); }

void Key(HWND window, WPARAM key, UINT down = WM_KEYDOWN) {
  SendMessageW(window, down, key, 0);
  SendMessageW(window, down == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP, key, 0);
}

void Type(HWND window, const std::wstring& text) {
  for (wchar_t c : text) SendMessageW(window, WM_CHAR, c, 0);
}

// Ctrl held, as the thread's keyboard state says while the messages are read.
struct TCtrlHeld {
  TCtrlHeld() { Set(0x80); }
  ~TCtrlHeld() { Set(0); }
  static void Set(BYTE state) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = state;
    SetKeyboardState(keys);
  }
};

// The fill dialog's kind of layout: a labelled field of several lines, a check box, a labelled
// drop-down list, OK and Cancel; the field has the focus when it opens.
class Win32InputControls : public testing::Test {
 protected:
  void SetUp() override {
    SetWidgetSet(&FWidgetSet);
    Dialog = std::make_unique<TModalForm>(nullptr);
    Dialog->SetClientSize(320, 240);
    TextLabel = new TLabel(Dialog.get());
    Memo = new TMemo(Dialog.get());
    Header = new TCheckBox(Dialog.get());
    SheetLabel = new TLabel(Dialog.get());
    Sheet = new TComboBox(Dialog.get());
    Ok = new TBitBtn(Dialog.get());
    Cancel = new TBitBtn(Dialog.get());
    for (TControl* control : std::initializer_list<TControl*>{TextLabel, Memo, Header, SheetLabel, Sheet, Ok, Cancel})
      control->SetParent(Dialog.get());
    TextLabel->SetBounds(10, 10, 200, 16);
    TextLabel->SetCaption("Текст на этикетке");
    Memo->SetBounds(10, 30, 300, 80);
    Memo->SetAccessibleLabel(TextLabel);
    Header->SetBounds(10, 120, 300, 20);
    Header->SetCaption("Первая строка — названия столбцов");
    SheetLabel->SetBounds(10, 152, 60, 16);
    SheetLabel->SetCaption("Лист");
    Sheet->SetBounds(80, 150, 150, 24);
    Sheet->SetAccessibleLabel(SheetLabel);
    Sheet->SetItems({"Лист1", "Лист2", "Итоги"});
    Ok->SetBounds(10, 200, 80, 25);
    Cancel->SetBounds(100, 200, 80, 25);
    int order = 0;
    for (TControl* control : std::initializer_list<TControl*>{Memo, Header, Sheet, Ok, Cancel})
      control->SetTabOrder(order++);
    Ok->OnClick = [this] { Dialog->SetModalResult(TModalResult::Ok); };
    Cancel->OnClick = [this] { Dialog->SetModalResult(TModalResult::Cancel); };
    Dialog->SetDefaultButton(Ok);
    Dialog->SetCancelButton(Cancel);
    Dialog->OnShow = [this] { Memo->SetFocus(); };
    Memo->OnChange = [this] { Heard.push_back("text"); };
    Header->OnClick = [this] { Heard.push_back("click"); };
    Sheet->OnChange = [this] { Heard.push_back("sheet " + Sheet->Text()); };
  }
  void TearDown() override {
    Dialog.reset();
    SetWidgetSet(nullptr);
  }

  // Runs the dialog; `user` acts from the first timer tick inside its modal loop.
  TModalResult Run(std::function<void()> user) {
    const HWND window = static_cast<TWin32Peer&>(Dialog->Peer()).Window();
    SetPropW(window, L"TestUser", &user);
    SetTimer(window, 1, 10, [](HWND w, UINT, UINT_PTR id, DWORD) {
      KillTimer(w, id);
      (*static_cast<std::function<void()>*>(GetPropW(w, L"TestUser")))();
      // A step that failed leaves the dialog open: end it so the test goes on.
      if (IsWindowVisible(w)) PostMessageW(w, WM_CLOSE, 0, 0);
    });
    return Dialog->ShowModal();
  }

  std::unique_ptr<TModalForm> Dialog;
  TLabel* TextLabel;
  TMemo* Memo;
  TCheckBox* Header;
  TLabel* SheetLabel;
  TComboBox* Sheet;
  TBitBtn* Ok;
  TBitBtn* Cancel;
  std::vector<std::string> Heard;

 private:
  TWin32WidgetSet FWidgetSet;
  TBoxRecorder FBoxes;
};

TEST_F(Win32InputControls, TheMemoTypesLinesAndLeavesCtrlReturnAndEscapeToTheDialog) {
  const HWND edit = NativeOf(*Memo);
  EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE);
  EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(TModalResult::Ok, Run([&] {
              EXPECT_EQ(edit, GetFocus());
              Type(edit, L"Кофе");
              Key(edit, VK_RETURN);
              Type(edit, L"\r");
              Type(edit, L"x");
              EXPECT_TRUE(IsWindowVisible(static_cast<TWin32Peer&>(Dialog->Peer()).Window()));
              TCtrlHeld ctrl;
              SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
              Type(edit, L"\n");
            }));
  EXPECT_EQ("Кофе\nx", Memo->Text());
  wchar_t shown[32] = L"";
  GetWindowTextW(edit, shown, 32);
  EXPECT_EQ(std::wstring(L"Кофе\r\nx"), shown);
  EXPECT_FALSE(Heard.empty());
  EXPECT_EQ(std::vector<std::string>(Heard.size(), "text"), Heard);

  EXPECT_EQ(TModalResult::Cancel, Run([&] {
              Type(edit, L"\t");
              Key(edit, VK_ESCAPE);
            }));
  EXPECT_EQ("Кофе\nx", Memo->Text()) << "Escape and a tab character typed nothing";
}

TEST_F(Win32InputControls, TheMemosCaretCountsCodePointsAndInsertionTypesThere) {
  Memo->SetText("\xF0\x9F\x98\x80" "a\nb");
  Memo->SetCaretPosition(3);
  EXPECT_EQ(3, Memo->CaretPosition());
  DWORD start = 0, end = 0;
  SendMessageW(NativeOf(*Memo), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(5u, end) << "two units of the emoji, a, CR, LF";
  Memo->InsertAtCaret("{Цена}\n");
  EXPECT_EQ("\xF0\x9F\x98\x80" "a\n{Цена}\nb", Memo->Text());
  EXPECT_EQ(10, Memo->CaretPosition());
  EXPECT_EQ(3, SendMessageW(NativeOf(*Memo), EM_GETLINECOUNT, 0, 0));
}

TEST_F(Win32InputControls, TabGoesThroughTheControlsAndSpaceTogglesTheCheckBox) {
  std::vector<HWND> visited;
  EXPECT_EQ(TModalResult::Ok, Run([&] {
              visited.push_back(GetFocus());
              Key(GetFocus(), VK_TAB);
              visited.push_back(GetFocus());
              Key(GetFocus(), VK_SPACE);
              EXPECT_TRUE(Header->Checked());
              Key(GetFocus(), VK_SPACE);
              Key(GetFocus(), VK_SPACE);
              Key(GetFocus(), VK_TAB);
              visited.push_back(GetFocus());
              Key(NativeOf(*Header), VK_RETURN);
            }));
  EXPECT_EQ((std::vector<HWND>{NativeOf(*Memo), NativeOf(*Header), NativeOf(*Sheet)}), visited);
  EXPECT_TRUE(Header->Checked());
  EXPECT_EQ((std::vector<std::string>{"click", "click", "click"}), Heard);
  EXPECT_EQ("", Memo->Text());
}

TEST_F(Win32InputControls, KeysChooseInTheDropDownListAndReturnReachesTheDialogOnceItIsClosed) {
  const HWND combo = NativeOf(*Sheet);
  EXPECT_EQ(TModalResult::Ok, Run([&] {
              Sheet->SetFocus();
              Key(combo, VK_DOWN);
              EXPECT_EQ(0, Sheet->ItemIndex());
              Key(combo, VK_DOWN);
              EXPECT_EQ("Лист2", Sheet->Text());
              Type(combo, L"И");
              EXPECT_EQ("Итоги", Sheet->Text());
              // Alt+Down opens the list; Return closes it, and the dialog stays.
              SendMessageW(combo, WM_SYSKEYDOWN, VK_DOWN, 1 << 29);
              EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
              Key(combo, VK_UP);
              Key(combo, VK_RETURN);
              EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
              EXPECT_EQ("Лист2", Sheet->Text());
              EXPECT_TRUE(IsWindowVisible(static_cast<TWin32Peer&>(Dialog->Peer()).Window()));
              Key(combo, VK_RETURN);
            }));
  ASSERT_GE(Heard.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{"sheet Лист1", "sheet Лист2", "sheet Итоги"}),
            std::vector<std::string>(Heard.begin(), Heard.begin() + 3));
  EXPECT_EQ("sheet Лист2", Heard.back());
  EXPECT_EQ("Лист2", Sheet->Text());

  Sheet->SetItems({"Сводка", "Лист2"});
  EXPECT_EQ(2, SendMessageW(combo, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(1, SendMessageW(combo, CB_GETCURSEL, 0, 0));
}

// oleacc's import library resolves IID_IAccessible to an import thunk, not the identifier.
const IID AccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader reads from each system window through MSAA.
struct TRead {
  std::wstring Name;
  std::wstring Value;
  LONG Role = 0;
  LONG State = 0;
};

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
  VariantInit(&answer);
  if (object->get_accState(self, &answer) == S_OK && answer.vt == VT_I4) read.State = answer.lVal;
  object->Release();
  return read;
}

TEST_F(Win32InputControls, MsaaReadsTheirRolesNamesChecksAndValues) {
  CoInitialize(nullptr);
  Dialog->Show();
  Memo->SetText("Кофе\n{Сорт}");
  Sheet->SetItemIndex(1);

  const TRead memo = ReadObject(NativeOf(*Memo));
  EXPECT_EQ(ROLE_SYSTEM_TEXT, memo.Role);
  EXPECT_EQ(L"Текст на этикетке", memo.Name);
  EXPECT_EQ(L"Кофе\n{Сорт}", memo.Value);

  TRead box = ReadObject(NativeOf(*Header));
  EXPECT_EQ(ROLE_SYSTEM_CHECKBUTTON, box.Role);
  EXPECT_EQ(L"Первая строка — названия столбцов", box.Name);
  EXPECT_FALSE(box.State & STATE_SYSTEM_CHECKED);
  Header->SetChecked(true);
  box = ReadObject(NativeOf(*Header));
  EXPECT_TRUE(box.State & STATE_SYSTEM_CHECKED);

  const TRead combo = ReadObject(NativeOf(*Sheet));
  EXPECT_EQ(ROLE_SYSTEM_COMBOBOX, combo.Role);
  EXPECT_EQ(L"Лист", combo.Name);
  EXPECT_EQ(L"Лист2", combo.Value);

  Header->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(NativeOf(*Header)));
  EXPECT_TRUE(ReadObject(NativeOf(*Header)).State & STATE_SYSTEM_UNAVAILABLE);
  Dialog->Hide();
  CoUninitialize();
}

}  // namespace

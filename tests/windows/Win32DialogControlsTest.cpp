// The menu and the dialog box on the Win32 backend under Wine, fed the window messages the system
// would send: the menu's loop hands it every key wherever the focus is and closes it on a press
// outside; a text field is a real EDIT that types, selects, and leaves Return and Escape to its
// dialog, which runs modal over a disabled main window until a result hides it.
#include "platform/gui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Form.h"
#include "platform/gui/ModalForm.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/win32/Win32Edit.h"
#include "platform/gui/win32/Win32Peer.h"
#include "platform/gui/win32/Win32WidgetSet.h"
#include "tests/support/BoxRecorder.h"

namespace {

HWND WindowOf(const TControl& control) { return static_cast<TWin32Peer&>(control.Peer()).Window(); }

class Win32DialogControls : public testing::Test {
 protected:
  void SetUp() override {
    SetWidgetSet(&FWidgetSet);
    Main = std::make_unique<TForm>(nullptr);
    Main->SetClientSize(200, 100);
    Main->Show();
  }
  void TearDown() override {
    Main.reset();
    SetWidgetSet(nullptr);
  }

  // Runs `user` from the first timer tick inside the modal loop.
  static void OnFirstTick(HWND window, std::function<void()>& user) {
    SetPropW(window, L"TestUser", &user);
    SetTimer(window, 1, 10, [](HWND w, UINT, UINT_PTR id, DWORD) {
      KillTimer(w, id);
      (*static_cast<std::function<void()>*>(GetPropW(w, L"TestUser")))();
    });
  }

  std::unique_ptr<TForm> Main;

 private:
  TWin32WidgetSet FWidgetSet;
};

TEST_F(Win32DialogControls, TheMenuTakesEveryKeyAndAPressOutsideClosesIt) {
  auto* menu = new TPopupMenu(Main.get());
  std::vector<std::string> chosen;
  menu->AddItem("Первый", [&] { chosen.push_back("first"); });
  menu->AddItem("Второй", [&] { chosen.push_back("second"); });

  // Keys posted to the main window reach the open menu.
  const HWND main = WindowOf(*Main);
  for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageW(main, WM_KEYDOWN, key, 0);
  menu->Popup(Main->Peer().ClientToScreen({10, 10}));
  EXPECT_EQ(std::vector<std::string>{"second"}, chosen);
  EXPECT_FALSE(IsWindowVisible(WindowOf(*menu)));

  // A press far outside, in the menu's own coordinates while it holds the capture, closes it.
  std::function<void()> pressOutside = [&] {
    EXPECT_EQ(WindowOf(*menu), GetCapture());
    SendMessageW(WindowOf(*menu), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-40, -40));
  };
  OnFirstTick(main, pressOutside);
  menu->Popup(Main->Peer().ClientToScreen({10, 10}));
  EXPECT_EQ(std::vector<std::string>{"second"}, chosen);
  EXPECT_NE(WindowOf(*menu), GetCapture());
}

TEST_F(Win32DialogControls, TheFieldIsAnEditAndTheDialogRunsModalUntilReturnOrEscape) {
  TModalForm dialog(nullptr);
  dialog.SetClientSize(200, 80);
  auto* field = new TEdit(&dialog);
  auto* ok = new TBitBtn(&dialog);
  auto* cancel = new TBitBtn(&dialog);
  for (TControl* control : std::initializer_list<TControl*>{field, ok, cancel}) control->SetParent(&dialog);
  field->SetBounds(10, 10, 100, 23);
  ok->SetBounds(10, 40, 60, 25);
  cancel->SetBounds(80, 40, 60, 25);
  field->SetTabOrder(0);
  ok->SetTabOrder(1);
  ok->OnClick = [&] { dialog.SetModalResult(TModalResult::Ok); };
  cancel->OnClick = [&] { dialog.SetModalResult(TModalResult::Cancel); };
  dialog.SetDefaultButton(ok);
  dialog.SetCancelButton(cancel);
  dialog.OnShow = [&] {
    field->SetFocus();
    field->SelectAll();
  };
  field->SetText("1,5");
  const HWND edit = static_cast<TWin32EditPeer&>(field->Peer()).EditWindow();

  bool mainDisabled = false;
  std::function<void()> typeAndReturn = [&] {
    mainDisabled = !IsWindowEnabled(WindowOf(*Main));
    EXPECT_EQ(edit, GetFocus());
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(3u, end);
    for (wchar_t c : std::wstring(L"-0,5")) SendMessageW(edit, WM_CHAR, c, 0);
    PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
  };
  OnFirstTick(WindowOf(dialog), typeAndReturn);
  EXPECT_EQ(TModalResult::Ok, dialog.ShowModal());
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(IsWindowEnabled(WindowOf(*Main)));
  EXPECT_FALSE(IsWindowVisible(WindowOf(dialog)));
  EXPECT_EQ("-0,5", field->Text());

  std::function<void()> escape = [&] { PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0); };
  OnFirstTick(WindowOf(dialog), escape);
  EXPECT_EQ(TModalResult::Cancel, dialog.ShowModal());

  std::function<void()> close = [&] { PostMessageW(WindowOf(dialog), WM_CLOSE, 0, 0); };
  OnFirstTick(WindowOf(dialog), close);
  EXPECT_EQ(TModalResult::Cancel, dialog.ShowModal());
  // The main window stays: closing the dialog does not end the program.
  EXPECT_TRUE(IsWindowVisible(WindowOf(*Main)));
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

// A field taller than its line writes the line in its middle, as the drawn controls beside it
// write theirs, whatever its height; the room above and below is its own, a press there included.
TEST_F(Win32DialogControls, AFieldWritesItsLineInItsMiddle) {
  for (const int height : {23, 40}) {
    auto* field = new TEdit(Main.get());
    field->SetParent(Main.get());
    field->SetBounds(10, 10, 100, height);
    field->SetText("12");
    const HWND edit = static_cast<TWin32EditPeer&>(field->Peer()).EditWindow();
    RECT frame{};
    GetWindowRect(edit, &frame);
    const auto at = static_cast<DWORD>(SendMessageW(edit, EM_POSFROMCHAR, 0, 0));
    POINT line{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    ClientToScreen(edit, &line);
    const HDC dc = GetDC(edit);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    const int above = line.y - frame.top, below = frame.bottom - (line.y + metrics.tmHeight);
    EXPECT_LE(std::abs(above - below), 1) << height << " high: " << above << " above the line, " << below << " below";
    EXPECT_EQ(HTCLIENT, SendMessageW(edit, WM_NCHITTEST, 0, MAKELPARAM(frame.left + 20, frame.top + 3))) << height;
    delete field;
  }
}

// What a field's window sees as it goes, told by a procedure put in front of the peer's own.
struct TFieldEnd {
  HWND Control = nullptr;
  WNDPROC Peer = nullptr;
  bool ControlShownAtDestroy = false;
  std::wstring TextAtDestroy;
  bool Destroyed = false;
};
TFieldEnd fieldEnd;

LRESULT CALLBACK WatchFieldEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    fieldEnd.Destroyed = true;
    fieldEnd.ControlShownAtDestroy = IsWindowVisible(fieldEnd.Control);
    wchar_t text[16] = L"";
    CallWindowProcW(fieldEnd.Peer, window, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
    fieldEnd.TextAtDestroy = text;
  }
  return CallWindowProcW(fieldEnd.Peer, window, message, wParam, lParam);
}

// A field removed from a shown window goes first, while its control's window still stands and its
// peer still answers; then both are gone, and nothing failed on the way.
TEST_F(Win32DialogControls, AFieldGoesBeforeItsControlWhileItsPeerStillAnswers) {
  TBoxRecorder boxes;
  auto* field = new TEdit(Main.get());
  field->SetParent(Main.get());
  field->SetBounds(10, 10, 100, 23);
  field->SetText("12");
  field->SetFocus();
  const HWND edit = static_cast<TWin32EditPeer&>(field->Peer()).EditWindow();
  const HWND control = WindowOf(*field);
  ASSERT_TRUE(IsWindowVisible(control));
  fieldEnd = {control, nullptr, false, L"", false};
  fieldEnd.Peer = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchFieldEnd)));

  delete field;
  EXPECT_TRUE(fieldEnd.Destroyed);
  EXPECT_TRUE(fieldEnd.ControlShownAtDestroy) << "the control's window went first";
  EXPECT_EQ(L"12", fieldEnd.TextAtDestroy);
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_FALSE(IsWindow(control));
  EXPECT_TRUE(boxes.Boxes.empty());
}

}  // namespace

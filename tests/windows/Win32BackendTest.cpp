// The Win32 backend under Wine: input translation, and controls painted into captures without a
// window on screen (the reflection reads these pixels).
#include "platform/gui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/ModalForm.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RankListBox.h"
#include "platform/gui/RankListModel.h"
#include "platform/gui/Shape.h"
#include "platform/gui/Timer.h"
#include "platform/gui/win32/BackgroundWork.h"
#include "platform/gui/win32/RankListPeer.h"
#include "platform/gui/win32/Win32Convert.h"
#include "platform/gui/win32/Win32Dpi.h"
#include "platform/gui/win32/Win32Peer.h"
#include "platform/gui/win32/Win32WidgetSet.h"
#include "tests/support/BoxRecorder.h"

namespace {

// Bit 30 of a key message's lParam says the key was already down, which marks an auto-repeat.
const LPARAM Repeat = LPARAM(1) << 30;
// Bit 24 marks an extended key; it is what tells keypad Enter from the main Return in the first
// two cases.
const LPARAM Extended = LPARAM(1) << 24;
// Bit 31 is set on a key release.
const LPARAM Released = LPARAM(1) << 31;

TEST(Win32Input, KeyMessagesBecomeLayerKeys) {
  struct TCase {
    WPARAM VirtualKey;
    LPARAM Flags;
    std::wstring Typed;
    unsigned Shift;
    TKeyEvent Expected;
  };
  // The 'K' case types a Cyrillic letter: the typed text passes through while the key itself maps
  // to Other.
  const TCase cases[] = {
      {VK_RETURN, 0, L"\r", ssNone, {TKey::Return, "\r", ssNone, false}},
      {VK_RETURN, Extended, L"\r", ssNone, {TKey::Enter, "\r", ssNone, false}},
      {VK_DOWN, Repeat, L"", ssShift, {TKey::Down, "", ssShift, true}},
      {VK_PRIOR, 0, L"", ssNone, {TKey::PageUp, "", ssNone, false}},
      {VK_SPACE, Repeat, L" ", ssNone, {TKey::Space, " ", ssNone, true}},
      // A release always says the key was down before: it is no repeat, or Space would never click.
      {VK_SPACE, Repeat | Released, L"", ssNone, {TKey::Space, "", ssNone, false}},
      {'K', 0, L"К", ssShift, {TKey::Other, "К", ssShift, false}},
      {VK_TAB, 0, L"\t", ssShift | ssCtrl, {TKey::Tab, "\t", ssShift | ssCtrl, false}},
  };
  // The virtual key streamed after each expectation names the failing case.
  for (const TCase& c : cases) {
    const TKeyEvent event = KeyEventFromMessage(c.VirtualKey, c.Flags, c.Typed, c.Shift);
    EXPECT_EQ(event.Key, c.Expected.Key) << c.VirtualKey;
    EXPECT_EQ(event.Text, c.Expected.Text) << c.VirtualKey;
    EXPECT_EQ(event.Shift, c.Expected.Shift) << c.VirtualKey;
    EXPECT_EQ(event.AutoRepeat, c.Expected.AutoRepeat) << c.VirtualKey;
  }
}

TEST(Win32Input, MouseMessagesKeepSignedPointsButtonsAndKeys) {
  // MK_SHIFT in wParam turns into ssShift even though ssNone is passed; the last argument adds
  // modifiers that wParam cannot carry, as ssAlt does for the move below.
  const TMouseEvent press = MouseEventFromMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(12, 34), ssNone);
  EXPECT_EQ(press.Pos, (TPoint{12, 34}));
  EXPECT_EQ(press.Button, TMouseButton::Left);
  EXPECT_TRUE(press.LeftHeld);
  EXPECT_EQ(press.Shift, unsigned(ssShift));

  // A captured pointer left of and above the window.
  const TMouseEvent move = MouseEventFromMessage(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(-5, -7), ssAlt);
  // MAKELPARAM stores -5 as 0xFFFB in the low word, so the position must be read as signed to come
  // out as -5 rather than 65531.
  EXPECT_EQ(move.Pos, (TPoint{-5, -7}));
  // A move names no button even while MK_LBUTTON is held.
  EXPECT_EQ(move.Button, TMouseButton::None);
  EXPECT_EQ(move.Shift, unsigned(ssCtrl | ssAlt));

  // With wParam 0 on the release, LeftHeld is false while Button still names Left.
  const TMouseEvent release = MouseEventFromMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 2), ssNone);
  EXPECT_EQ(release.Button, TMouseButton::Left);
  EXPECT_FALSE(release.LeftHeld);
}

class Win32Capture : public ::testing::Test {
 protected:
  // The fixture's widget set is installed before each test and cleared after it; the field is
  // constructed before SetUp runs.
  void SetUp() override { SetWidgetSet(&FWidgetSet); }
  void TearDown() override { SetWidgetSet(nullptr); }

  static TColor PixelAt(const TPixelView& view, int x, int y) {
    // Row y starts at y × Stride and pixel x at x × BytesPerPixel within it; the bytes are blue,
    // green, red, so 160, 80, 0 read as RGB(0, 80, 160).
    const std::uint8_t* p = view.Bits + y * view.Stride + x * view.BytesPerPixel;
    return RGB(p[2], p[1], p[0]);
  }

  TWin32WidgetSet FWidgetSet;
};

// The panel is 60×40. The yellow back shape covers 10 to 30 both ways; the red front shape covers
// x from 20 to 120 and y from 5 to 15, and is clipped at the panel's edge at 60.
TEST_F(Win32Capture, PanelWithChildrenInStackingOrderAndClipped) {
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 60, 40);
  panel.SetColor(RGB(0, 80, 160));
  auto* back = new TShape(&panel);
  back->SetParent(&panel);
  back->SetBounds(10, 10, 20, 20);
  back->SetBrushColor(RGB(252, 237, 34));
  auto* front = new TShape(&panel);
  front->SetParent(&panel);
  front->SetBounds(20, 5, 100, 10);  // reaches past the panel's right edge
  front->SetBrushColor(RGB(255, 0, 0));

  const TPixelView view = panel.Peer().Capture(Rect(0, 0, 60, 40));
  // Point (2,2) lies in the panel alone.
  EXPECT_EQ(PixelAt(view, 2, 2), RGB(0, 80, 160));
  // Point (12,25) lies in the back shape alone.
  EXPECT_EQ(PixelAt(view, 12, 25), RGB(252, 237, 34));
  // Point (25,12) lies in both shapes.
  EXPECT_EQ(PixelAt(view, 25, 12), RGB(255, 0, 0)) << "the later sibling is on top";
  // Column 59 is the panel's last, which the clipped front shape still reaches.
  EXPECT_EQ(PixelAt(view, 59, 5), RGB(255, 0, 0));
  // At y 20 the point is below the front shape's bottom at 15.
  EXPECT_EQ(PixelAt(view, 25, 20), RGB(252, 237, 34));

  // An area further down: the same pixels, shifted.
  const TPixelView lower = panel.Peer().Capture(Rect(0, 20, 60, 40));
  // With the area starting at y 20, this is panel point (12,25).
  EXPECT_EQ(PixelAt(lower, 12, 5), RGB(252, 237, 34));
  // Panel point (40,25) lies right of the back shape, which ends at 30.
  EXPECT_EQ(PixelAt(lower, 40, 5), RGB(0, 80, 160));
}

TEST_F(Win32Capture, UnchangedUntilSomethingInsideChanges) {
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 30, 30);
  auto* shape = new TShape(&panel);
  shape->SetParent(&panel);
  shape->SetBounds(0, 0, 10, 10);
  const TRect area = Rect(0, 0, 30, 30);
  // Unchanged answers for one area: whether its pixels would match that area's last capture.
  EXPECT_FALSE(panel.Peer().Unchanged(area)) << "never captured";
  panel.Peer().Capture(area);
  EXPECT_TRUE(panel.Peer().Unchanged(area));
  // Only the area already captured counts as unchanged; a different rectangle does not.
  EXPECT_FALSE(panel.Peer().Unchanged(Rect(0, 10, 30, 30))) << "another area";

  shape->SetBrushColor(RGB(1, 2, 3));
  EXPECT_FALSE(panel.Peer().Unchanged(area));
  EXPECT_EQ(PixelAt(panel.Peer().Capture(area), 5, 5), RGB(1, 2, 3));
  // The area is captured again after each change, so moving, recolouring and hiding are each
  // checked on their own.
  shape->SetBounds(5, 5, 10, 10);
  EXPECT_FALSE(panel.Peer().Unchanged(area));
  panel.Peer().Capture(area);
  shape->Hide();
  EXPECT_FALSE(panel.Peer().Unchanged(area));
  // The shape now spans 5 to 15, so (8,8) lies inside it; once it is hidden that pixel no longer
  // shows its colour.
  EXPECT_NE(PixelAt(panel.Peer().Capture(area), 8, 8), RGB(1, 2, 3));
}

TEST_F(Win32Capture, LabelIsAsWideAsTheInkOfItsText) {
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 300, 20);
  panel.SetColor(RGB(0, 0, 0));
  auto* label = new TLabel(&panel);
  label->SetParent(&panel);
  // The width starts at zero, so any width the label has afterwards comes from FitWidth.
  label->SetBounds(0, 0, 0, 13);
  label->SetFont(TFont{"MS Sans Serif", -11, false, false, RGB(255, 255, 255)});
  label->SetCaption("Руководство по использованию:");
  label->FitWidth();
  ASSERT_GT(label->Width(), 100);
  // Widened, the label would show no more: nothing was cut off.
  const TPixelView fitted = panel.Peer().Capture(Rect(0, 0, 300, 20));
  // Only the label's 13 rows are recorded.
  std::vector<TColor> before;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 300; ++x) before.push_back(PixelAt(fitted, x, y));
  // The label is widened by 20 pixels; a changed pixel would mean the fitted width had cut off
  // ink.
  label->SetBounds(0, 0, label->Width() + 20, 13);
  const TPixelView wide = panel.Peer().Capture(Rect(0, 0, 300, 20));
  for (int y = 0, i = 0; y < 13; ++y)
    for (int x = 0; x < 300; ++x, ++i) ASSERT_EQ(PixelAt(wide, x, y), before[i]) << x << "," << y;
}

TEST_F(Win32Capture, ListShowsFrameSelectionAndScrollBar) {
  TRankListBox list(nullptr);
  list.SetBounds(0, 0, 200, 100);
  // Twenty entries are more than 100 pixels of height can show, so a scroll bar appears.
  for (int i = 0; i < 20; ++i) list.AddItem("Entry " + std::to_string(i));
  auto& peer = static_cast<TRankListPeer&>(list.Peer());
  const TRect area = Rect(0, 0, 200, 100);

  TPixelView view = list.Peer().Capture(area);
  // Column 0 is the list's frame.
  EXPECT_EQ(PixelAt(view, 0, 50), RGB(160, 160, 160)) << "idle frame";
  const TRect bar = peer.ScrollBarRect();
  ASSERT_FALSE(bar.IsEmpty());
  EXPECT_EQ(bar.Right, 199);
  // bar.Left - 3 lies in the item area just left of the bar; the same column is used below to read
  // a row's selection colour.
  EXPECT_EQ(PixelAt(view, bar.Left - 3, 10), RGB(255, 255, 255));

  list.Model().KeyDown({TKey::Down, "", ssNone, false});
  EXPECT_FALSE(list.Peer().Unchanged(area));
  view = list.Peer().Capture(area);
  // Down with nothing selected selects row 0. Its middle is at y = 1 + ItemHeight / 2, the 1 being
  // the frame's top row.
  EXPECT_EQ(PixelAt(view, bar.Left - 3, 1 + TRankListPeer::ItemHeight / 2), RGB(0, 120, 215));

  // The last entry scrolled into view: the thumb at the track's end, the entry on the last
  // whole row.
  list.Model().KeyDown({TKey::End, "", ssNone, false});
  // The 98 pixels inside a one-pixel frame at the top and bottom hold 98 / ItemHeight whole rows;
  // were ItemHeight 16, that is 6 rows and a top row of 14, so rows 14 to 19 show.
  EXPECT_EQ(peer.TopRow(), 20 - (98 / TRankListPeer::ItemHeight));
  EXPECT_EQ(peer.ThumbRect().Bottom, peer.DownArrowRect().Top);
  view = list.Peer().Capture(area);
  // Row 19's middle counted from the top row: with top row 14 and ItemHeight 16 that is 1 + 5 × 16
  // + 8 = 89.
  const int lastRowMiddle = 1 + (19 - peer.TopRow()) * TRankListPeer::ItemHeight + TRankListPeer::ItemHeight / 2;
  EXPECT_EQ(PixelAt(view, bar.Left - 3, lastRowMiddle), RGB(0, 120, 215));
  EXPECT_EQ(list.Model().SelectedRow(), 19);
}

// Raw window messages go to the list's window here, not to the model, so the window procedure's
// routing is what gets tested.
TEST_F(Win32Capture, ListWindowTakesScrollBarWheelAndKeyMessages) {
  TRankListBox list(nullptr);
  list.SetBounds(0, 0, 200, 100);
  for (int i = 0; i < 20; ++i) list.AddItem("Entry " + std::to_string(i));
  auto& peer = static_cast<TRankListPeer&>(list.Peer());
  const HWND window = peer.Window();
  // Gives the middle of a rectangle as a message's point.
  const auto at = [](const TRect& r) { return MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); };
  const auto press = [&](LPARAM point) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(window, WM_LBUTTONUP, 0, point);
  };

  // A click on the down arrow scrolls one row, and a click on the up arrow scrolls back.
  press(at(peer.DownArrowRect()));
  EXPECT_EQ(peer.TopRow(), 1);
  press(at(peer.UpArrowRect()));
  EXPECT_EQ(peer.TopRow(), 0);
  const TRect thumb = peer.ThumbRect();
  // Two pixels below the thumb is the track, where a click scrolls a page, the 98 / ItemHeight
  // whole rows.
  press(MAKELPARAM((thumb.Left + thumb.Right) / 2, thumb.Bottom + 2));
  EXPECT_EQ(peer.TopRow(), 98 / TRankListPeer::ItemHeight) << "a page down";
  // One wheel notch up, WHEEL_DELTA, is expected to scroll three rows back.
  SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(peer.TopRow(), 98 / TRankListPeer::ItemHeight - 3);
  EXPECT_EQ(list.ItemIndex(), -1) << "scrolling selects nothing";

  // A click on a row goes to the model; so do the keys.
  press(MAKELPARAM(20, 1 + TRankListPeer::ItemHeight + 5));
  EXPECT_EQ(list.ItemIndex(), peer.TopRow() + 1);
  const int clicked = list.ItemIndex();
  SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(list.ItemIndex(), clicked + 1);
  // Home selects row 0 and also scrolls the list back to the top.
  SendMessageW(window, WM_KEYDOWN, VK_HOME, 0);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(peer.TopRow(), 0);
}

TEST_F(Win32Capture, TabCyclesThroughFocusableControlsAndHiddenOnesPassTheFocusOn) {
  TForm form(nullptr);
  form.SetClientSize(300, 200);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 300, 100);
  auto* list = new TRankListBox(&form);
  list->SetParent(panel);
  list->SetBounds(0, 0, 100, 80);
  list->SetTabOrder(1);
  auto* first = new TBitBtn(&form);
  first->SetParent(panel);
  first->SetBounds(150, 0, 50, 20);
  first->SetTabOrder(0);
  // With no tab order set, this button is still expected in the cycle, after the list.
  auto* outside = new TBitBtn(&form);  // in no tab order, yet focusable
  outside->SetParent(&form);
  outside->SetBounds(0, 150, 50, 20);
  form.Show();
  const HWND formWindow = static_cast<TWin32Peer&>(form.Peer()).Window();
  // Focus is given to the form's own window and is expected to pass on to the stop with tab order
  // 0, even though the list was created first.
  SetForegroundWindow(formWindow);
  SetFocus(formWindow);
  EXPECT_TRUE(first->Focused()) << "the window's focus starts at its first stop";

  // Tab goes to whichever window holds the focus, as a key press would.
  const auto tab = [] { SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0); };
  tab();
  EXPECT_TRUE(list->Focused());
  tab();
  EXPECT_TRUE(outside->Focused());
  // The cycle wraps from the last stop back to the first.
  tab();
  EXPECT_TRUE(first->Focused());

  list->SetFocus();
  // Disabling the panel that holds the focus is expected to move it to the one focusable control
  // outside the panel.
  panel->SetEnabled(false);
  EXPECT_TRUE(outside->Focused()) << "a disabled panel keeps no focus inside";
  panel->SetEnabled(true);
  list->SetFocus();
  panel->Hide();
  EXPECT_TRUE(outside->Focused()) << "a hidden panel keeps no focus inside";
  form.Hide();
}

// A control shown as a popup: a window of its own at screen coordinates that never activates.
class TPopupControl : public TControl {
 public:
  // A popup that accepts no mouse; the last test checks that the pointer passes through it to the
  // window below.
  explicit TPopupControl(TComponent* owner) : TControl(owner, TPeerStyle{.Popup = true, .AcceptsMouse = false}) {}
  std::string ClassName() const override { return "TPopupControl"; }
};

TEST_F(Win32Capture, PopupSitsAtScreenCoordinatesWithoutTakingActivation) {
  TPopupControl popup(nullptr);
  // Having no parent, the popup takes these bounds as screen coordinates.
  popup.SetBounds(300, 200, 40, 30);
  // The shared layer does not show parentless popups yet; the peer is told directly.
  popup.Peer().SetVisible(true);
  const HWND window = static_cast<TWin32Peer&>(popup.Peer()).Window();
  ASSERT_TRUE(window);
  RECT placed;
  GetWindowRect(window, &placed);
  // Bounds takes left, top, width and height.
  EXPECT_EQ(FromWinRect(placed), Bounds(300, 200, 40, 30));
  EXPECT_TRUE(IsWindowVisible(window));
  // The popup is visible but not active, as WS_EX_NOACTIVATE asks.
  EXPECT_NE(GetActiveWindow(), window);
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  // The client point (5,6) plus the popup's origin (300,200) gives (305,206).
  EXPECT_EQ(popup.Peer().ClientToScreen({5, 6}), (TPoint{305, 206}));
  // A popup reports nothing: closing it from outside leaves it to the layer.
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindowVisible(window));
}

// Window reports that fail on their own, without the form's guard around them.
struct TThrowingWindowEvents : TWindowEvents {
  void WindowClosed() override { throw std::runtime_error("close failed"); }
  void WindowActivated(bool) override { throw std::runtime_error("activation failed"); }
  void WindowInput() override { throw std::runtime_error("input failed"); }
};

TEST_F(Win32Capture, AFailingWindowProcedureShowsTheStopBoxAndTheProgramGoesOn) {
  TBoxRecorder recorder;
  TForm form(nullptr);
  form.SetClientSize(100, 80);
  TThrowingWindowEvents failing;
  // The failing reports take the form's place on its peer; the form itself is put back at the end.
  form.Peer().SetWindowEvents(&failing);
  const HWND window = static_cast<TWin32Peer&>(form.Peer()).Window();
  // WM_CLOSE reaches WindowClosed and WM_ACTIVATE reaches WindowActivated. Each throw must be
  // caught in the window procedure and shown as a stop box, its text ending in a period.
  SendMessageW(window, WM_CLOSE, 0, 0);
  SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
  ASSERT_EQ(2u, recorder.Boxes.size());
  EXPECT_EQ(TBoxRequest::TIcon::Stop, recorder.Boxes[0].Icon);
  EXPECT_EQ("close failed.", recorder.Boxes[0].Text);
  EXPECT_EQ("activation failed.", recorder.Boxes[1].Text);
  EXPECT_TRUE(IsWindow(window));
  // The event loop goes on: a timer still ticks through it.
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(10);
  timer.SetEnabled(true);
  const DWORD start = GetTickCount();
  MSG message;
  // Messages are pumped for up to 60 seconds until the first tick; Sleep(1) keeps an empty queue
  // from spinning.
  while (ticks == 0 && GetTickCount() - start < 60000)
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      Sleep(1);
    }
  EXPECT_GT(ticks, 0);
  form.Peer().SetWindowEvents(&form);
}

// Background work runs on a thread of its own while the event loop goes on; its outcome, or its
// failure as the stop box, comes back through the loop, and the busy cursor's state ends with it.
TEST_F(Win32Capture, BackgroundWorkRunsOffTheWindowThreadAndComesBackThroughTheLoop) {
  // The same run is made twice: once the work succeeds, once it throws.
  for (const bool fails : {false, true}) {
    TBoxRecorder recorder;
    const DWORD windowThread = GetCurrentThreadId();
    std::atomic<DWORD> workThread{0};
    std::atomic<bool> release{false};
    DWORD doneThread = 0;
    // The work waits on release, so BackgroundWorkRunning is checked while the work thread is
    // surely still busy.
    ASSERT_TRUE(Application().RunInBackground(
        [&] {
          workThread = GetCurrentThreadId();
          while (!release) Sleep(1);
          if (fails) throw std::runtime_error("Файл шаблона не найден");
        },
        [&] { doneThread = GetCurrentThreadId(); }));
    EXPECT_TRUE(BackgroundWorkRunning()) << fails;
    release = true;
    const DWORD start = GetTickCount();
    MSG message;
    // The done callback and the failure box come back through these messages; the loop ends once
    // BackgroundBusy turns false, or after 20 seconds.
    while (Application().BackgroundBusy() && GetTickCount() - start < 20000)
      if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
      else
        Sleep(1);
    EXPECT_FALSE(Application().BackgroundBusy()) << fails;
    EXPECT_FALSE(BackgroundWorkRunning()) << fails;
    EXPECT_NE(windowThread, workThread.load()) << fails;
    if (fails) {
      // After a failure the done callback never runs; only the box reports it.
      EXPECT_EQ(0u, doneThread);
      ASSERT_EQ(1u, recorder.Boxes.size());
      EXPECT_EQ("Файл шаблона не найден.", recorder.Boxes[0].Text);
    } else {
      // The done callback ran on the window thread, so it came back through the loop.
      EXPECT_EQ(windowThread, doneThread);
      EXPECT_TRUE(recorder.Boxes.empty());
    }
  }
}

// Closing a window closes the dialog it owns (cancelled) and, with nothing left shown, ends the
// program's loop, so that no dialog keeps a program without its window running.
TEST_F(Win32Capture, ClosingAWindowClosesItsDialogAndEndsTheProgram) {
  TForm form(nullptr);
  form.SetClientSize(200, 100);
  form.Show();
  const HWND window = static_cast<TWin32Peer&>(form.Peer()).Window();
  // The form is made active before the dialog is created; the assertion then checks that the
  // dialog's owner is the form.
  SetActiveWindow(window);
  TModalForm dialog(nullptr);
  dialog.SetClientSize(120, 60);
  const HWND dialogWindow = static_cast<TWin32Peer&>(dialog.Peer()).Window();
  ASSERT_EQ(window, GetWindow(dialogWindow, GW_OWNER));
  // The close is posted, so it waits in the queue until the modal loop in ShowModal takes it;
  // sent, it would be handled before the dialog shows.
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(TModalResult::Cancel, dialog.ShowModal());
  EXPECT_FALSE(IsWindowVisible(dialogWindow));
  EXPECT_FALSE(IsWindowVisible(window));
  MSG quit;
  // The program's loop ends through WM_QUIT; PM_REMOVE takes the message off the queue.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the program's loop goes on";
}

// Moved to a screen of another density: the window goes where Windows suggests, at the size that
// holds its client area at that density, and its child windows and what it draws grow with it.
TEST_F(Win32Capture, AWindowMovedToADenserScreenGrowsWithItsChildrenAndDrawing) {
  TForm form(nullptr);
  form.SetClientSize(200, 100);
  form.SetColor(RGB(0, 80, 160));
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetBounds(20, 10, 60, 30);
  auto* shape = new TShape(&form);
  shape->SetParent(&form);
  shape->SetBounds(100, 50, 20, 20);
  shape->SetBrushColor(RGB(252, 237, 34));
  form.Show();
  const HWND window = static_cast<TWin32Peer&>(form.Peer()).Window();
  // The test needs the window to start at 96 dpi.
  ASSERT_EQ(WindowScale(window).Dpi, TDpiScale::Standard) << "the prefix is not at 96 dpi";

  RECT suggested{40, 30, 40 + 320, 30 + 200};
  // 144 dpi is 1.5 times 96, so the 200×100 client area becomes 300×150 device pixels.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

  RECT placed;
  GetWindowRect(window, &placed);
  // The window takes the suggested position but the frame size that holds a 300×150 client area,
  // not the suggested 320×200.
  const RECT frame = FrameForClient(300, 150, window, TDpiScale{144});
  EXPECT_EQ(placed.left, 40);
  EXPECT_EQ(placed.top, 30);
  EXPECT_EQ(placed.right - placed.left, frame.right - frame.left);
  EXPECT_EQ(placed.bottom - placed.top, frame.bottom - frame.top);
  EXPECT_EQ(form.ClientWidth(), 200) << "the layout stays in logical pixels";

  RECT buttonArea;
  GetWindowRect(static_cast<TWin32Peer&>(button->Peer()).Window(), &buttonArea);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&buttonArea), 2);
  // The button's (20,10,60,30) times 1.5 is (30,15,90,45).
  EXPECT_EQ(FromWinRect(buttonArea), Bounds(30, 15, 90, 45));

  // The shape covers device pixels 150 to 180 now; before, it ended at 120.
  const TPixelView view = form.Peer().Capture(Rect(0, 0, 300, 150));
  // The shape spans 100 to 120 in x and 50 to 70 in y, now 150 to 180 and 75 to 105 in device
  // pixels: (155,80) and (178,103) lie inside, x 145 and x 182 outside.
  EXPECT_EQ(PixelAt(view, 155, 80), RGB(252, 237, 34));
  EXPECT_EQ(PixelAt(view, 178, 103), RGB(252, 237, 34));
  EXPECT_EQ(PixelAt(view, 145, 80), RGB(0, 80, 160));
  EXPECT_EQ(PixelAt(view, 182, 80), RGB(0, 80, 160));
}

}  // namespace

// The preview lets the pointer through to the window below it, and asks whether the pointer is
// over the list where it shows.
TEST_F(Win32Capture, PointerPassesThroughThePopupAndIsInsideOnlyWhereTheControlShows) {
  TForm form(nullptr);
  form.SetClientSize(200, 100);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  // The button covers the whole client area, so any point in it belongs to the button.
  button->SetBounds(0, 0, 200, 100);
  form.Show();
  const TPoint corner = button->Peer().ClientToScreen({0, 0});
  TPopupControl popup(nullptr);
  // The popup sits at (50,20) inside the button's area on screen.
  popup.SetBounds(corner.X + 50, corner.Y + 20, 40, 30);
  popup.Peer().SetVisible(true);
  const POINT underPopup{corner.X + 60, corner.Y + 30};
  // The point under the popup finds the button's window, so the popup takes no hit.
  EXPECT_EQ(WindowFromPoint(underPopup), static_cast<TWin32Peer&>(button->Peer()).Window());

  const auto pointerAt = [&](int x, int y) {
    SetCursorPos(x, y);
    return button->PointerInside();
  };
  EXPECT_TRUE(pointerAt(underPopup.x, underPopup.y));
  // (199,99) is the button's last pixel; x 200 is just past its right edge.
  EXPECT_TRUE(pointerAt(corner.X + 199, corner.Y + 99));
  EXPECT_FALSE(pointerAt(corner.X + 200, corner.Y + 50));
  pointerAt(underPopup.x, underPopup.y);
  // The pointer is back over the same spot, but a minimised window counts as not showing there.
  ShowWindow(static_cast<TWin32Peer&>(form.Peer()).Window(), SW_MINIMIZE);
  EXPECT_FALSE(button->PointerInside()) << "minimised";
}

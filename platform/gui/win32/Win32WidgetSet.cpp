/*
 * Supplies the component layer's services on Win32. It picks a peer class from a control's style
 * flags, makes timer and list peers, reads the program's path, turns pictures into icons, and runs
 * the modal and main message loops. RunModal disables the thread's other visible windows around a
 * dialog's loop and afterwards re-enables exactly those windows, while a menu runs its own capture
 * loop instead. The program icon is owned in FIcon and is replaced each time a new one is set.
 */
#include "Win32WidgetSet.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "BackgroundWork.h"
#include "MessageDialog.h"
#include "MessageLoop.h"
#include "RankListPeer.h"
#include "TextInk.h"
#include "Win32CheckBox.h"
#include "Win32ComboBox.h"
#include "Win32Convert.h"
#include "Win32Edit.h"
#include "Win32FileDialog.h"
#include "Win32Memo.h"
#include "Win32Error.h"
#include "Win32Dpi.h"
#include "Win32Peer.h"
#include "Win32PopupMenu.h"
#include "Win32TimerPeer.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"

TWin32WidgetSet::TWin32WidgetSet() { EnablePerMonitorDpiAwareness(); }

TWin32WidgetSet::~TWin32WidgetSet() {
  if (FIcon) DestroyIcon(FIcon);
}

// The flags are checked in this order, so Menu wins over every other flag. A multi-line text entry
// becomes a memo and a single-line one an edit, and a style with none of these flags gets the
// plain TWin32Peer.
std::unique_ptr<TControlPeer> TWin32WidgetSet::CreatePeer(TControl& control, const TPeerStyle& style) {
  if (style.Menu) return std::make_unique<TWin32MenuPeer>(control, style);
  if (style.TextEntry && style.MultiLine) return std::make_unique<TWin32MemoPeer>(control, style);
  if (style.TextEntry) return std::make_unique<TWin32EditPeer>(control, style);
  if (style.CheckBox) return std::make_unique<TWin32CheckBoxPeer>(control, style);
  if (style.ComboBox) return std::make_unique<TWin32ComboBoxPeer>(control, style);
  return std::make_unique<TWin32Peer>(&control, style);
}

std::optional<std::string> TWin32WidgetSet::ChooseFileToOpen(TControl& owner, const TOpenFileRequest& request) {
  // The window the control is shown in; the dialog disables it while it runs.
  const TControl* shown = &owner;
  while (!static_cast<TWin32Peer&>(shown->Peer()).Window() && shown->Parent()) shown = shown->Parent();
  // Windowless controls are walked up to the first ancestor that has a window, and if none has one
  // the dialog gets no owner. GA_ROOT then takes the top-level window even when the window found
  // is a child.
  const HWND window = static_cast<TWin32Peer&>(shown->Peer()).Window();
  return ::ChooseFileToOpen(window ? GetAncestor(window, GA_ROOT) : nullptr, request);
}

std::unique_ptr<TControlPeer> TWin32WidgetSet::CreateListPeer() { return std::make_unique<TRankListPeer>(); }

std::unique_ptr<TTimerPeer> TWin32WidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<TWin32TimerPeer>(timer);
}

std::string TWin32WidgetSet::ProgramPath() const {
  std::wstring path(MAX_PATH, L'\0');
  // GetModuleFileNameW returns the buffer's size when the path is cut off, so a length below the
  // size means the whole path fit. Otherwise the buffer doubles, for example from 260 to 520, and
  // the call repeats. A failure returns 0, which ends the loop with an empty path.
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

HICON TWin32WidgetSet::IconFromPicture(const TPicture& picture) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = picture.Width;
  // A negative height makes the bitmap top-down, so the picture's first row becomes the icon's top
  // row.
  header.bV5Height = -picture.Height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  // Thirty-two bits with these masks lay each pixel out in memory as the bytes B, G, R, A, with
  // alpha in the high byte.
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  const HBITMAP colour = Checked(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                                  &bits, nullptr, 0),
                                 "CreateDIBSection");
  // Copies Pixels.size() bytes into a section of Width×Height×4 bytes, so the picture must hold
  // exactly that many bytes.
  std::memcpy(bits, picture.Pixels.data(), picture.Pixels.size());
  // The alpha channel decides; the mask is only required to be there.
  const HBITMAP mask = CreateBitmap(picture.Width, picture.Height, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  const HICON icon = mask ? CreateIconIndirect(&info) : nullptr;
  // The error is read before DeleteObject can overwrite it.
  const DWORD error = GetLastError();
  if (mask) DeleteObject(mask);
  DeleteObject(colour);
  // Both bitmaps are freed before the throw. CreateIconIndirect copies them, so they are freed on
  // success too.
  if (!icon) throw EWin32Error(mask ? "CreateIconIndirect" : "CreateBitmap", error);
  return icon;
}

void TWin32WidgetSet::SetProgramIcon(const TPicture& icon) {
  const HICON made = IconFromPicture(icon);
  // The new icon is made and applied before the old one is destroyed, so no window is left
  // pointing at a freed icon. If making the icon throws, FIcon keeps the old one.
  TWin32Peer::SetTopLevelIcon(made);
  if (FIcon) DestroyIcon(FIcon);
  FIcon = made;
}

TRect TWin32WidgetSet::DesktopRect() const {
  // The virtual screen spans every monitor, and its left and top are negative when a monitor sits
  // left of or above the primary one.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return LogicalScreenArea(
      {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)});
}

int TWin32WidgetSet::TextWidth(const TFont& font, const std::string& text) const {
  // Measured at 96 dots per inch, so the layout is one at every density; the canvas keeps a line
  // drawn at the screen's inside the room it was given (FittedFont).
  return TextInkWidth(font, Wide(text), TDpiScale{});
}

int TWin32WidgetSet::HintDelay() const {
  // The 400 stands when the call writes nothing.
  UINT delay = 400;
  SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &delay, 0);
  return static_cast<int>(delay);
}

void TWin32WidgetSet::Beep() { MessageBeep(MB_OK); }

void TWin32WidgetSet::ErrorBox(const std::string& title, const std::string& text) {
  // Nothing is left to report through when the box itself cannot be shown but the error stream.
  if (!MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(title).c_str(), MB_ICONSTOP | MB_OK))
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void TWin32WidgetSet::MessageDlg(const std::string& title, const std::string& text) {
  ShowMessageDialog(GetActiveWindow(), title, text);
}

namespace {

// The thread's other enabled windows, disabled while a dialog runs.
BOOL CALLBACK DisableOthers(HWND window, LPARAM context) {
  // The context is RunModal's pair: the modal window to spare, and the list that records each
  // window disabled here.
  auto& run = *reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(context);
  if (window != run.first && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    run.second.push_back(window);
  }
  // Returning TRUE keeps the enumeration going over all the thread's top-level windows.
  return TRUE;
}

}  // namespace

void TWin32WidgetSet::RunModal(TControl& window) {
  auto& peer = static_cast<TWin32Peer&>(window.Peer());
  const HWND handle = peer.Window();
  // A missing or hidden window returns at once, before anything is disabled.
  if (!handle || !IsWindowVisible(handle)) return;
  if (auto* menu = dynamic_cast<TWin32MenuPeer*>(&peer)) {
    menu->RunLoop();
    return;
  }
  std::pair<HWND, std::vector<HWND>> run{handle, {}};
  // Only windows that are visible and enabled are recorded, so windows that were disabled before
  // the dialog stay disabled afterwards.
  EnumThreadWindows(GetCurrentThreadId(), DisableOthers, reinterpret_cast<LPARAM>(&run));
  SetActiveWindow(handle);
  // The system announces only dialogs of its own class; screen readers learn of this one the same way.
  NotifyWinEvent(EVENT_SYSTEM_DIALOGSTART, handle, OBJID_CLIENT, CHILDID_SELF);
  RunMessageLoop(handle);
  NotifyWinEvent(EVENT_SYSTEM_DIALOGEND, handle, OBJID_CLIENT, CHILDID_SELF);
  // The windows are re-enabled before the owner is activated, so an owner that was among them is
  // enabled again by the time it takes activation.
  for (HWND disabled : run.second) EnableWindow(disabled, TRUE);
  if (const HWND owner = GetWindow(handle, GW_OWNER)) SetActiveWindow(owner);
}

int TWin32WidgetSet::Run() {
  // A loop that ends without a value gives exit code 0, and background work is ended before the
  // code is returned.
  const int result = RunMessageLoop().value_or(0);
  EndBackgroundWork();
  return result;
}

void TWin32WidgetSet::RunInBackground(std::function<void()> work, std::function<void()> done) {
  // Automation calls into Word can take seconds; the window must not freeze meanwhile.
  StartBackgroundWork(std::move(work), std::move(done));
}

// The display argument is not looked at, and the answer is always true.
bool PlatformDisplayUsable(const char*) { return true; }

// The command-line arguments are not used.
std::unique_ptr<TWidgetSet> CreatePlatformWidgetSet(int&, char**) { return std::make_unique<TWin32WidgetSet>(); }

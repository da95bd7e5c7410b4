// What a toolkit backend gives the shared component layer: a native counterpart (peer) for each
// control and timer, modal boxes, the event loop and a few facts about the screen and the program.
// Everything above this interface is plain C++; each backend folder (qt/, win32/) implements it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Accessible.h"
#include "Font.h"
#include "OpenFileRequest.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Surface.h"

class TControl;
class TRankListModel;
class TTimer;

enum class TCursor { Default, HandPoint, Drag };

// What a window of its own tells the layer about itself; the form implements it. A backend
// delivers these inside the application's guard. A window without one (a hint) reports nothing,
// and closing it from outside does nothing: its showing belongs to the layer.
class TWindowEvents {
 public:
  // The user, the system or Close() closed the window.
  virtual void WindowClosed() = 0;
  // The window became the active one, or stopped being it.
  virtual void WindowActivated(bool active) = 0;
  // A mouse button, a key or the wheel was pressed or turned in the window, whichever of its
  // controls receives it; reported before that control handles it.
  virtual void WindowInput() = 0;

 protected:
  ~TWindowEvents() = default;
};

// How a control's native counterpart behaves.
struct TPeerStyle {
  bool TopLevel = false;       // a window of its own (the form)
  // A borderless window of its own that never takes activation or focus (a hint beside the
  // pointer); its bounds are in screen coordinates. With AcceptsMouse false, presses and the
  // pointer pass through it to the program's windows below.
  bool Popup = false;
  bool AcceptsMouse = true;    // false: mouse events go to whatever lies below
  bool Focusable = false;      // takes the keyboard focus by click and Tab
  // With TopLevel: a dialog box (no minimise button, over the active window), modal while it
  // runs in RunModal.
  bool Dialog = false;
  // With Popup: a menu. While it runs in RunModal it takes every key, and every press, also one
  // outside it (in its own coordinates), so that it can close.
  bool Menu = false;
  // A native one-line text field: the peer keeps the text, the caret and the selection, and
  // passes on Return, Enter, Escape and Tab.
  bool TextEntry = false;
  // With TextEntry: a field of several lines. Return makes a new line; Ctrl with Return or Enter,
  // Escape and Tab are passed on.
  bool MultiLine = false;
  // A native check box with its caption; Space toggles it, Return, Enter, Escape and Tab are
  // passed on.
  bool CheckBox = false;
  // A native drop-down list to choose one of its entries; Return, Enter and Escape are passed on
  // while the list is closed, Tab always.
  bool ComboBox = false;
  TCursor Cursor = TCursor::Default;
};

// The native side of one control. Bounds are in the parent's client coordinates; the shared
// control keeps the state and tells its peer every change.
class TControlPeer {
 public:
  virtual ~TControlPeer() = default;

  virtual void SetParent(TControlPeer* parent) = 0;
  virtual void SetBounds(const TRect& bounds) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void BringToFront() = 0;
  virtual void SendToBack() = 0;
  virtual void Invalidate() = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
  // The focus moves through `chain` in this order: every child of this control, the chained ones
  // first; those that cannot take the focus are passed over.
  virtual void SetTabOrder(const std::vector<TControlPeer*>& chain) = 0;
  // A point of the control's client area in screen coordinates.
  virtual TPoint ClientToScreen(TPoint point) const = 0;
  // Whether the pointer is over the control now, where it shows on screen: not minimised, not
  // under another window (popups that let input through do not count).
  virtual bool PointerInside() const = 0;

  // Where `area` of the client area lies in the screen's pixels, which are denser than the
  // layer's logical ones on a screen of more than 96 dots per inch.
  virtual TRect DeviceArea(const TRect& area) const { return area; }
  // True when `area` was captured last and nothing inside the control changed since.
  virtual bool Unchanged(const TRect& area) const = 0;
  // What the control and its children show in `area` (inside the client area, in the screen's
  // pixels: see DeviceArea), valid until the next call.
  virtual TPixelView Capture(const TRect& area) = 0;

  // The font of the text the toolkit draws for the control (a list's rows, a window's boxes).
  virtual void SetFont(const TFont&) {}
  // The reorderable list's peer shows, and feeds input to, a model of its own.
  virtual TRankListModel* ListModel() { return nullptr; }
  // A change for the platform's assistive technology; `item` as in TControl::AccessibleItem.
  virtual void NotifyAccessible(TAccessibleEvent, int /*item*/) {}
  // The control's accessible name, whenever it may have changed: for what reads it from the
  // native window (a window text, a native field's own accessible object). The peer announces
  // the change.
  virtual void SetAccessibleName(const std::string&) {}
  // The same for its description (TControl::AccessibleDescription).
  virtual void SetAccessibleDescription(const std::string&) {}

  // Text fields only (TPeerStyle::TextEntry).
  virtual void SetText(const std::string&) {}
  virtual std::string Text() const { return {}; }
  virtual void SelectAll() {}
  // Multi-line text fields only. The caret, in code points of Text() (a line end is one), and
  // typing `text` there, over the selection if there is one.
  virtual int CaretPosition() const { return 0; }
  virtual void SetCaretPosition(int) {}
  virtual void InsertAtCaret(const std::string&) {}

  // Check boxes only; their caption is set by SetCaption.
  virtual bool BoxChecked() const { return false; }
  virtual void SetBoxChecked(bool) {}

  // Drop-down lists only: the entries, and the chosen one's index (-1: none).
  virtual void SetItems(const std::vector<std::string>&) {}
  virtual int ItemIndex() const { return -1; }
  virtual void SetItemIndex(int) {}

  // Windows of their own only (top-level and popup): where the window reports to; null stops it.
  virtual void SetWindowEvents(TWindowEvents*) {}
  // Top-level windows and check boxes only.
  virtual void SetCaption(const std::string&) {}
  virtual void SetClientSize(int, int) {}
  virtual void Close() {}
};

class TTimerPeer {
 public:
  virtual ~TTimerPeer() = default;
  // Ticks every `milliseconds` through the event loop until stopped; restarting restarts.
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
};

class TWidgetSet {
 public:
  virtual ~TWidgetSet() = default;

  virtual std::unique_ptr<TControlPeer> CreatePeer(TControl& control, const TPeerStyle& style) = 0;
  // The reorderable list, with its model (RankListModel.h).
  virtual std::unique_ptr<TControlPeer> CreateListPeer() = 0;
  virtual std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) = 0;

  // The running program's file.
  virtual std::string ProgramPath() const = 0;
  virtual void SetProgramIcon(const TPicture& icon) = 0;
  // The whole virtual desktop.
  virtual TRect DesktopRect() const = 0;
  virtual int TextWidth(const TFont& font, const std::string& text) const = 0;
  // How long the pointer rests before the platform shows a hint, in milliseconds.
  virtual int HintDelay() const = 0;
  virtual void Beep() = 0;

  // Modal boxes; timers keep ticking while they are open.
  virtual void ErrorBox(const std::string& title, const std::string& text) = 0;
  virtual void MessageDlg(const std::string& title, const std::string& text) = 0;
  // The platform's own dialog to choose a file to open, modal to `owner`'s window: the chosen
  // file's path, or none when the user cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(TControl& owner, const TOpenFileRequest& request) = 0;

  // Runs the event loop until `window` (a shown dialog or menu) is hidden, by the program or by
  // the user closing it; timers keep ticking.
  virtual void RunModal(TControl& window) = 0;

  // Runs the event loop until the last window has closed; returns the exit status.
  virtual int Run() = 0;

  // Runs `work`, which may block in calls to another program, then `done` on the window thread.
  // Both backends run work on a thread of its own (TBackgroundThread) and call `done` from the
  // event loop, so the window never freezes meanwhile; the default, for tests, runs both at once.
  virtual void RunInBackground(std::function<void()> work, std::function<void()> done) {
    work();
    done();
  }
};

// The widget set in use; set once at start (or by a test).
TWidgetSet& WidgetSet();
void SetWidgetSet(TWidgetSet* widgetSet);

// Provided by the platform's backend. When no usable display can be had, says on the standard
// error what is wrong and how to start the program instead, and returns false.
bool PlatformDisplayUsable(const char* programPath);
std::unique_ptr<TWidgetSet> CreatePlatformWidgetSet(int& argc, char** argv);

// A widget set without a toolkit, for testing the shared layer's rules without a display: each
// peer records what the layer told it, timers tick only when a test says so, and boxes are
// recorded instead of shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/Control.h"
#include "platform/gui/RankListModel.h"
#include "platform/gui/WidgetSet.h"

struct TFakePeer : TControlPeer {
  TFakePeer* Parent = nullptr;
  TRect Bounds;
  bool Visible = false;
  bool Enabled = true;
  bool HasFocus = false;
  int Invalidations = 0;
  std::string Caption;
  std::vector<TControlPeer*> TabChain;
  std::vector<std::string> Restacks;  // "front" / "back", in order
  TWindowEvents* Events = nullptr;
  // Every window-events change of every peer, in order; kept by the widget set, which outlives them.
  std::vector<TWindowEvents*>* EventsLog = nullptr;
  // A text field's text, and whether all of it is selected (typing replaces a selected text).
  std::string EditText;
  bool AllSelected = false;
  std::vector<std::string> AccessibleEvents;  // "focus 3", "selection 3", "reorder", in order
  // The control shown, and whether the platform reports the program's own changes of a native
  // control's text, check or choice to it, as some do (the widget set's flag).
  TControl* Control = nullptr;
  const bool* ReportsOwnChanges = nullptr;
  std::string AccessibleName;
  std::string AccessibleDescription;

  void SetParent(TControlPeer* parent) override { Parent = static_cast<TFakePeer*>(parent); }
  void SetBounds(const TRect& bounds) override { Bounds = bounds; }
  void SetVisible(bool visible) override { Visible = visible; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void BringToFront() override { Restacks.push_back("front"); }
  void SendToBack() override { Restacks.push_back("back"); }
  void Invalidate() override { ++Invalidations; }
  void SetFocus() override { HasFocus = true; }
  bool Focused() const override { return HasFocus; }
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override { TabChain = chain; }
  TPoint ClientToScreen(TPoint point) const override { return point; }
  bool PointerInside() const override { return PointerOver; }
  bool PointerOver = false;
  bool Unchanged(const TRect&) const override { return false; }
  TPixelView Capture(const TRect&) override { return {}; }
  void SetCaption(const std::string& caption) override { Caption = caption; }
  void SetWindowEvents(TWindowEvents* events) override {
    Events = events;
    if (EventsLog) EventsLog->push_back(events);
  }
  void SetText(const std::string& text) override {
    EditText = text;
    AllSelected = false;
    OwnChange();
  }
  void OwnChange() {
    if (ReportsOwnChanges && *ReportsOwnChanges && Control) Control->NativeChanged();
  }
  std::string Text() const override { return EditText; }
  void SelectAll() override { AllSelected = true; }
  // What typing `text` into the focused field does.
  void Type(const std::string& text) {
    EditText = AllSelected ? text : EditText + text;
    AllSelected = false;
  }
  // A multi-line field's caret, in code points; a check box's check; a drop-down list's entries
  // and choice.
  int Caret = 0;
  bool Check = false;
  std::vector<std::string> Items;
  int Index = -1;
  int CaretPosition() const override { return Caret; }
  void SetCaretPosition(int position) override { Caret = position; }
  void InsertAtCaret(const std::string& text) override;
  bool BoxChecked() const override { return Check; }
  void SetBoxChecked(bool checked) override {
    Check = checked;
    OwnChange();
  }
  void SetItems(const std::vector<std::string>& items) override {
    Items = items;
    Index = -1;
    OwnChange();
  }
  int ItemIndex() const override { return Index; }
  void SetItemIndex(int index) override {
    Index = index;
    OwnChange();
  }
  void NotifyAccessible(TAccessibleEvent event, int item) override;
  void SetAccessibleName(const std::string& name) override { AccessibleName = name; }
  void SetAccessibleDescription(const std::string& description) override { AccessibleDescription = description; }
};

// A list view that shows nothing: the rules tests only need the model behind it.
struct TFakeListPeer : TFakePeer, TRankListView {
  TRankListModel Model{*this};

  static constexpr int RowHeight = 10;

  TRankListModel* ListModel() override { return &Model; }
  // Rows of RowHeight pixels from the top, none scrolled away.
  int RowAt(TPoint pos) const override {
    const int row = pos.Y / RowHeight;
    return pos.Y >= 0 && row < static_cast<int>(Model.Items().size()) ? row : -1;
  }
  TRect ListRect() const override { return Bounds; }
  TRect RowsRect() const override { return Bounds; }
  int VisibleRows() const override { return 1; }
  void ItemAdded(const std::string&) override {}
  void ItemMoved(int, int) override {}
  void ShowSelection(int) override {}
  void ScrollIntoView(int) override {}
  void ShowDragCursor(bool) override {}
  void PutPointer(TPoint) override {}
};

struct TFakeTimerPeer : TTimerPeer {
  bool Running = false;
  int Interval = 0;
  int Starts = 0;

  void Start(int milliseconds) override {
    Running = true;
    Interval = milliseconds;
    ++Starts;
  }
  void Stop() override { Running = false; }
  bool Active() const override { return Running; }
};

class TFakeWidgetSet final : public TWidgetSet {
 public:
  struct TBox {
    bool Error;
    std::string Title;
    std::string Text;
  };

  std::unique_ptr<TControlPeer> CreatePeer(TControl&, const TPeerStyle& style) override;
  std::unique_ptr<TControlPeer> CreateListPeer() override { return std::make_unique<TFakeListPeer>(); }
  std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer&) override;

  std::string ProgramPath() const override { return "/opt/tavrelo/TavreloPrint"; }
  void SetProgramIcon(const TPicture&) override {}
  TRect DesktopRect() const override { return Rect(0, 0, 1024, 768); }
  // Six pixels a byte: enough to tell a fitted width from another.
  int TextWidth(const TFont&, const std::string& text) const override { return 6 * int(text.size()); }
  int HintDelay() const override { return 700; }
  void Beep() override { ++Beeps; }
  void ErrorBox(const std::string& title, const std::string& text) override { Boxes.push_back({true, title, text}); }
  void MessageDlg(const std::string& title, const std::string& text) override {
    Boxes.push_back({false, title, text});
  }
  // Cancelled, as a user would; the request is kept.
  std::optional<std::string> ChooseFileToOpen(TControl&, const TOpenFileRequest& request) override {
    FileRequests.push_back(request);
    return std::nullopt;
  }
  std::vector<TOpenFileRequest> FileRequests;
  bool PeersReportOwnChanges = false;
  // A modal window or menu runs while `OnRunModal` acts on it (as the user would); without a
  // handler it returns at once.
  void RunModal(TControl& window) override {
    ++ModalRuns;
    if (OnRunModal) OnRunModal(window);
  }
  int Run() override { return 0; }
  // With HoldBackground set, background work waits in Background until a test runs it; with
  // FailBackgroundStart, starting it throws, as a backend that cannot make its thread does.
  void RunInBackground(std::function<void()> work, std::function<void()> done) override {
    if (FailBackgroundStart) throw std::runtime_error("Не удалось начать работу");
    if (!HoldBackground) return TWidgetSet::RunInBackground(std::move(work), std::move(done));
    Background.push_back({std::move(work), std::move(done)});
  }
  bool HoldBackground = false;
  bool FailBackgroundStart = false;
  std::vector<std::pair<std::function<void()>, std::function<void()>>> Background;

  std::vector<TBox> Boxes;
  std::vector<TPeerStyle> Styles;  // of every control peer made, in order
  std::vector<TFakeTimerPeer*> Timers;
  std::vector<TWindowEvents*> WindowEventsLog;
  int Beeps = 0;
  int ModalRuns = 0;
  std::function<void(TControl&)> OnRunModal;
};

// The widget set the test main installed.
TFakeWidgetSet& FakeWidgets();

inline TFakePeer& FakePeer(const TControl& control) { return static_cast<TFakePeer&>(control.Peer()); }

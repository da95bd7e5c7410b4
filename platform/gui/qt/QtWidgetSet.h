// The component layer's backend on Qt Widgets: the guarded QApplication, a widget per control,
// QTimers, and Qt's boxes.
#pragma once

#include <memory>

#include "GuardedApplication.h"
#include "platform/gui/BackgroundThread.h"
#include "platform/gui/WidgetSet.h"

class TQtWidgetSet final : public TWidgetSet {
 public:
  TQtWidgetSet(int& argc, char** argv);

  std::unique_ptr<TControlPeer> CreatePeer(TControl& control, const TPeerStyle& style) override;
  std::unique_ptr<TControlPeer> CreateListPeer() override;
  std::unique_ptr<TTimerPeer> CreateTimerPeer(TTimer& timer) override;

  std::string ProgramPath() const override;
  void SetProgramIcon(const TPicture& icon) override;
  TRect DesktopRect() const override;
  int TextWidth(const TFont& font, const std::string& text) const override;
  int HintDelay() const override;
  void Beep() override;
  void ErrorBox(const std::string& title, const std::string& text) override;
  void MessageDlg(const std::string& title, const std::string& text) override;
  std::optional<std::string> ChooseFileToOpen(TControl& owner, const TOpenFileRequest& request) override;
  void RunModal(TControl& window) override;
  int Run() override;
  // On a thread of its own, so that a slow start of the word processor never freezes the window.
  void RunInBackground(std::function<void()> work, std::function<void()> done) override;

 private:
  TGuardedApplication FApplication;
  TBackgroundThread FWorker;
};

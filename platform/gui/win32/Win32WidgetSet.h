// The component layer's backend on plain Win32: a peer per control (Win32Peer.h), the list drawn
// by the layer (RankListPeer.h), SetTimer timers, the system's error box and a message dialog.
#pragma once

#include "Win32Api.h"
#include "platform/gui/WidgetSet.h"

class TWin32WidgetSet final : public TWidgetSet {
 public:
  TWin32WidgetSet();
  ~TWin32WidgetSet() override;
  TWin32WidgetSet(const TWin32WidgetSet&) = delete;
  TWin32WidgetSet& operator=(const TWin32WidgetSet&) = delete;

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
  void RunInBackground(std::function<void()> work, std::function<void()> done) override;

  // An icon made from a picture with transparency; the caller destroys it.
  static HICON IconFromPicture(const TPicture& picture);

 private:
  HICON FIcon = nullptr;
};

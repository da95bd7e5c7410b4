// The application object: its title, the guard every event runs under, and the boxes it shows.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a message box or dialog would show; tests can take boxes instead of having them shown.
struct TBoxRequest {
  enum class TIcon { None, Stop };
  TIcon Icon = TIcon::None;
  std::string Title;
  std::string Text;
  std::vector<std::string> Buttons;
};

class TControl;
class TWidgetSet;
struct TOpenFileRequest;

class TApplication {
 public:
  // Takes the widget set into use; the title comes from the program's file.
  void Initialize(TWidgetSet& widgetSet);
  // Runs the event loop until the main window has closed.
  int Run();
  // Makes and shows the main window with `createMainWindow` under the guard, then runs the event
  // loop. When that fails the stop box says why and, with no window to run, 1 is returned.
  int Run(const std::function<void()>& createMainWindow);

  // Title from the program file: no directory, cut at the first ".", lower case after the first
  // character ("/opt/TavreloPrint.exe" gives "Tavreloprint").
  static std::string TitleFromPath(const std::string& programPath);
  // The text of the error box: a "." is added when the last byte sorts after ".".
  static std::string ErrorBoxText(const std::string& message);

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }

  // Runs an event handler; an exception leaving it is shown in the error box and swallowed.
  void Guard(const std::function<void()>& handler);

  // Runs `work`, which may wait long on another program, where the widget set keeps the window
  // alive meanwhile (RunInBackground), then `done` on the window thread under the guard; an
  // exception from work is shown there in the error box instead of running done. Returns false,
  // running nothing, while an earlier one has not finished: one press, one action.
  bool RunInBackground(std::function<void()> work, std::function<void()> done);
  bool BackgroundBusy() const { return FBackgroundBusy; }
  // `changed` runs whenever BackgroundBusy() turns, on every path (done, a failure, a start that
  // failed), so that what starts such work can refuse presses visibly meanwhile. One per `owner`;
  // the owner takes it back before it goes.
  void WatchBackgroundBusy(const void* owner, std::function<void()> changed);
  void UnwatchBackgroundBusy(const void* owner);
  void ShowException(const std::string& message);

  // The top-level error box: stop icon, OK, titled with the title.
  void ErrorBox(const std::string& text);
  // The message dialog (MessageDialogLayout.h), titled with the title.
  void MessageDlg(const std::string& text);

  // While set, boxes are handed to `interceptor` instead of being shown.
  void SetBoxInterceptor(std::function<void(const TBoxRequest&)> interceptor) {
    FInterceptor = std::move(interceptor);
  }

  // The platform's dialog that chooses a file to open, modal to `owner`'s window: the chosen
  // path, or none when the user cancelled.
  std::optional<std::string> ChooseFileToOpen(TControl& owner, const TOpenFileRequest& request);
  // While set, `chooser` answers instead of the dialog, which is not shown.
  void SetFileChooserInterceptor(std::function<std::optional<std::string>(const TOpenFileRequest&)> chooser) {
    FFileChooserInterceptor = std::move(chooser);
  }

 private:
  bool Intercepted(const TBoxRequest& request);
  void SetBackgroundBusy(bool busy);

  std::string FTitle;
  std::function<void(const TBoxRequest&)> FInterceptor;
  std::function<std::optional<std::string>(const TOpenFileRequest&)> FFileChooserInterceptor;
  bool FBackgroundBusy = false;
  std::vector<std::pair<const void*, std::function<void()>>> FBusyWatches;
};

// The one application object of the process.
TApplication& Application();

/*
 * Connects the program to its widget set. Initialize must run first because Run, the boxes and
 * background work all go through WidgetSet(). Handlers run under Guard, which turns an exception
 * into the error box through ShowException, ErrorBoxText and ErrorBox. Boxes and the file chooser
 * go to their interceptors first when those are set. RunInBackground allows one work at a time
 * through FBackgroundBusy, and SetBackgroundBusy tells every watch on each change.
 */
#include "Application.h"

#include <memory>
#include <string_view>

#include "CaselessText.h"
#include "MessageDialogLayout.h"
#include "WidgetSet.h"
#include "platform/text/Utf8.h"

void TApplication::Initialize(TWidgetSet& widgetSet) {
  SetWidgetSet(&widgetSet);
  // SetTitle may replace this derived title later.
  FTitle = TitleFromPath(widgetSet.ProgramPath());
}

int TApplication::Run() { return WidgetSet().Run(); }

int TApplication::Run(const std::function<void()>& createMainWindow) {
  bool created = false;
  Guard([&] {
    createMainWindow();
    created = true;
  });
  // When createMainWindow threw, Guard has already shown the error and `created` stayed false, so
  // the event loop is never entered.
  return created ? Run() : 1;
}

std::string TApplication::TitleFromPath(const std::string& programPath) {
  const std::size_t slash = programPath.find_last_of("/\\");
  std::string_view name = slash == std::string::npos ? programPath : std::string_view(programPath).substr(slash + 1);
  // Cut at the first dot, so "a.b.exe" gives "a". With no dot, find returns npos and the whole
  // name stays.
  name = name.substr(0, name.find('.'));
  // The first character is kept as it is, every later one lowered; bytes that are not UTF-8 stay.
  std::string title;
  for (bool first = true; !name.empty(); first = false) {
    char32_t code;
    const std::size_t length = Utf8SequenceLength(name, code);
    // An invalid byte is copied unchanged and still uses up the first character, because the loop
    // step clears `first` after continue too.
    if (length == 0) {
      title += name.front();
      name.remove_prefix(1);
      continue;
    }
    if (first)
      title += name.substr(0, length);
    else
      AppendUtf8(title, FoldCase(code));
    name.remove_prefix(length);
  }
  return title;
}

std::string TApplication::ErrorBoxText(const std::string& message) {
  // The unsigned cast makes UTF-8 bytes of 0x80 and above sort after '.', so a Cyrillic ending
  // gets a dot. "Done!" ends in 0x21 and gets none; "Failed." and an empty message stay unchanged.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown error");
  }
}

bool TApplication::RunInBackground(std::function<void()> work, std::function<void()> done) {
  // A refused call touches neither the flag nor the watches.
  if (FBackgroundBusy) return false;
  SetBackgroundBusy(true);
  // Work may run on another thread: it keeps its failure here, and only done touches the program.
  auto failure = std::make_shared<std::exception_ptr>();
  try {
    WidgetSet().RunInBackground(
        [work = std::move(work), failure] {
          try {
            work();
          } catch (...) {
            *failure = std::current_exception();
          }
        },
        [this, done = std::move(done), failure] {
          // Busy is cleared before done runs, so done may start new work, and watches see the
          // change even when done throws.
          SetBackgroundBusy(false);
          Guard([&] {
            // Rethrowing inside Guard shows work's exception and skips done.
            if (*failure) std::rethrow_exception(*failure);
            done();
          });
        });
  } catch (...) {
    // A start that failed resets busy, so watches see it and later calls are not refused; the
    // caller still gets the exception.
    SetBackgroundBusy(false);
    throw;
  }
  return true;
}

void TApplication::WatchBackgroundBusy(const void* owner, std::function<void()> changed) {
  // Replacing the old watch keeps at most one per owner.
  UnwatchBackgroundBusy(owner);
  FBusyWatches.emplace_back(owner, std::move(changed));
}

void TApplication::UnwatchBackgroundBusy(const void* owner) {
  std::erase_if(FBusyWatches, [owner](const auto& watch) { return watch.first == owner; });
}

void TApplication::SetBackgroundBusy(bool busy) {
  // Set before the watches run, so BackgroundBusy() already gives them the new value.
  FBackgroundBusy = busy;
  // A copy: a watch may take itself back while it runs.
  const auto watches = FBusyWatches;
  // Each watch runs under Guard, so a throwing watch is shown and the rest still run.
  for (const auto& watch : watches) Guard(watch.second);
}

void TApplication::ShowException(const std::string& message) { ErrorBox(ErrorBoxText(message)); }

bool TApplication::Intercepted(const TBoxRequest& request) {
  if (!FInterceptor) return false;
  FInterceptor(request);
  return true;
}

void TApplication::ErrorBox(const std::string& text) {
  // The request describes the box as shown: stop icon, title, text and one OK button.
  if (Intercepted({TBoxRequest::TIcon::Stop, FTitle, text, {"OK"}})) return;
  WidgetSet().ErrorBox(FTitle, text);
}

void TApplication::MessageDlg(const std::string& text) {
  if (Intercepted({TBoxRequest::TIcon::None, FTitle, text, {TMessageDialogLayout::Button}})) return;
  WidgetSet().MessageDlg(FTitle, text);
}

std::optional<std::string> TApplication::ChooseFileToOpen(TControl& owner, const TOpenFileRequest& request) {
  // The interceptor's answer, including none, stands for the user's choice.
  if (FFileChooserInterceptor) return FFileChooserInterceptor(request);
  return WidgetSet().ChooseFileToOpen(owner, request);
}

TApplication& Application() {
  static TApplication application;
  return application;
}

// The yardstick for the idle program: a window of the same size on the same widget set (Qt or
// Win32, whichever this is built for), with a 50 Hz timer that does nothing.
#include <memory>

#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/Timer.h"
#include "platform/gui/WidgetSet.h"

int main(int argc, char** argv) {
  if (!PlatformDisplayUsable(argv[0])) return 2;
  const std::unique_ptr<TWidgetSet> widgetSet = CreatePlatformWidgetSet(argc, argv);
  Application().Initialize(*widgetSet);
  TForm form(nullptr);
  form.SetCaption("Bare window");
  form.SetClientSize(476, 409);
  auto* timer = new TTimer(&form);
  timer->SetInterval(20);
  timer->OnTimer = [] {};
  form.Show();
  return Application().Run();
}

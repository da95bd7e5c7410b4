// The idle-CPU benchmark's baseline: a bare window of the Win32 backend with an empty 50 Hz
// timer, all that any program of the layer costs while it sits idle.
#include <memory>

#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/Timer.h"
#include "platform/gui/WidgetSet.h"

int main(int argc, char** argv) {
  const std::unique_ptr<TWidgetSet> widgetSet = CreatePlatformWidgetSet(argc, argv);
  Application().Initialize(*widgetSet);
  TForm form(nullptr);
  form.SetCaption("Bare window");
  form.SetClientSize(476, 409);
  TTimer timer(&form);
  timer.SetInterval(20);
  timer.OnTimer = [] {};
  form.Show();
  return Application().Run();
}

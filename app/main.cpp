// Program entry: the application object, the main window, the event loop.
#include <cstdio>
#include <exception>
#include <memory>

#include "Artwork.h"
#include "Unit1.h"
#include "platform/automation/ComApartment.h"
#include "platform/graphics/Bmp.h"
#include "platform/gui/Application.h"
#include "platform/gui/WidgetSet.h"

int main(int argc, char** argv) {
  if (!PlatformDisplayUsable(argv[0])) return 2;
  TComApartment apartment;
  std::unique_ptr<TWidgetSet> widgetSet;
  try {
    widgetSet = CreatePlatformWidgetSet(argc, argv);
  } catch (const std::exception& e) {
    // No box can be shown without a widget set.
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  Application().Initialize(*widgetSet);

  std::unique_ptr<TForm1> form;
  return Application().Run([&] {
    widgetSet->SetProgramIcon(LoadBmp(IconBmp().data(), IconBmp().size()));
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
  });
}

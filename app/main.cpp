// Program entry: the application object, the main window, the event loop.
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
  const std::unique_ptr<TWidgetSet> widgetSet = CreatePlatformWidgetSet(argc, argv);
  Application().Initialize(*widgetSet);
  widgetSet->SetProgramIcon(LoadBmp(IconBmp().data(), IconBmp().size()));

  auto form = std::make_unique<TForm1>(nullptr);
  form->Show();
  return Application().Run();
}

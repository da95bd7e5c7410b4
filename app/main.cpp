// Program entry: the application object, the main window, the event loop.
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Unit1.h"
#include "platform/gui/Font.h"
#include "platform/automation/ComApartment.h"
#include "platform/gui/GuardedApplication.h"

namespace {

// Without a display Qt would abort in its platform plugin; say what to do instead.
bool DisplayAvailable() {
  return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "TavreloPrint needs a graphical display, and none is set (DISPLAY is empty).\n"
                 "To run it on a virtual display:  xvfb-run -a %s\n",
                 argv[0]);
    return 2;
  }
  TComApartment apartment;
  TGuardedApplication qtApplication(argc, argv);
  QApplication::setWindowIcon(QIcon(":/tavreloprint.png"));
  InstallFontSubstitutions();

  auto form = std::make_unique<TForm1>(nullptr);
  form->Show();
  const int result = QApplication::exec();
  return result;
}

// Program entry: the application object, the main window, the event loop.
#include <QIcon>
#include <memory>

#include "Unit1.h"
#include "platform/gui/Font.h"
#include "platform/automation/ComApartment.h"
#include "platform/gui/GuardedApplication.h"
#include "platform/gui/qt/DisplayCheck.h"

int main(int argc, char** argv) {
  if (!DisplayUsable(argv[0])) return 2;
  TComApartment apartment;
  TGuardedApplication qtApplication(argc, argv);
  QApplication::setWindowIcon(QIcon(":/tavreloprint.png"));
  InstallFontSubstitutions();

  auto form = std::make_unique<TForm1>(nullptr);
  form->Show();
  const int result = QApplication::exec();
  return result;
}

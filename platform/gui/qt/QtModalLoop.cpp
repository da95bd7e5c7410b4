/*
 * Runs a nested event loop until a widget is hidden by code or destroyed, then reactivates the
 * window that was active before, unless that window was the widget itself.
 */
#include "QtModalLoop.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

class THideWatcher final : public QObject {
 public:
  explicit THideWatcher(QEventLoop& loop) : FLoop(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // A window the user minimises is hidden by the window system, spontaneously, and still open.
    if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Destroy) FLoop.quit();
    // The event is never consumed, so the widget still handles it.
    return false;
  }

 private:
  QEventLoop& FLoop;
};

}  // namespace

void RunUntilHidden(QWidget& widget) {
  // An already hidden widget would never send Hide, so the loop would never end.
  if (!widget.isVisible()) return;
  const QPointer<QWidget> owner = QApplication::activeWindow();
  QEventLoop loop;
  THideWatcher watcher(loop);
  QPointer<QWidget> watched(&widget);
  widget.installEventFilter(&watcher);
  loop.exec();
  // The widget may have been destroyed during the loop, in which case the QPointer is null.
  if (watched) watched->removeEventFilter(&watcher);
  if (owner != watched) GiveKeyboardBack(owner);
}

void GiveKeyboardBack(const QPointer<QWidget>& owner) {
  if (owner && owner->isVisible() && !owner->isMinimized()) owner->activateWindow();
}

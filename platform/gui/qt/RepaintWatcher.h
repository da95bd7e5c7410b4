// Tells whether a widget or any widget inside it has been painted, shown, hidden, moved or
// resized since the last look, so that an unchanged surface need not be drawn again.
#pragma once

#include <QObject>

class QWidget;

class TRepaintWatcher : public QObject {
 public:
  explicit TRepaintWatcher(QWidget& widget);

  bool Changed() const { return FChanged; }
  void MarkChanged() { FChanged = true; }
  // Paints while drawing for a capture are the capture's own, not changes.
  void BeginCapture() { FCapturing = true; }
  void EndCapture() {
    FCapturing = false;
    FChanged = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWidget& widget);

  bool FChanged = true;
  bool FCapturing = false;
};

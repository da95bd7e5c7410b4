// The Qt widget behind the controls this layer draws itself: it hands painting, mouse and key
// events to its control, each under the application's error guard.
#pragma once

#include <QWidget>
#include <optional>

#include "platform/gui/InputEvents.h"

class TControl;

class TControlWidget : public QWidget {
 public:
  explicit TControlWidget(TControl& control) : FControl(control) {}
  TControl& Control() const { return FControl; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

  TControl& FControl;

 private:
  // X11's auto-repeat sends a release and a press with one timestamp; when Qt misses the pair
  // (a busy event loop), a release is held back briefly so that the press can claim it.
  struct TPendingRelease {
    TKeyEvent Event;
    int Key;
    unsigned long Timestamp;
  };
  void DeliverPendingRelease();
  std::optional<TPendingRelease> FPendingRelease;
};

// The main window: placed on first show; its closing, its activation and the input that any of
// its widgets receives reported to the form.
class TFormWidget final : public TControlWidget {
 public:
  explicit TFormWidget(TControl& control);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Watches the whole application's events for the input meant for this window's widgets.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FPlaced = false;
};

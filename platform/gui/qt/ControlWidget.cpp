/*
 * Hands a Qt widget's painting, pointer, mouse and key events to its control under the
 * application's guard, ignoring what the control does not take so that Qt passes it on. Plain key
 * releases wait briefly so that a matching press can mark the pair as auto-repeat. The form widget
 * also places itself on first show and reports activation, closing and input anywhere in its
 * window.
 */
#include "ControlWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>

#include "QtConvert.h"
#include "QtPaintCanvas.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"

namespace {
// Long enough for the press of a repeat pair to arrive, short enough to go unnoticed.
constexpr std::chrono::milliseconds ReleaseGrace{40};
}  // namespace

void TControlWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtPaintCanvas canvas(painter);
  Application().Guard([&] { FControl.Paint(canvas); });
}

void TControlWidget::enterEvent(QEnterEvent*) { Application().Guard([&] { FControl.MouseEnter(); }); }
void TControlWidget::leaveEvent(QEvent*) { Application().Guard([&] { FControl.MouseLeave(); }); }

void TControlWidget::mousePressEvent(QMouseEvent* event) {
  bool taken = false;
  Application().Guard([&] { taken = FControl.MouseDown(FromQMouseEvent(*event)); });
  // An ignored event goes on to the parent widget.
  if (!taken) event->ignore();
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  bool taken = false;
  Application().Guard([&] { taken = FControl.MouseUp(FromQMouseEvent(*event)); });
  if (!taken) event->ignore();
}

void TControlWidget::keyPressEvent(QKeyEvent* event) {
  TKeyEvent key = FromQKeyEvent(*event);
  // The matched release is dropped, so the control sees only a repeated press.
  if (FPendingRelease && FPendingRelease->Key == event->key() && FPendingRelease->Timestamp == event->timestamp()) {
    // The release was the first half of a repeat, and so is this press.
    FPendingRelease.reset();
    key.AutoRepeat = true;
  }
  // Any other held release goes out first, keeping the key order.
  DeliverPendingRelease();
  bool taken = false;
  Application().Guard([&] { taken = FControl.KeyDown(key); });
  if (!taken) event->ignore();
}

void TControlWidget::keyReleaseEvent(QKeyEvent* event) {
  // Repeats that Qt recognised itself are delivered at once and never held.
  if (event->isAutoRepeat()) {
    Application().Guard([&] { FControl.KeyUp(FromQKeyEvent(*event)); });
    return;
  }
  DeliverPendingRelease();
  FPendingRelease = TPendingRelease{FromQKeyEvent(*event), event->key(), event->timestamp()};
  // Without a matching press within 40 ms the release is delivered; the timer does not fire if the
  // widget is gone.
  QTimer::singleShot(ReleaseGrace, this, [this] { DeliverPendingRelease(); });
}

void TControlWidget::DeliverPendingRelease() {
  if (!FPendingRelease) return;
  const TKeyEvent key = FPendingRelease->Event;
  FPendingRelease.reset();
  Application().Guard([&] { FControl.KeyUp(key); });
}

// Watching qApp catches input sent to any child widget of this window.
TFormWidget::TFormWidget(TControl& control) : TControlWidget(control) { qApp->installEventFilter(this); }

void TFormWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && FEvents) {
    const bool active = isActiveWindow();
    Application().Guard([&] { FEvents->WindowActivated(active); });
  }
  TControlWidget::changeEvent(event);
}

bool TFormWidget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
      if (FEvents && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        Application().Guard([&] { FEvents->WindowInput(); });
      break;
    default:
      break;
  }
  // Returning false lets every event go on to its target.
  return false;
}

void TFormWidget::showEvent(QShowEvent*) {
  // Only the first show places the window.
  if (FPlaced) return;
  FPlaced = true;
  const QSize frame = frameGeometry().size();
  const TPoint position = TForm::FirstShowPosition(frame.width(), frame.height());
  move(position.X, position.Y);
}

void TFormWidget::closeEvent(QCloseEvent* event) {
  if (FEvents) Application().Guard([&] { FEvents->WindowClosed(); });
  // The close always goes ahead once the form has been told.
  event->accept();
}

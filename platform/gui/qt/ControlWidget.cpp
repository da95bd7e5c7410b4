#include "ControlWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "QtConvert.h"
#include "QtPaintCanvas.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"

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
  if (!taken) event->ignore();
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  bool taken = false;
  Application().Guard([&] { taken = FControl.MouseUp(FromQMouseEvent(*event)); });
  if (!taken) event->ignore();
}

void TControlWidget::keyPressEvent(QKeyEvent* event) {
  bool taken = false;
  Application().Guard([&] { taken = FControl.KeyDown(FromQKeyEvent(*event)); });
  if (!taken) event->ignore();
}

void TControlWidget::keyReleaseEvent(QKeyEvent* event) {
  bool taken = false;
  Application().Guard([&] { taken = FControl.KeyUp(FromQKeyEvent(*event)); });
  if (!taken) event->ignore();
}

TFormWidget::TFormWidget(TControl& control) : TControlWidget(control) { qApp->installEventFilter(this); }

void TFormWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) static_cast<TForm&>(FControl).DoActivation(isActiveWindow());
  TControlWidget::changeEvent(event);
}

bool TFormWidget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        static_cast<TForm&>(FControl).DoInput();
      break;
    default:
      break;
  }
  return false;
}

void TFormWidget::showEvent(QShowEvent*) {
  if (FPlaced) return;
  FPlaced = true;
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  const QSize frame = frameGeometry().size();
  const TPoint position = TForm::CentredPosition(FromQRect(desktop), frame.width(), frame.height());
  move(position.X, position.Y);
}

void TFormWidget::closeEvent(QCloseEvent* event) {
  static_cast<TForm&>(FControl).DoClose();
  event->accept();
}

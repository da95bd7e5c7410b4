#include "ControlWidget.h"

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

/*
 * Qt widget that hands its paint, pointer enter and leave, button press and release and key events
 * to the TControl it serves, each call wrapped in Application().Guard.
 */
#include "ControlWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "Application.h"
#include "Control.h"

void TControlWidget::paintEvent(QPaintEvent*) {
  // The painter exists only during this event, so the control draws within the call.
  QPainter painter(this);
  Application().Guard([&] { FControl.Paint(painter); });
}

void TControlWidget::enterEvent(QEnterEvent*) { Application().Guard([&] { FControl.MouseEnter(); }); }
void TControlWidget::leaveEvent(QEvent*) { Application().Guard([&] { FControl.MouseLeave(); }); }

void TControlWidget::mousePressEvent(QMouseEvent* event) {
  Application().Guard([&] { FControl.MousePress(*event); });
}

void TControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  Application().Guard([&] { FControl.MouseRelease(*event); });
}

void TControlWidget::keyPressEvent(QKeyEvent* event) {
  Application().Guard([&] { FControl.KeyPress(*event); });
}

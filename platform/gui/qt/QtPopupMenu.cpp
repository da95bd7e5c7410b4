/*
 * Builds the menu's Qt popup window and hands its pointer moves to the control, inside the
 * application's guard.
 */
#include "QtPopupMenu.h"

#include <QMouseEvent>

#include "QtConvert.h"
#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

TPopupMenuWidget::TPopupMenuWidget(TControl& control) : TControlWidget(control) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  // Without tracking, Qt would report moves only while a button is held.
  setMouseTracking(true);
}

void TPopupMenuWidget::mouseMoveEvent(QMouseEvent* event) {
  Application().Guard([&] { FControl.MouseMove(FromQMouseEvent(*event)); });
}

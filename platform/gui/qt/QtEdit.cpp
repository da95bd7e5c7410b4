/*
 * Reports every text change, including ones made by code, to the control, and lets some keys pass
 * by the field.
 */
#include "QtEdit.h"

#include <QKeyEvent>

#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

TEditWidget::TEditWidget(TControl& control) {
  connect(this, &QLineEdit::textChanged, this,
          [&control] { Application().Guard([&] { control.NativeChanged(); }); });
}

void TEditWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // An ignored key event goes on to the parent widgets, up to the window.
      event->ignore();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

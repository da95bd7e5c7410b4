#include "QtEdit.h"

#include <QKeyEvent>

void TEditWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->ignore();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

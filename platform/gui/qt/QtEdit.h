// A text field on Qt: a QLineEdit that leaves Return, Enter and Escape to its window, so that the
// dialog's rules see them.
#pragma once

#include <QLineEdit>

class TEditWidget final : public QLineEdit {
 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

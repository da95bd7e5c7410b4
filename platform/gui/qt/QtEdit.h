// A text field on Qt: a QLineEdit that leaves Return, Enter and Escape to its window, so that the
// dialog's rules see them.
#pragma once

#include <QLineEdit>

class TControl;

class TEditWidget final : public QLineEdit {
 public:
  // Tells `control` of every change to the text.
  explicit TEditWidget(TControl& control);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The Qt application with the error guard as a backstop around every event it delivers, so that
// no exception ever unwinds through Qt.
#pragma once

#include <QApplication>

#include "platform/gui/Application.h"

class TGuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    bool handled = false;
    Application().Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
  }
};

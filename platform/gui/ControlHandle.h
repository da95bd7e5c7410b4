// What a control keeps of Qt: its widget (which Qt may delete with a parent widget first), the
// buffer its surface is read back into, reused from capture to capture, and what tells whether
// that buffer is still what the control shows.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "Control.h"
#include "RepaintWatcher.h"

struct TControl::TWidgetHandle {
  QPointer<QWidget> Widget;
  QImage CaptureBuffer;
  QRect CapturedArea;
  // Made on the first capture; the widget owns it.
  TRepaintWatcher* Watcher = nullptr;
};

// What a control keeps of Qt: its widget (which Qt may delete with a parent widget first) and the
// buffer its surface is read back into, reused from capture to capture.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "Control.h"

struct TControl::TWidgetHandle {
  QPointer<QWidget> Widget;
  QImage CaptureBuffer;
};

#include "ControlCanvas.h"

#include <QWidget>

#include "ControlHandle.h"

TControlCanvas::TControlCanvas(TControl& control) : FControl(control) {}
TControlCanvas::~TControlCanvas() = default;

TRect TControlCanvas::ClipRect() const {
  QWidget* widget = FControl.Widget();
  // Qt draws hidden widgets too, so visibility is checked here.
  if (!widget->isVisible()) return {};
  // The part inside the parent's client area, which clips it.
  QRect visible = widget->rect();
  if (QWidget* parent = widget->parentWidget())
    visible &= parent->rect().translated(-widget->pos());
  return visible.isEmpty() ? TRect{} : Rect(0, 0, visible.right() + 1, visible.bottom() + 1);
}

TPixelView TControlCanvas::Read(const TRect& area) {
  TControl::TWidgetHandle& handle = *FControl.FHandle;
  QWidget& widget = *handle.Widget;
  if (!handle.Watcher) handle.Watcher = new TRepaintWatcher(widget);
  const QRect wanted(area.Left, area.Top, area.Width(), area.Height());
  // Drawing the control again costs far more than the rest of a reflection frame; an idle
  // window would pay it fifty times a second for the same pixels.
  if (handle.Watcher->Changed() || wanted != handle.CapturedArea) {
    if (handle.CaptureBuffer.size() != wanted.size())
      handle.CaptureBuffer = QImage(wanted.size(), QImage::Format_RGB32);
    handle.Watcher->BeginCapture();
    widget.render(&handle.CaptureBuffer, QPoint(), QRegion(wanted));
    handle.Watcher->EndCapture();
    handle.CapturedArea = wanted;
  }
  return {handle.CaptureBuffer.constBits(), handle.CaptureBuffer.bytesPerLine(), 4};
}
